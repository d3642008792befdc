#pragma once
// The interface objects every scene that shows panels or toasts is built with, and the
// templates of the small widgets.
namespace eng {
class GameObject;
}
class UINotifacation;

namespace UIContent {

// Object names the panel manager and the toast look for.
inline constexpr const char* kUICamera = "UICamera";
inline constexpr const char* kUIRoot = "UIRoot";
inline constexpr const char* kNotificationLayer = "NotificationLayer";
inline constexpr const char* kNotificationSpawn = "SpawnArea";
inline constexpr const char* kNotificationLine = "DialogNode";

// "UICamera" (the render camera of the panels' canvases) and "UIRoot" (the parent of every
// panel object), in the active scene, with the UILoader that makes the panel manager find
// them. Returns the root's object.
eng::GameObject* BuildUIRoot();

// The toast: an overlay canvas drawn over the panels, with the spawn area and the inactive
// line template the toast copies. Kept across scene loads, so it listens from the start of
// every scene; calling it again while it exists returns the one there is.
UINotifacation* BuildNotificationLayer();

// Registers the widget templates below with eng::Resources.
void RegisterWidgetTemplates();

}  // namespace UIContent
