#include "game/content/FishTemplates.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/content/SceneBuilders.h"
#include "game/core/FishItem.h"
#include "game/fishing/CCDChain2D.h"
#include "game/fishing/FishHealth.h"
#include "game/fishing/FishHealthController.h"
#include "game/fishing/FishMovement.h"
#include "game/fishing/FishPartHealth.h"
#include "game/fishing/ObjectSpawner.h"
#include "game/fishing/PathEditor.h"
#include "game/fishing/SnakeMovement.h"

using namespace FishTemplates;

namespace {

// In front of the sea's backdrop, behind the hook and the boat.
constexpr int kFishSortingOrder = 10;

struct FreeSwimmer {
    const char* templateName;
    const char* fishItem;  // FishItem asset the catch is made of
    const char* sprite;
    float spriteScale;
    eng::Color tint;
    bool round;          // a circle of bodySize.x across, else a capsule
    eng::Vec2 bodySize;  // collider along the fish (y: its up axis, which points where it swims)
    float moveSpeed;
    float rotationSpeed;
    float directionIntervalTime;
};

// Common fish dawdle and turn often; rare ones are faster or slower, and harder to line up.
const FreeSwimmer kFreeSwimmers[] = {
    {kCrucian, "items/fish/Crucian", "fish_carp", 0.75f, {0.8f, 0.95f, 0.7f, 1}, false, {0.42f, 0.85f}, 1.8f, 220, 2.5f},
    {kCarp, "items/fish/Carp", "fish_carp", 1.0f, eng::Color::white(), false, {0.55f, 1.15f}, 2.0f, 200, 3.0f},
    {kTuna, "items/fish/Tuna", "fish_tuna", 1.0f, eng::Color::white(), false, {0.55f, 1.55f}, 3.5f, 160, 2.5f},
    {kPuffer, "items/fish/Grouper", "fish_puffer", 1.0f, eng::Color::white(), true, {0.8f, 0.8f}, 1.2f, 120, 4.0f},
};
constexpr const char* kEelFishItem = "items/fish/Salmon";
constexpr const char* kChainFishItem = "items/fish/Bass";

constexpr int kChainSegments = 6;
constexpr float kChainJointDistance = 0.3f;
constexpr float kObstacleRay = 1.5f;

// The hook damages the Health on the object of the collider it touches; a dying fish
// destroys the object its FishHealth sits on, so that is the object its spawner counts.
std::shared_ptr<FishItem> LoadFishItem(const std::string& asset) {
    auto item = eng::Resources::Load<FishItem>(asset);
    if (!item) eng::Log::Error("Fish template: FishItem \"{}\" is missing; the fish is caught as nothing", asset);
    return item;
}

void AddFishHealth(eng::GameObject* fish, const std::string& fishItem) {
    fish->AddComponent<FishHealth>()->FishItem = LoadFishItem(fishItem);
}

void MakeHittable(eng::GameObject* fish) {
    fish->SetTag(kFishTag);
}

// The sprites are drawn head to the right; a fish that swims along its up axis wears its sprite
// on a child turned a quarter turn, so the sprite's flip mirrors it about its own length.
void AddTurnedSprite(eng::GameObject* fish, const char* sprite, eng::Vec2 scale, eng::Color tint) {
    eng::GameObject* child = eng::GameObject::Create(kSpriteChild, fish->transform());
    child->transform()->SetLocalRotation(90);
    child->transform()->SetLocalScale({scale.x, scale.y, 1});
    SceneBuilders::Sprite(child, sprite, kFishSortingOrder, tint);
}

eng::CapsuleCollider2D* AddBody(eng::GameObject* go, eng::Vec2 size, eng::CapsuleDirection2D direction) {
    auto* body = go->AddComponent<eng::CapsuleCollider2D>();
    body->SetDirection(direction);
    body->SetSize(size);
    body->SetIsTrigger(true);
    return body;
}

FishMovement* AddFreeMovement(eng::GameObject* go, float speed, float turn, float interval) {
    auto* movement = go->AddComponent<FishMovement>();
    movement->moveSpeed = speed;
    movement->rotationSpeed = turn;
    movement->directionIntervalTime = interval;
    movement->obstacleAvoidanceDistance = kObstacleRay;
    movement->obstacleLayer = kObstacleLayers;
    return movement;
}

void BuildFreeSwimmer(eng::GameObject* root, const FreeSwimmer& kind) {
    MakeHittable(root);
    if (kind.round) {
        auto* body = root->AddComponent<eng::CircleCollider2D>();
        body->SetRadius(kind.bodySize.x * 0.5f);
        body->SetIsTrigger(true);
    } else {
        AddBody(root, kind.bodySize, eng::CapsuleDirection2D::Vertical);
    }
    AddTurnedSprite(root, kind.sprite, {kind.spriteScale, kind.spriteScale}, kind.tint);
    AddFreeMovement(root, kind.moveSpeed, kind.rotationSpeed, kind.directionIntervalTime);
    AddFishHealth(root, kind.fishItem);
}

// One object: it carries its own path (waypoints are world points, so the path does not move
// with it), and dying takes the whole eel away, which frees its place at the spawner.
void BuildEel(eng::GameObject* root) {
    auto* path = root->AddComponent<PathEditor>();
    path->loopPath = true;
    path->waypoints = FishPathFor({{0, 0}, {5, 2.5f}});

    MakeHittable(root);
    AddBody(root, {1.9f, 0.3f}, eng::CapsuleDirection2D::Horizontal);
    SceneBuilders::Sprite(root, "fish_eel", kFishSortingOrder);
    auto* movement = root->AddComponent<SnakeMovement>();
    movement->path = path;
    movement->moveSpeed = 2.5f;
    movement->rotateSpeed = 0.06f;
    AddFishHealth(root, kEelFishItem);
}

// Joints are siblings under a root that stays put: the head swims freely and every segment
// trails its leader. Kinematic bodies carry the hinges between neighbours (and the colliders)
// without ever pushing the transforms the chain writes. The fish's health sits on the root, so
// that its death removes the whole body; head and segments pass their hits on to it.
void BuildChain(eng::GameObject* root) {
    auto* chain = root->AddComponent<CCDChain2D>();
    chain->jointDistance = kChainJointDistance;
    chain->bodyFollowSpeed = 10;

    eng::GameObject* head = eng::GameObject::Create(kChainHead, root->transform());
    head->transform()->SetLocalRotation(270);  // swimming right, away from its body
    MakeHittable(head);
    auto* headBody = head->AddComponent<eng::Rigidbody2D>();
    headBody->SetBodyType(eng::RigidbodyType2D::Kinematic);
    AddBody(head, {0.32f, 0.6f}, eng::CapsuleDirection2D::Vertical);
    AddTurnedSprite(head, "fish_eel", {0.3f, 1.0f}, eng::Color::white());
    AddFreeMovement(head, 1.8f, 180, 3.5f);
    chain->joints.push_back(head->transform());

    auto* health = root->AddComponent<FishHealthController>();
    health->FishItem = LoadFishItem(kChainFishItem);
    health->partHealths.push_back(head->AddComponent<FishPartHealth>());

    eng::Rigidbody2D* leader = headBody;
    for (int i = 1; i <= kChainSegments; ++i) {
        eng::GameObject* segment = eng::GameObject::Create(fmt::format("Segment{}", i), root->transform());
        segment->transform()->SetLocalPosition({-kChainJointDistance * static_cast<float>(i), 0, 0});
        const float taper = 1.0f - 0.07f * static_cast<float>(i - 1);
        segment->transform()->SetLocalScale({taper, taper, 1});
        MakeHittable(segment);
        auto* body = segment->AddComponent<eng::Rigidbody2D>();
        body->SetBodyType(eng::RigidbodyType2D::Kinematic);
        auto* hinge = segment->AddComponent<eng::HingeJoint2D>();
        hinge->SetConnectedBody(leader);
        hinge->SetAnchor({kChainJointDistance * 0.5f, 0});  // halfway to the leader
        auto* collider = segment->AddComponent<eng::CircleCollider2D>();
        collider->SetRadius(0.16f);
        collider->SetIsTrigger(true);
        SceneBuilders::Sprite(segment, "fish_segment", kFishSortingOrder);
        health->partHealths.push_back(segment->AddComponent<FishPartHealth>());
        chain->joints.push_back(segment->transform());
        leader = body;
    }
}

ObjectSpawner* MakeSpawner(eng::Transform* parent, const char* name, eng::Bounds box,
                           const std::vector<eng::GameObject*>& templates, int maximum, float interval) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    go->transform()->SetPosition(eng::Vec3(box.center));
    // The box is given in world units; the collider's size is in the spawner's own.
    const eng::Vec3 scale = go->transform()->lossyScale();
    const float sx = std::fabs(scale.x) > 1e-6f ? std::fabs(scale.x) : 1.0f;
    const float sy = std::fabs(scale.y) > 1e-6f ? std::fabs(scale.y) : 1.0f;
    auto* area = go->AddComponent<eng::BoxCollider2D>();
    area->SetSize({box.size().x / sx, box.size().y / sy});
    area->SetIsTrigger(true);  // an area, not a wall: nothing bumps into it or sees it in a ray
    auto* spawner = go->AddComponent<ObjectSpawner>();
    for (eng::GameObject* t : templates)
        if (t) spawner->objectsToSpawn.push_back(t);
    spawner->maximumInstance = maximum;
    spawner->spawnInterval = interval;
    return spawner;
}

}  // namespace

