#pragma once
// The scaling scene and its templates: a board fish per kind of fish (head, body, cut marker
// and a container of scales, parasites and barnacles), the plain scale, the parasite and the
// barnacle, and the three knives.
//
// Board fish are drawn head to the right and sized to fill most of the width of a portrait
// view at their fish's camera size. The root's box collider is the tap target of the head cut;
// scales and the knife are triggers, so a tap on the fish is never caught by them.
#include <functional>

namespace eng {
class Camera;
}

namespace ScalingContent {

// Template names besides the board fish ("ScalingFish_<Kind>") and knives ("Knife1".."Knife3"),
// which the fish and knife assets name.
inline constexpr const char* kScaleTemplate = "Scale";
inline constexpr const char* kParasiteTemplate = "Parasite";
inline constexpr const char* kBarnacleTemplate = "Barnacle";

inline constexpr const char* kKnifeTag = "Knife";
inline constexpr const char* kKnifeLayerName = "Knife";

// Object names inside a board fish.
inline constexpr const char* kBody = "Body";
inline constexpr const char* kHead = "Head";
inline constexpr const char* kCutMarker = "CutMarker";
inline constexpr const char* kScales = "Scales";  // child of the body, so broken scales leave with it

// The layer of the knives, named "Knife" on first use (the first unnamed layer from 8 up), so
// that pointer routing can leave the knife out.
int KnifeLayer();

// Adds a screen to the scaling scene being built; camera is the scene's main camera. The build
// list gives ScalingScreenContent::BuildScalingScreen.
using ScreenBuilder = std::function<void(eng::Camera* camera)>;

}  // namespace ScalingContent

// Registers every template above and the done dialog's with eng::Resources (once per run;
// calling again does nothing).
void RegisterScalingTemplates();

// Builds the scaling scene into the active scene: the kept state objects, the main camera, the
// panel manager's "UICamera" and "UIRoot" and the toast, the cutting board, the scene
// controller, the knife manager, the pointer-speed meter and the event system (taps on widgets,
// then on the fish; never on the knife), then the screen through buildScreen when one is given.
// Registers the templates if that has not been done.
void BuildScalingScene(const ScalingContent::ScreenBuilder& buildScreen = nullptr);
