#pragma once
// The rest of the fishing station in "Hub World": the splash sounds beside the hook launcher
// and the coin bags lying in the sea.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Transform;
}  // namespace eng
class MoneyBag;

namespace FishingExtrasContent {

// Object names and the bags' tag.
inline constexpr const char* kSoundsName = "FishingSounds";
inline constexpr const char* kMoneyBagsName = "MoneyBags";
inline constexpr const char* kMoneyBagName = "MoneyBag";
inline constexpr const char* kCollectableTag = "Collectable";

// The two clips the sounds play (assets/audio).
inline constexpr const char* kSplashClip = "splash";
inline constexpr const char* kPulloutSplashClip = "pulloutSplash";

// One bag as the hub places it; rarity is its chance out of 100 of showing at a cast.
struct BagPlacement {
    int32_t id;
    int32_t value;
    bool needSave;
    eng::Vec2 position;
    int32_t rarity = 50;
};

// The hub's bags: each with an id of its own.
const std::vector<BagPlacement>& HubBags();

// A shown bag under parent, tagged "Collectable", with the "coinbag" picture and a trigger
// collider. It hides itself when it wakes.
MoneyBag* BuildMoneyBag(eng::Transform* parent, const BagPlacement& bag);

// "FishingSounds" under the boat, beside the launcher: its own audio source, the splash
// clips and the reel-sound hooks.
void BuildFishingSounds(eng::Transform* boat);

// "MoneyBags" with HubBags() in it.
void BuildMoneyBags();

// Both of the above.
void BuildFishingExtras(eng::Transform* boat);

}  // namespace FishingExtrasContent
