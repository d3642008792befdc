#include "game/content/ScalingContent.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "game/content/ScalingScreenContent.h"
#include "game/content/SceneBuilders.h"
#include "game/content/StateObjects.h"
#include "game/content/UIContent.h"
#include "game/core/FishItem.h"
#include "game/core/Knife.h"
#include "game/scaling/BalanusScaleHealth.h"
#include "game/scaling/FishScaleGenerator.h"
#include "game/scaling/KnifeManager.h"
#include "game/scaling/KnifeMovement.h"
#include "game/scaling/MouseSpeed.h"
#include "game/scaling/ParasiteScaleHealth.h"
#include "game/scaling/RandomScaleColor.h"
#include "game/scaling/ScaleContoller.h"
#include "game/scaling/ScaleHealth.h"
#include "game/scaling/ScalingSceneManager.h"

using namespace ScalingContent;

namespace {

// Draw order, back to front.
constexpr int kBoardOrder = 0;
constexpr int kHeadOrder = 9;
constexpr int kBodyOrder = 10;
constexpr int kScaleOrder = 11;
constexpr int kPestOrder = 12;
constexpr int kMarkerOrder = 13;
constexpr int kKnifeOrder = 20;

// The view the board fish are sized for: a portrait phone screen.
constexpr float kViewAspect = 540.0f / 960.0f;
constexpr float kViewWidthFilled = 0.85f;
constexpr float kFallbackCamSize = 7;

// Where the head comes off, as a share of the fish's length from its tail (it faces right).
constexpr float kCutAt = 0.7f;

// One grid cell of scales, in the fish's own units (the "scale" sprite is 0.2 across, so
// neighbours overlap like real scales).
constexpr eng::Vec2 kScaleCell{0.12f, 0.12f};

struct FishKind {
    const char* templateName;
    const char* fishAsset;  // FishItem the board size is read from (its camSize)
    const char* sprite;
    eng::Vec2 bodySize;  // the sprite's size, fish units
    int parasites;  // laid in one row over the middle of the body
    int barnacles;  // laid in one row along the back
};

const FishKind kKinds[] = {
    {"ScalingFish_Crucian", "items/fish/Crucian", "fish_crucian", {1.0f, 0.5f}, 0, 0},
    {"ScalingFish_Carp", "items/fish/Carp", "fish_carp", {1.2f, 0.6f}, 0, 0},
    {"ScalingFish_Bass", "items/fish/Bass", "fish_bass", {1.3f, 0.55f}, 3, 0},
    {"ScalingFish_Salmon", "items/fish/Salmon", "fish_salmon", {1.6f, 0.5f}, 1, 0},
    {"ScalingFish_Tuna", "items/fish/Tuna", "fish_tuna", {1.6f, 0.6f}, 0, 2},
    {"ScalingFish_Grouper", "items/fish/Grouper", "fish_grouper", {1.3f, 0.7f}, 0, 4},
};

struct KnifeKind {
    const char* templateName;
    eng::Color tint;
};

const KnifeKind kKnives[] = {
    {"Knife1", eng::Color::white()},
    {"Knife2", eng::Color::FromHex("#D6EAF8")},
    {"Knife3", eng::Color::FromHex("#F9E79F")},
};
// The knife sprite is small next to a board fish; its blade is the right-hand two thirds.
constexpr float kKnifeScale = 2.5f;
constexpr eng::Vec2 kBladeSize{0.78f, 0.2f};
constexpr eng::Vec2 kBladeOffset{0.19f, 0};

using HeldWakes = eng::WakeSuspension;

eng::CircleCollider2D* AddTrigger(eng::GameObject* go, float radius) {
    auto* collider = go->AddComponent<eng::CircleCollider2D>();
    collider->SetRadius(radius);
    collider->SetIsTrigger(true);
    return collider;
}

void BuildScale(eng::GameObject* root) {
    SceneBuilders::Sprite(root, "scale", kScaleOrder);
    AddTrigger(root, 0.07f);
    root->AddComponent<ScaleHealth>();
    root->AddComponent<RandomScaleColor>();
}

void BuildParasite(eng::GameObject* root) {
    SceneBuilders::Sprite(root, "parasite", kPestOrder);
    AddTrigger(root, 0.1f);
    root->AddComponent<ParasiteScaleHealth>();
}

void BuildBarnacle(eng::GameObject* root) {
    SceneBuilders::Sprite(root, "barnacle", kPestOrder);
    AddTrigger(root, 0.13f);
    root->AddComponent<BalanusScaleHealth>();
}

// The camera zooms to each fish's own size; the board follows the zoom, so it looks the same
// for every fish: the view's whole width (every fish fills 85 % of it) and a band of its height.
class BoardFitsView : public eng::Component {
public:
    void LateUpdate() override {
        const eng::Camera* camera = eng::Camera::main();
        if (!camera) return;
        const float height = 2 * camera->orthographicSize;
        transform()->SetLocalScale({height * camera->aspect() * kBoardWidthOfView, height * kBoardHeightOfView, 1});
    }

private:
    static constexpr float kBoardWidthOfView = 1.05f;  // a little past both edges
    static constexpr float kBoardHeightOfView = 0.46f;
};

float BoardScale(const FishKind& kind) {
    float camSize = kFallbackCamSize;
    if (auto item = eng::Resources::Load<FishItem>(kind.fishAsset))
        camSize = item->camSize;
    else
        eng::Log::Warning("Scaling template {}: fish asset \"{}\" is missing; sized for a camera of {}",
                          kind.templateName, kind.fishAsset, kFallbackCamSize);
    const float viewWidth = 2 * camSize * kViewAspect;
    return kViewWidthFilled * viewWidth / kind.bodySize.x;
}

// Lays copies of a template over a rectangle of the container with the generator's grid rule.
void Lay(eng::Transform* container, const char* templateName, eng::Vec2 area, eng::Vec2 offset, eng::Vec2 cell,
         float jitter, float turn, bool randomSize) {
    eng::GameObject* original = eng::Resources::LoadTemplate(templateName);
    if (!original) return;
    auto* generator = container->gameObject()->AddComponent<FishScaleGenerator>();
    generator->scalePrefab = original;
    generator->areaSize = area;
    generator->areaOffset = offset;
    generator->scaleSize = cell;
    generator->scaleRandomness = jitter;
    generator->rotationRandomness = turn;
    generator->useRandomScale = randomSize;
    generator->GenerateScales();
}

void BuildBoardFish(eng::GameObject* root, const FishKind& kind) {
    const eng::Vec2 size = kind.bodySize;
    const float s = BoardScale(kind);
    root->transform()->SetLocalScale({s, s, 1});
    root->AddComponent<eng::BoxCollider2D>()->SetSize(size);
    auto* controller = root->AddComponent<ScaleContoller>();

    // One picture in two pieces that part at the cut: the head in front of the gills, the body
    // behind them.
    eng::GameObject* head = eng::GameObject::Create(kHead, root->transform());
    SceneBuilders::Sprite(head, kind.sprite, kHeadOrder)->drawnPart = {kCutAt, 0, 1 - kCutAt, 1};
    eng::GameObject* body = eng::GameObject::Create(kBody, root->transform());
    SceneBuilders::Sprite(body, kind.sprite, kBodyOrder)->drawnPart = {0, 0, kCutAt, 1};

    eng::GameObject* marker = eng::GameObject::Create(kCutMarker, root->transform());
    // On the seam of the two pieces, wherever the picture's pivot lies.
    const eng::Sprite* picture = eng::SpriteCatalogue::Find(kind.sprite);
    const eng::Rect drawn = picture ? picture->localRect() : eng::Rect{-0.5f * size.x, -0.5f * size.y, size.x, size.y};
    marker->transform()->SetLocalPosition({drawn.x + kCutAt * drawn.width, 0, 0});
    marker->transform()->SetLocalScale({0.02f, 0.8f * size.y, 1});
    SceneBuilders::Sprite(marker, "white", kMarkerOrder, {0.9f, 0.1f, 0.1f, 0.8f});
    marker->SetActive(false);

    eng::GameObject* scales = eng::GameObject::Create(kScales, body->transform());
    // Scales cover the flank between the tail and the gills.
    const eng::Vec2 flank{0.5f * size.x, 0.6f * size.y};
    const eng::Vec2 flankOffset{-0.05f * size.x, 0};
    Lay(scales->transform(), kScaleTemplate, flank, flankOffset, kScaleCell, 0.01f, 5, true);
    if (kind.parasites > 0) {
        const eng::Vec2 cell{flank.x / static_cast<float>(kind.parasites), 0.3f * size.y};
        Lay(scales->transform(), kParasiteTemplate, {flank.x, cell.y}, flankOffset, cell, 0.02f, 15, false);
    }
    if (kind.barnacles > 0) {
        const eng::Vec2 cell{flank.x / static_cast<float>(kind.barnacles), 0.2f * size.y};
        Lay(scales->transform(), kBarnacleTemplate, {flank.x, cell.y}, {flankOffset.x, 0.25f * size.y}, cell, 0.02f,
            30, false);
    }

    controller->m_scalesTransform = scales->transform();
    controller->m_bodyObject = body;
    controller->m_headObject = head;
    controller->m_cutMarkerObject = marker;
}

void BuildKnife(eng::GameObject* root, const KnifeKind& kind) {
    root->SetTag(kKnifeTag);
    root->SetLayer(KnifeLayer());
    root->transform()->SetLocalScale({kKnifeScale, kKnifeScale, 1});
    SceneBuilders::Sprite(root, "knife", kKnifeOrder, kind.tint);
    auto* blade = root->AddComponent<eng::BoxCollider2D>();
    blade->SetSize(kBladeSize);
    blade->SetOffset(kBladeOffset);
    blade->SetIsTrigger(true);
    root->AddComponent<KnifeMovement>();
}


}  // namespace

