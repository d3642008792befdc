#pragma once
// The real-name panel's template ("Ui/CanvasVerified": the entry, the closing notice and the
// play-time tips) and the event system template it brings along ("Ui/EventSystem").
namespace VerifiedContent {

inline constexpr const char* kPanelTemplate = "Ui/CanvasVerified";
inline constexpr const char* kEventSystemTemplate = "Ui/EventSystem";
// Widget names, for tests and for finding the panel's parts.
inline constexpr const char* kUserNameField = "IptFieldUserName";
inline constexpr const char* kIdentityField = "IptFieldIdentityNum";
inline constexpr const char* kConfirmButton = "BtnConfirm";
inline constexpr const char* kTipsCloseButton = "BtnTipsClose";
inline constexpr const char* kQuitButton = "BtnQuit";
// The panel lies under the kit's splash, which covers it for the splash time, and over the
// loading overlay, so that the play-time tips and the closing notice stay in reach behind it.
inline constexpr int kPanelSortingOrder = 960;

void RegisterTemplates();  // once per run; a second call keeps what is registered

}  // namespace VerifiedContent
