#pragma once
// The scaling screen, laid over the scaling scene: the fish's name, help text, value and the
// count still waiting, the good and bad bars, the done marker, the trash (hold), one-tap,
// next-fish and done buttons; and the done dialog's template.
namespace eng {
class Camera;
}

namespace ScalingScreenContent {

// The scaling screen and the names of its parts.
inline constexpr const char* kScreen = "ScalingScreen";
inline constexpr const char* kGoodBar = "GoodProgress";
inline constexpr const char* kBadBar = "BadProgress";
inline constexpr const char* kDoneMarker = "DoneMarker";
inline constexpr const char* kTrashButton = "TrashButton";
inline constexpr const char* kOneTapButton = "OneTapButton";
inline constexpr const char* kNextFishButton = "NextFishButton";
inline constexpr const char* kDoneButton = "DoneButton";
inline constexpr const char* kFishNameText = "FishName";
inline constexpr const char* kHelpText = "HelpText";
inline constexpr const char* kValueText = "ScalesValue";
inline constexpr const char* kInventoryText = "UnscaledCount";
// The done dialog's template (copies are "ConfirmUI(Clone)") and its buttons.
inline constexpr const char* kConfirmTemplate = "ConfirmUI";
inline constexpr const char* kReturnToBoatButton = "ReturnToBoatButton";
inline constexpr const char* kDialogNextFishButton = "ConfirmNextFishButton";
inline constexpr const char* kBackButton = "BackButton";

// Registers the done dialog's template with eng::Resources (RegisterScalingTemplates does).
void RegisterConfirmTemplate();

// Builds the screen into the scene being built; its done button opens the dialog and returns
// to the hub. camera is the scene's main camera.
void BuildScalingScreen(eng::Camera* camera);

}  // namespace ScalingScreenContent