int ScalingContent::KnifeLayer() {
    int layer = eng::LayerMask::NameToLayer(kKnifeLayerName);
    if (layer >= 0) return layer;
    for (int candidate = 8; candidate < eng::LayerMask::kLayerCount; ++candidate) {
        if (!eng::LayerMask::LayerToName(candidate).empty()) continue;
        eng::LayerMask::SetLayerName(candidate, kKnifeLayerName);
        return candidate;
    }
    eng::Log::Error("No free layer is left for the knife; it stays on the default layer");
    return 0;
}

void RegisterScalingTemplates() {
    if (eng::Resources::HasTemplate(kScaleTemplate)) return;
    ScalingScreenContent::RegisterConfirmTemplate();
    eng::Resources::RegisterTemplate(kScaleTemplate, &BuildScale);
    eng::Resources::RegisterTemplate(kParasiteTemplate, &BuildParasite);
    eng::Resources::RegisterTemplate(kBarnacleTemplate, &BuildBarnacle);
    for (const FishKind& kind : kKinds)
        eng::Resources::RegisterTemplate(kind.templateName, [&kind](eng::GameObject* root) { BuildBoardFish(root, kind); });
    for (const KnifeKind& kind : kKnives)
        eng::Resources::RegisterTemplate(kind.templateName, [&kind](eng::GameObject* root) { BuildKnife(root, kind); });
}

