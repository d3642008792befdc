#include "game/content/CustomerContent.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/animation/AnimationState.h"
#include "game/animation/AnimationStateBlock.h"
#include "game/animation/EntityAnimationHandler.h"
#include "game/content/SceneBuilders.h"
#include "game/content/WidgetLayout.h"
#include "game/scaling/BagOfMoneyManager.h"
#include "game/scaling/Customer.h"
#include "game/scaling/CustomerAnimationStateMaster.h"
#include "game/scaling/CustomerManager.h"
#include "game/scaling/CustomerMovement.h"
#include "game/scaling/MeatChunkManager.h"
#include "game/scaling/RotateMeatChunk.h"

namespace CustomerContent {

namespace {

// Drawing order: the pier behind the hull (5), customers on the deck with the player (10),
// what flies between them in front.
constexpr int kPierOrder = 4;
constexpr int kCustomerOrder = 9;
constexpr int kFlightOrder = 11;

// The hunger display: a world-space canvas of 180 x 60 units at a hundredth of a world unit
// each, floating over the customer's head (the customer sprites are 1.2 tall).
constexpr eng::Vec2 kCanvasSize{180, 60};
constexpr float kCanvasUnit = 0.01f;
constexpr eng::Vec2 kCanvasOffset{0.0f, 1.6f};
constexpr int kCanvasOrder = 5;
constexpr int kHungerFontSize = 24;

struct CustomerLook {
    const char* templateName;
    const char* sprite;
};
constexpr CustomerLook kLooks[] = {
    {kFishermanTemplate, "customer_fisherman"},
    {kCookTemplate, "customer_cook"},
    {kCaptainTemplate, "customer_captain"},
};

// Small, medium, large.
constexpr float kMeatScales[] = {0.8f, 1.15f, 1.6f};
constexpr float kBagScales[] = {0.7f, 1.0f, 1.4f};

using HeldWakes = eng::WakeSuspension;
using SceneBuilders::ClipOf;
using SceneBuilders::OneBlockState;
using WidgetLayout::Decoration;
using WidgetLayout::Span;
using WidgetLayout::Stretch;


// Name and remaining hunger over a bar; the queue writes both every frame.
void BuildHungerDisplay(eng::GameObject* customer) {
    eng::ui::RectTransform* root = eng::ui::RectTransform::Create(kHungerCanvasName, customer->transform());
    root->SetSizeDelta(kCanvasSize);
    root->SetLocalScale({kCanvasUnit, kCanvasUnit, 1});
    root->SetAnchoredPosition(kCanvasOffset);
    auto* canvas = root->gameObject()->AddComponent<eng::ui::Canvas>();
    canvas->renderMode = eng::ui::RenderMode::WorldSpace;
    canvas->sortingOrder = kCanvasOrder;

    Decoration(Stretch("Backdrop", root), "", {0, 0, 0, 0.45f});  // flat colours that let taps through to the world

    auto* text = Span("Name", root, {0, 0.45f}, {1, 1})->gameObject()->AddComponent<eng::ui::Text>();
    text->color = eng::Color::white();
    text->fontSize = kHungerFontSize;
    text->alignment = eng::TextAnchor::MiddleCenter;
    text->wrap = false;
    text->raycastTarget = false;

    eng::ui::RectTransform* bar = Span("Bar", root, {0.06f, 0.12f}, {0.94f, 0.4f});
    Decoration(Stretch("Background", bar), "", eng::Color::FromHex("#641E16"));
    eng::ui::RectTransform* fill = Stretch("Fill", bar);
    Decoration(fill, "", eng::Color::FromHex("#F5B041"));
    auto* slider = bar->gameObject()->AddComponent<eng::ui::Slider>();
    slider->fillRect = fill;
}

// Root: the walking and eating. "Body": the picture, animated by the customer's master.
// "HungerCanvas": the display the queue fills in.
void BuildCustomer(eng::GameObject* root, const CustomerLook& look) {
    root->AddComponent<CustomerMovement>();

    eng::GameObject* body = eng::GameObject::Create(kBodyName, root->transform());
    SceneBuilders::Sprite(body, look.sprite, kCustomerOrder);
    std::shared_ptr<eng::AnimatorController> controller = eng::AnimatorController::Load(kCustomerController);
    body->AddComponent<eng::Animator>()->SetRuntimeAnimatorController(controller);
    body->AddComponent<EntityAnimationHandler>();
    auto* master = body->AddComponent<CustomerAnimationStateMaster>();
    // Only one of the three conditions holds at a time; eating wins a tie so that a customer
    // fed on its way in shows it at once.
    master->DefaultStateStack = {
        OneBlockState("Feeding", "Feeding", ClipOf(controller, "Eat")),
        OneBlockState("Leaving", "Leaving", ClipOf(controller, "Walk")),
        OneBlockState("Entering", "Entering", ClipOf(controller, "Walk")),
        OneBlockState("Idle", "", ClipOf(controller, "Idle")),
    };

    BuildHungerDisplay(root);
}

void BuildFlyer(eng::GameObject* root, const char* sprite, float scale, bool wobbles) {
    root->transform()->SetLocalScale({scale, scale, 1});
    SceneBuilders::Sprite(root, sprite, kFlightOrder);
    if (wobbles) root->AddComponent<RotateMeatChunk>();
}

eng::Transform* Place(const char* name, eng::Transform* queue, eng::Transform* boat, eng::Vec2 boatPoint) {
    eng::GameObject* place = eng::GameObject::Create(name, queue);
    place->transform()->SetPosition(eng::Vec3(boat ? boat->TransformPoint(boatPoint) : boatPoint));
    return place->transform();
}

}  // namespace

void RegisterCustomerTemplates() {
    for (const CustomerLook& look : kLooks)
        eng::Resources::RegisterTemplate(look.templateName, [look](eng::GameObject* root) { BuildCustomer(root, look); });
    for (int i = 0; i < 3; ++i) {
        const float meat = kMeatScales[i];
        const float bag = kBagScales[i];
        eng::Resources::RegisterTemplate(kMeatTemplates[i],
                                         [meat](eng::GameObject* root) { BuildFlyer(root, "meat", meat, true); });
        eng::Resources::RegisterTemplate(kBagTemplates[i],
                                         [bag](eng::GameObject* root) { BuildFlyer(root, "coinbag", bag, false); });
    }
}

eng::GameObject* BuildCustomerQueue(eng::Transform* boat) {
    if (!eng::Resources::HasTemplate(kFishermanTemplate)) RegisterCustomerTemplates();
    HeldWakes held;

    // Kept across loads (it keeps itself when it wakes), so it cannot sit under the boat.
    eng::GameObject* queue = eng::GameObject::Create(kQueueName);
    const eng::Vec2 station{kMeatStart.x, kFeedingPos.y};
    queue->transform()->SetPosition(eng::Vec3(boat ? boat->TransformPoint(station) : station));

    auto* manager = queue->AddComponent<CustomerManager>();
    for (const char* asset : kKindAssets) {
        if (auto kind = eng::Resources::Load<Customer>(asset))
            manager->customers.push_back(std::move(kind));
        else
            eng::Log::Error("Customer kind \"{}\" could not be loaded; the queue goes without it", asset);
    }
    for (int i = 0; i < 3; ++i) {
        manager->meatChunkPrefabs[static_cast<size_t>(i)] = kMeatTemplates[i];
        manager->moneyBagPrefabs[static_cast<size_t>(i)] = kBagTemplates[i];
    }
    eng::Transform* q = queue->transform();
    manager->meatStartPos = Place(kMeatStartName, q, boat, kMeatStart);
    manager->feedingPos = Place(kFeedingPosName, q, boat, kFeedingPos);
    manager->customerStartPos = Place(kCustomerStartName, q, boat, kCustomerStart);
    manager->customerEndPos = Place(kCustomerEndName, q, boat, kCustomerEnd);

    eng::GameObject::Create(kMeatMoverName, q)->AddComponent<MeatChunkManager>();
    eng::GameObject::Create(kBagMoverName, q)->AddComponent<BagOfMoneyManager>();

    // Scenery of this scene: rebuilt with every hub, unlike the queue.
    eng::GameObject* pier = eng::GameObject::Create(kPierName);
    const eng::Vec2 pierTop{kPierStartX, kFeedingPos.y};
    pier->transform()->SetPosition(eng::Vec3(boat ? boat->TransformPoint(pierTop) : pierTop));
    SceneBuilders::Sprite(pier, "pier", kPierOrder);
    return queue;
}

}  // namespace CustomerContent
