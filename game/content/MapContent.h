#pragma once
// The hub's two sea maps and the travel between them: map 101 is the sea the hub is built
// with ("Sea", bounded by "CameraBounds"), map 102 a second sea of the same size with its own
// look, fish and camera bounds, hidden until travelled to. The map manager and the circular
// wipe it travels behind are kept across scene loads and built with the first hub only.
namespace eng {
class GameObject;
}
class Map;
class MapManager;

namespace MapContent {

inline constexpr int kFirstMapId = 101;
inline constexpr int kSecondMapId = 102;

// Object names.
inline constexpr const char* kFirstMapName = "Map101";
inline constexpr const char* kSecondMapName = "Map102";
inline constexpr const char* kSecondSeaName = "Sea102";
inline constexpr const char* kSecondCameraBoundsName = "CameraBounds102";
inline constexpr const char* kMapManagerName = "MapManager";
inline constexpr const char* kWipeLayerName = "CircularTransition";

// Drawn over the panels, under the toasts.
inline constexpr int kWipeSortingOrder = 900;

// Registers the travel dialog's template ("UIMapPanel") with eng::Resources.
void RegisterMapPanelTemplate();

// After the hub's sea and camera bounds stand: the two maps, and (first hub only) the map
// manager with the wipe. Registers the dialog's template if that has not been done.
void BuildMaps();

}  // namespace MapContent
