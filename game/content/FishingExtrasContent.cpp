/*
 * Adds two things to a scene: a sound object under the boat, and the money bags lying in the sea.
 * The bags come from one fixed table, and each row is turned into a tagged sprite with a trigger
 * collider and its MoneyBag data. The sounds are parented to the boat, while the bags hang under a
 * root of their own and so do not move with it.
 */
#include "game/content/FishingExtrasContent.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/fishing/FishingSoundClips.h"
#include "game/fishing/FishingSoundManger.h"
#include "game/fishing/MoneyBag.h"

namespace FishingExtrasContent {

namespace {
constexpr int kBagOrder = 8;            // over the sand, under the fish and the hook
// Half the picture's height, so the circle reaches top and bottom and overhangs each side by 0.05.
constexpr float kBagRadius = 0.35f;     // the "coinbag" picture is 0.6 x 0.7
}  // namespace

const std::vector<BagPlacement>& HubBags() {
    // Down among the fish, by the floor and the walls, where a hook has to be steered to.
    static const std::vector<BagPlacement> bags = {
        {1, 50, true, {-14.5f, -20.6f}},
        {2, 100, true, {14.5f, -20.6f}},
        {3, 30, false, {-1.5f, -20.8f}},
        {4, 80, true, {14.6f, -11.0f}},
    };
    // The table is built on the first call and lives until exit, so the reference stays valid.
    return bags;
}

MoneyBag* BuildMoneyBag(eng::Transform* parent, const BagPlacement& placement) {
    eng::GameObject* go = eng::GameObject::Create(kMoneyBagName + std::to_string(placement.id), parent);
    go->SetTag(kCollectableTag);
    // A world position, whatever the parent's own transform.
    go->transform()->SetPosition(eng::Vec3(placement.position));
    auto* renderer = go->AddComponent<eng::SpriteRenderer>();
    renderer->sprite = "coinbag";
    renderer->sortingOrder = kBagOrder;
    auto* collider = go->AddComponent<eng::CircleCollider2D>();
    collider->SetRadius(kBagRadius);
    // A trigger reports the touch without blocking what touches it.
    collider->SetIsTrigger(true);
    auto* bag = go->AddComponent<MoneyBag>();
    bag->id = placement.id;
    bag->value = placement.value;
    bag->needSave = placement.needSave;
    bag->rarity = placement.rarity;
    return bag;
}

void BuildFishingSounds(eng::Transform* boat) {
    eng::GameObject* go = eng::GameObject::Create(kSoundsName, boat);
    go->AddComponent<eng::AudioSource>();
    auto* clips = go->AddComponent<FishingSoundClips>();
    clips->splash = eng::Resources::LoadAudioClip(kSplashClip);
    clips->pulloutSplash = eng::Resources::LoadAudioClip(kPulloutSplashClip);
    // Added last, so the source and the filled clips are already on the object when the manager
    // arrives.
    go->AddComponent<FishingSoundManger>();
}

void BuildMoneyBags() {
    eng::GameObject* root = eng::GameObject::Create(kMoneyBagsName);
    for (const BagPlacement& bag : HubBags()) BuildMoneyBag(root->transform(), bag);
}

void BuildFishingExtras(eng::Transform* boat) {
    BuildFishingSounds(boat);
    BuildMoneyBags();
}

}  // namespace FishingExtrasContent
