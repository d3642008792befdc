#pragma once
// The kit's start scene (build index 0): the kit root "Game Framework" with its six components,
// the splash, the loading overlay and the on-screen log; the command channel "AutoAdSettings";
// the timed advertisements "TreasureBox" with the treasure box panel and the eye panel
// "EyeManager". Switches come from the kit settings of the run.
namespace StartScene {

inline constexpr const char* kSplashCanvas = "Canvas Splash";
inline constexpr const char* kLoadingPanel = "Panel_Loading";
inline constexpr const char* kLogCanvas = "Canvas Log";
inline constexpr const char* kTreasureBox = "TreasureBox";
inline constexpr const char* kBoxPanel = "Panel_TreasureBox";
inline constexpr const char* kEyeManager = "EyeManager";
inline constexpr const char* kEyePanel = "Panel_Eye";
inline constexpr const char* kEyeCloseButton = "BtnCloseEye";
// Draw order of the kit's canvases, bottom to top: the loading overlay, the real-name panel
// (VerifiedContent::kPanelSortingOrder), the splash, the on-screen log.
inline constexpr int kLoadingSortingOrder = 950;
inline constexpr int kSplashSortingOrder = 980;
inline constexpr int kLogSortingOrder = 990;

void Build();

}  // namespace StartScene