void RegisterFishTemplates() {
    for (const FreeSwimmer& kind : kFreeSwimmers)
        eng::Resources::RegisterTemplate(kind.templateName, [kind](eng::GameObject* root) { BuildFreeSwimmer(root, kind); });
    eng::Resources::RegisterTemplate(kEel, BuildEel);
    eng::Resources::RegisterTemplate(kChain, BuildChain);
}

std::vector<eng::Vec2> FishPathFor(eng::Bounds area) {
    constexpr int kPoints = 12;
    const eng::Vec2 radius = area.extents * 0.75f;
    std::vector<eng::Vec2> points;
    points.reserve(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        const float a = 2.0f * eng::Mathf::PI * static_cast<float>(i) / kPoints;
        points.push_back(area.center + eng::Vec2{radius.x * std::cos(a), radius.y * std::sin(a)});
    }
    return points;
}

std::vector<ObjectSpawner*> BuildFishSpawners(eng::Transform* parent, eng::Bounds area) {
    if (!eng::Resources::HasTemplate(kCarp)) RegisterFishTemplates();
    const eng::Vec2 lo = area.min(), hi = area.max();
    const eng::Bounds upper = eng::Bounds::FromMinMax({lo.x, area.center.y}, hi);
    const eng::Bounds lower = eng::Bounds::FromMinMax(lo, {hi.x, area.center.y});
    auto load = [](const char* name) { return eng::Resources::LoadTemplate(name); };

    std::vector<ObjectSpawner*> spawners;
    // The deeper the hook sinks, the rarer the catch.
    spawners.push_back(MakeSpawner(parent, "Shallow Fish Spawner", upper, {load(kCrucian), load(kCarp)}, 8, 2.0f));
    spawners.push_back(
        MakeSpawner(parent, "Deep Fish Spawner", lower, {load(kTuna), load(kPuffer), load(kChain)}, 4, 5.0f));

    // Eels swim a loop of this sea, so their template is a parked copy whose path is refitted to it.
    ObjectSpawner* eels = MakeSpawner(parent, "Eel Spawner", area, {}, 2, 8.0f);
    eng::GameObject* parked = eng::GameObject::Create("Parked", eels->transform());
    parked->SetActive(false);
    if (eng::GameObject* eel = eng::Instantiate(load(kEel), parked->transform())) {
        eel->SetName(kEel);
        eel->GetComponent<PathEditor>()->waypoints = FishPathFor(area);
        eels->objectsToSpawn.push_back(eel);
    }
    spawners.push_back(eels);
    return spawners;
}
