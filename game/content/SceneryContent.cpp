#include "game/content/SceneryContent.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/content/SceneBuilders.h"
#include "game/world/BubbleMove.h"
#include "game/world/DoorController.h"
#include "game/world/FadeInGO.h"
#include "game/world/Key.h"
#include "game/world/OceanAmbientSound.h"
#include "game/world/ShipController.h"
#include "game/world/WaveMove.h"

namespace SceneryContent {

namespace {
using GameLogic::Components::Door::DoorController;
using GameLogic::Components::Door::Key;

// Drawing order, back to front: the water (-20), the waves, the bubbles, the sand (-10) ...
// the barrier, the keys, ... the hull (5), the fish and the player (10).
constexpr int kBackWaveOrder = -17;
constexpr int kFrontWaveOrder = -16;
constexpr int kBubbleOrder = -15;
constexpr int kDoorOrder = -8;
constexpr int kDoorLightOrder = -7;
constexpr int kGlowOrder = -7;
constexpr int kKeyOrder = -6;
constexpr int kHullOrder = 5;

// Every boat picture is 3.2 x 1.4 with its pivot a tenth up from the keel and its deck line
// 0.58 above the pivot, so this scale gives each model the deck the boat's body stands for
// (-11.2 to 11.2 at y 1).
constexpr eng::Vec3 kHullScale{7.0f, 1.72f, 1.0f};

struct ShipLook {
    const char* templateName;
    const char* sprite;
};
constexpr ShipLook kShips[] = {{kShip1, "boat"}, {kShip2, "boat_2"}, {kShip3, "boat_3"}};

struct KeyPlace {
    int id;
    eng::Vec2 at;
};
// One left of the keel, in the hook's way from the fishing station; one by the barrier's end.
constexpr KeyPlace kKeys[] = {{kKeyIds[0], {-5.0f, -12.5f}}, {kKeyIds[1], {3.5f, -19.5f}}};
constexpr float kKeyRadius = 0.45f;

// The barrier's lights, in the door's space.
constexpr float kLightX[] = {-0.08f, 0.08f};

// The wave strips (38 wide) repeat every 4 units, so drifting one period and jumping back is
// seamless; from 2 right of the middle they cover the sea (-17 to 17) all the way.
constexpr float kWavePeriod = 4.0f;
constexpr float kWaveStartX = 2.0f;

struct BubblePlace {
    float x, y;     // start, in the sea's space
    float top;      // where it fades
    float speed;
};
constexpr BubblePlace kBubbles[] = {{-13.5f, -21.0f, -11.0f, 1.1f}, {-8.0f, -18.5f, -12.5f, 0.8f},
                                    {-2.5f, -20.5f, -10.5f, 1.4f},  {1.5f, -16.0f, -11.5f, 0.9f},
                                    {7.5f, -15.5f, -10.0f, 1.2f},   {14.0f, -20.0f, -12.0f, 1.0f}};

void BuildModel(eng::GameObject* root, const ShipLook& look) {
    root->transform()->SetLocalScale(kHullScale);
    SceneBuilders::Sprite(root, look.sprite, kHullOrder);
}

Key* BuildKey(const KeyPlace& place) {
    eng::GameObject* go = eng::GameObject::Create("Key" + std::to_string(place.id));
    go->SetTag(kKeyTag);
    go->transform()->SetPosition({place.at.x, place.at.y, 0});
    auto* trigger = go->AddComponent<eng::CircleCollider2D>();
    trigger->SetRadius(kKeyRadius);
    trigger->SetIsTrigger(true);

    // Closed, the key glows to draw the hook; open, it lies dull.
    eng::GameObject* closed = eng::GameObject::Create("Closed", go->transform());
    SceneBuilders::Sprite(closed, "sea_key", kKeyOrder);
    eng::GameObject* glow = eng::GameObject::Create("Glow", closed->transform());
    SceneBuilders::Sprite(glow, "sea_glow", kGlowOrder);
    glow->AddComponent<FadeInGO>();
    eng::GameObject* open = eng::GameObject::Create("Open", go->transform());
    SceneBuilders::Sprite(open, "sea_key_open", kKeyOrder);

    auto* key = go->AddComponent<Key>();
    key->id = place.id;
    key->ActiveSprite = closed;
    key->DeactiveSprite = open;
    return key;
}

void BuildWaveStrip(eng::Transform* parent, const char* sprite, float y, float speed, int order) {
    eng::GameObject* strip = eng::GameObject::Create("WaveStrip", parent);
    strip->transform()->SetLocalPosition({kWaveStartX, y, 0});
    SceneBuilders::Sprite(strip, sprite, order);
    auto* wave = strip->AddComponent<WaveMove>();
    wave->dir = 0;
    wave->speed = speed;
    wave->targetPosX = kWaveStartX - kWavePeriod;
}
}  // namespace

void RegisterShipTemplates() {
    for (const ShipLook& look : kShips)
        eng::Resources::RegisterTemplate(look.templateName, [look](eng::GameObject* root) { BuildModel(root, look); });
}

ShipController* BuildShipHolder(eng::Transform* boat) {
    if (!eng::Resources::HasTemplate(kShip1)) RegisterShipTemplates();
    eng::GameObject* holder = eng::GameObject::Create(kShipHolderName, boat);
    BuildModel(eng::GameObject::Create(kDefaultModelName, holder->transform()), kShips[0]);
    auto* ship = boat->gameObject()->AddComponent<ShipController>();
    ship->m_ContainerTransform = holder->transform();
    // The ambient sound follows the launcher on this boat.
    boat->gameObject()->AddComponent<OceanAmbientSound>();
    return ship;
}

eng::GameObject* BuildDoorAndKeys() {
    eng::GameObject* door = eng::GameObject::Create(kDoorName);
    door->transform()->SetPosition({kDoorCenter.x, kDoorCenter.y, 0});
    // A solid slab on the Default layer: the hook rests on it and free fish turn away from it.
    door->AddComponent<eng::BoxCollider2D>()->SetSize(kDoorSize);
    SceneBuilders::Sprite(door, "sea_door", kDoorOrder);

    auto* controller = door->AddComponent<DoorController>();
    controller->keys.emplace();
    for (const KeyPlace& place : kKeys) controller->keys->push_back(BuildKey(place));
    for (size_t i = 0; i < std::size(kLightX); ++i) {
        eng::GameObject* light = eng::GameObject::Create("Light" + std::to_string(i + 1), door->transform());
        light->transform()->SetLocalPosition({kLightX[i] * kDoorSize.x, 0, 0});
        SceneBuilders::Sprite(light, "sea_door_light", kDoorLightOrder);
        controller->lights.push_back(light);
    }
    return door;
}

void BuildSeaScenery() {
    eng::GameObject* waves = eng::GameObject::Create(kWavesName);
    BuildWaveStrip(waves->transform(), "sea_waves_back", 0.05f, 0.35f, kBackWaveOrder);
    BuildWaveStrip(waves->transform(), "sea_waves", -0.4f, 0.6f, kFrontWaveOrder);

    eng::GameObject* bubbles = eng::GameObject::Create(kBubblesName);
    for (const BubblePlace& place : kBubbles) {
        eng::GameObject* go = eng::GameObject::Create("Bubble", bubbles->transform());
        go->transform()->SetLocalPosition({place.x, place.y, 0});
        SceneBuilders::Sprite(go, "sea_bubble", kBubbleOrder);
        auto* bubble = go->AddComponent<BubbleMove>();
        bubble->speed = place.speed;
        bubble->targetPosX = place.top;
    }
}

}  // namespace SceneryContent