void BuildScalingScene(const ScalingContent::ScreenBuilder& buildScreen) {
    RegisterScalingTemplates();
    HeldWakes held;  // everything is wired before anything wakes
    StateObjects::BuildStateObjects();
    // The toast first, so it listens before the controller's first frame can tell of a full store.
    UIContent::BuildNotificationLayer();
    UIContent::BuildUIRoot();

    eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<eng::Camera>();
    camera->orthographicSize = kFallbackCamSize;
    camera->backgroundColor = eng::Color::FromHex("#2E4053");

    eng::GameObject* board = eng::GameObject::Create("FishBoard");
    board->transform()->SetPosition({0, 0, 5});
    board->transform()->SetLocalScale({7.5f, 5.5f, 1});
    SceneBuilders::Sprite(board, "white", kBoardOrder, eng::Color::FromHex("#C49A6C"));
    board->AddComponent<BoardFitsView>();

    eng::GameObject::Create("ScalingSceneManager")->AddComponent<ScalingSceneManager>();

    eng::GameObject* knives = eng::GameObject::Create("KnifeManager");
    auto* knifeManager = knives->AddComponent<KnifeManager>();
    knifeManager->defaultKnife = eng::Resources::Load<Knife>("items/knives/Knife1");
    knifeManager->board = board->GetComponent<eng::SpriteRenderer>();

    eng::GameObject::Create("MouseSpeed")->AddComponent<MouseSpeed>();

    // Taps reach the fish's cut target; the knife under the finger must not take them.
    auto* events = eng::GameObject::Create("EventSystem")->AddComponent<eng::ui::EventSystem>();
    events->eventMask = eng::Physics2D::DefaultRaycastLayers & ~(1 << KnifeLayer());

    if (buildScreen) buildScreen(camera);
}
