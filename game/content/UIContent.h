#pragma once
// The interface objects every scene that shows panels or toasts is built with, and building
// blocks for the templates of panels and of the small widgets.
#include <string>

#include "engine/core/Math.h"
#include "game/ui/UIManager.h"

namespace eng {
class GameObject;
class Transform;
namespace ui {
class Button;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace eng
namespace CodeBind {
class CSCodeBindMono;
}
class UINotifacation;
class UIProgress;
class UIRarity;
class FishIcon;

namespace UIContent {

// Object names the panel manager and the toast look for.
inline constexpr const char* kUICamera = Ostrelle::UI::UIManager::kUICameraName;
inline constexpr const char* kUIRoot = Ostrelle::UI::UIManager::kUIRootName;
inline constexpr const char* kNotificationLayer = "NotificationLayer";
inline constexpr const char* kNotificationSpawn = "SpawnArea";
inline constexpr const char* kNotificationLine = "DialogNode";

// Drawn over everything else: the toast over the panels, the panels over the HUD.
inline constexpr int kNotificationSortingOrder = 1000;

// "UICamera" (the render camera of the panels' canvases) and "UIRoot" (a screen-space canvas
// spanning the frame, parent of every panel object), in the active scene, with the UILoader
// that makes the panel manager find them. Returns the root's object.
eng::GameObject* BuildUIRoot();

// The toast: an overlay canvas drawn over the panels, with the spawn area and the inactive
// line template the toast copies. Kept across scene loads, so it listens from the start of
// every scene; calling it again while it exists returns the one there is.
UINotifacation* BuildNotificationLayer();

// For panel template builders: makes root what the panel manager expects of a template root
// (a layout rectangle, a canvas that is a sorting layer of its own, a canvas group and a
// CSCodeBindMono to fill with the entries), with the children "UIMask" (a dimmed backdrop
// with a canvas group, taking the taps behind the panel) and "Panel" (where the panel's
// widgets go). Returns the root's rectangle.
eng::ui::RectTransform* BuildPanelRoot(eng::GameObject* root);

// The skeleton of a panel window: BuildPanelRoot, its backdrop made a button that takes the
// taps beside the window (the panel decides what they do), and under "Panel" the "Window" of
// size on the panel background.
struct PanelWindow {
    CodeBind::CSCodeBindMono* bind = nullptr;
    eng::ui::Button* maskButton = nullptr;
    eng::Transform* panel = nullptr;
    eng::ui::RectTransform* window = nullptr;
    eng::ui::Button* closeButton = nullptr;  // none unless the builder adds one
};
PanelWindow BuildPanelWindow(eng::GameObject* root, eng::Vec2 size);
// A window's close button in its top-right corner, inset.
eng::ui::Button* BuildCloseButton(eng::Transform* window, float inset);
// BuildPanelWindow with the title along the window's top edge and the close button.
PanelWindow BuildTitledPanelWindow(eng::GameObject* root, eng::Vec2 size, const std::string& title);

// Widgets under parent, each on an object named name.
// A row of pips (images of pipSprite) laid out left to right, all shown.
UIProgress* BuildProgressRow(eng::Transform* parent, const std::string& name, int pips,
                             const std::string& pipSprite = "white");
// A row of stars: the parked star template and the "Node" the stars go under.
UIRarity* BuildRarityRow(eng::Transform* parent, const std::string& name, const std::string& star,
                         const std::string& starLocked);
// A fish selector icon: picture, name, optional value text, the title shown while selected,
// and the button on the root.
FishIcon* BuildFishIcon(eng::Transform* parent, const std::string& name, bool withValue);

// Templates loaded by name (eng::Resources::LoadTemplate).
inline constexpr const char* kFishIconTemplate = "FishIcon";  // BuildFishIcon with a value text

// Registers the templates above with eng::Resources.
void RegisterWidgetTemplates();

}  // namespace UIContent
