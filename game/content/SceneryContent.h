#pragma once
// The hub's smaller pieces: the ship holder with the boat models it swaps, the barrier in the
// sea with the keys that open it, and the moving scenery (waves, bubbles, the keys' glow).
//
// Layout (world units, as in HubScene.h): the barrier lies across the right part of the sea
// above the floor, so the hook rests on it and the fish under it stay out of reach until both
// keys have been touched; one key floats left of the boat's keel, one down by the barrier.
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class ShipController;

namespace SceneryContent {

// Boat model templates, named like the ship items' models.
inline constexpr const char* kShip1 = "Ship1";
inline constexpr const char* kShip2 = "Ship2";
inline constexpr const char* kShip3 = "Ship3";

// Object names.
inline constexpr const char* kShipHolderName = "ShipHolder";
inline constexpr const char* kDefaultModelName = "Hull";
inline constexpr const char* kDoorName = "Door";
inline constexpr const char* kKeyTag = "Key";
inline constexpr const char* kWavesName = "Waves";
inline constexpr const char* kBubblesName = "Bubbles";

// The keys' ids in the hub (their preference keys are "Key1" and "Key2").
inline constexpr int kKeyIds[] = {1, 2};

// Where the barrier lies: a slab across the right part of the sea.
inline constexpr eng::Vec2 kDoorCenter{11.0f, -17.5f};
inline constexpr eng::Vec2 kDoorSize{10.0f, 0.6f};

// Registers "Ship1", "Ship2" and "Ship3" with eng::Resources.
void RegisterShipTemplates();

// The ship holder on the boat: a "ShipHolder" under boat carrying the first tier's look until
// the holder's first frame puts in the model of the tier in use. Registers the boat models if
// that has not been done.
ShipController* BuildShipHolder(eng::Transform* boat);

// The barrier "Door" with its two lights and the two keys that open it.
eng::GameObject* BuildDoorAndKeys();

// Waves at the water line and bubbles rising from the floor.
void BuildSeaScenery();

}  // namespace SceneryContent
