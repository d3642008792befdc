#pragma once
// The fish of the sea as templates, and the spawners that stock a stretch of sea with them.
//
// Every fish object that the hook can touch carries the tag "Fish" and a trigger collider:
// fish pass through each other and through the hook, and stay out of ray casts, so free
// swimmers only ever turn away from solid scenery. Free swimmers and the chain's head turn
// their up axis along their travel, so their sprite sits on a child turned a quarter turn.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Transform;
}
class ObjectSpawner;

namespace FishTemplates {

// Template names.
inline constexpr const char* kCrucian = "FishCrucian";  // free swimmer
inline constexpr const char* kCarp = "FishCarp";        // free swimmer
inline constexpr const char* kTuna = "FishTuna";        // free swimmer, fast
inline constexpr const char* kPuffer = "FishPuffer";    // free swimmer, slow
inline constexpr const char* kEel = "FishEel";          // path swimmer carrying its own PathEditor
inline constexpr const char* kChain = "FishChain";      // jointed body behind a free-swimming head

inline constexpr const char* kFishTag = "Fish";
// What free swimmers steer clear of: solid colliders on the Default layer (the sea's edges,
// the boat). Triggers never count, since rays leave them out.
inline constexpr int kObstacleLayers = 1 << 0;

// Object names inside the templates.
inline constexpr const char* kSpriteChild = "Sprite";
inline constexpr const char* kChainHead = "Head";  // child of FishChain; segments are "Segment1".. after it

}  // namespace FishTemplates

// Registers every fish template above with eng::Resources.
void RegisterFishTemplates();

// The loop a path swimmer in area swims: an ellipse inset from the area's edges, counter-clockwise.
std::vector<eng::Vec2> FishPathFor(eng::Bounds area);

// Stocks area (world coordinates) with fish: common fish in its upper half, rare ones in its
// lower half and eels on a loop through the whole of it, each restocked by its own spawner
// under parent. Registers the fish templates if that has not been done. Returns the spawners.
std::vector<ObjectSpawner*> BuildFishSpawners(eng::Transform* parent, eng::Bounds area);
