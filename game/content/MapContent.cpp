#include "game/content/MapContent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialEffects.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/FishTemplates.h"
#include "game/content/HubScene.h"
#include "game/content/UIContent.h"
#include "game/content/WidgetLayout.h"
#include "game/fishing/ObjectSpawner.h"
#include "game/ui/CSCodeBindMono.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIMapPanel.h"
#include "game/world/CircularTransitionController.h"
#include "game/world/Map.h"
#include "game/world/MapManager.h"

namespace MapContent {

namespace {

using eng::Vec2;
using eng::ui::RectTransform;
using WidgetLayout::Rect;

constexpr eng::Color kDark{0.1f, 0.12f, 0.16f, 1};
constexpr eng::Color kWhite{1, 1, 1, 1};

// As the first sea (game/content/HubScene.cpp): water, sand, edges and lid, fish.
constexpr int kWaterOrder = -20;
constexpr int kSandOrder = -10;
constexpr float kEdge = 1.0f;
constexpr float kSeaDepthPastFloor = 2.0f;
constexpr float kWaterTop = 0.0f;
constexpr float kSky = 7.0f;

void AddSprite(eng::GameObject* go, const char* sprite, int order) {
    auto* renderer = go->AddComponent<eng::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
}

eng::GameObject* SolidBox(const char* name, eng::Transform* parent, eng::Bounds box) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    go->transform()->SetPosition(eng::Vec3(box.center));
    go->AddComponent<eng::BoxCollider2D>()->SetSize(box.size());
    return go;
}

// The second sea, built inactive so that nothing of it wakes, moves or is drawn before it is
// travelled to.
eng::GameObject* BuildSecondSea() {
    using namespace HubScene;
    eng::GameObject* sea = eng::GameObject::Create(kSecondSeaName);
    sea->SetActive(false);
    const float bottom = kSeaFloorY - kSeaDepthPastFloor;
    const float width = kSeaRight - kSeaLeft + 2 * kEdge;

    eng::GameObject* water = eng::GameObject::Create(kWaterName, sea->transform());
    water->transform()->SetPosition({0, (kWaterTop + bottom) * 0.5f, 0});
    water->transform()->SetLocalScale({width / 10.0f, (kWaterTop - bottom) / 10.0f, 1});  // 10 x 10
    AddSprite(water, "sea_water_reef", kWaterOrder);

    eng::GameObject* floor =
        SolidBox(kFloorName, sea->transform(), eng::Bounds::FromMinMax({kSeaLeft - kEdge, bottom}, {kSeaRight + kEdge, kSeaFloorY}));
    eng::GameObject* reef = eng::GameObject::Create("Reef", floor->transform());
    reef->transform()->SetPosition({0, kSeaFloorY - 0.25f, 0});
    reef->transform()->SetLocalScale({width / 12.0f, 1, 1});  // 12 x 1.5, crest about 1 up
    AddSprite(reef, "sea_floor_reef", kSandOrder);

    SolidBox(kLeftWallName, sea->transform(), eng::Bounds::FromMinMax({kSeaLeft - kEdge, bottom}, {kSeaLeft, kWaterTop}));
    SolidBox(kRightWallName, sea->transform(),
             eng::Bounds::FromMinMax({kSeaRight, bottom}, {kSeaRight + kEdge, kWaterTop}));
    SolidBox(kSurfaceName, sea->transform(),
             eng::Bounds::FromMinMax({kSeaLeft - kEdge, kSeaSurfaceY}, {kSeaRight + kEdge, kSeaSurfaceY + kEdge}));

    for (ObjectSpawner* spawner : BuildFishSpawners(sea->transform(), FishWater()))
        if (auto* area = spawner->GetComponent<eng::BoxCollider2D>()) area->SetEnabled(false);
    return sea;
}

// Like the first map's bounds, but not tagged: the rig's own look-up finds the first map's.
eng::BoxCollider2D* BuildSecondCameraBounds() {
    using namespace HubScene;
    eng::GameObject* bounds = eng::GameObject::Create(kSecondCameraBoundsName);
    const float bottom = kSeaFloorY - kSeaDepthPastFloor - kEdge;
    const eng::Bounds box = eng::Bounds::FromMinMax({kSeaLeft - kEdge, bottom}, {kSeaRight + kEdge, kSky});
    bounds->transform()->SetPosition(eng::Vec3(box.center));
    auto* shape = bounds->AddComponent<eng::BoxCollider2D>();
    shape->SetSize(box.size());
    shape->SetIsTrigger(true);
    shape->SetEnabled(false);
    return shape;
}

void BuildMap(const char* name, int id, eng::GameObject* content, eng::Collider2D* bound) {
    auto* map = eng::GameObject::Create(name)->AddComponent<Map>();
    map->id = id;
    map->map = content;
    map->cameraBound = bound;
}

// A black full-screen image, clear (progress 1) from the start; it never takes a tap.
CircularTransitionController* BuildWipe() {
    RectTransform* layer = RectTransform::Create(kWipeLayerName);
    auto* canvas = layer->gameObject()->AddComponent<eng::ui::Canvas>();
    canvas->renderMode = eng::ui::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kWipeSortingOrder;
    layer->gameObject()->AddComponent<eng::ui::CanvasScaler>()->referenceResolution = {540, 960};
    layer->gameObject()->AddComponent<eng::ui::CanvasGroup>()->blocksRaycasts = false;

    RectTransform* cover = WidgetLayout::Stretch("Wipe", layer);
    auto* image = cover->gameObject()->AddComponent<eng::ui::Image>();
    image->sprite = "white";
    image->color = eng::Color::black();
    image->raycastTarget = false;
    image->material = eng::Material(eng::MaterialEffects::kCircleWipe);
    image->material->SetFloat(CircularTransitionController::kProgress, 1);
    eng::DontDestroyOnLoad(layer->gameObject());
    return cover->gameObject()->AddComponent<CircularTransitionController>();
}

eng::ui::Text* AddText(RectTransform* rect, const std::string& text, int fontSize, eng::Color color) {
    auto* label = rect->gameObject()->AddComponent<eng::ui::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->alignment = eng::TextAnchor::MiddleCenter;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

eng::ui::Button* TextButton(const char* name, eng::Transform* parent, const char* sprite, Vec2 position,
                            const char* label) {
    RectTransform* rect = Rect(name, parent, {0.5f, 0}, position, {150, 60});
    rect->gameObject()->AddComponent<eng::ui::Image>()->sprite = sprite;
    auto* button = rect->gameObject()->AddComponent<eng::ui::Button>();
    AddText(Rect("Label", rect, {0.5f, 0.5f}, {0, 0}, {140, 50}), label, 26, kWhite);
    return button;
}

void BuildMapPanel(eng::GameObject* root) {
    UIContent::BuildPanelRoot(root);
    auto* bind = root->GetComponent<CodeBind::CSCodeBindMono>();
    eng::Transform* mask = root->transform()->Find("UIMask");
    auto* maskButton = mask->gameObject()->AddComponent<eng::ui::Button>();
    maskButton->transition = eng::ui::Transition::None;

    RectTransform* window = Rect("Window", root->transform()->Find("Panel"), {0.5f, 0.5f}, {0, 0}, {420, 260});
    window->gameObject()->AddComponent<eng::ui::Image>()->sprite = "shop_panel_bg";
    eng::ui::Text* content = AddText(Rect("ContentText", window, {0.5f, 1}, {0, -85}, {380, 90}), "", 30, kDark);
    eng::ui::Button* yes = TextButton("YesButton", window, "shop_btn_upgrade", {-95, 55}, "是");
    eng::ui::Button* no = TextButton("NoButton", window, "shop_btn_upgrade", {95, 55}, "否");

    bind->m_BindComponents = {maskButton, content, yes, no};
}

}  // namespace

void RegisterMapPanelTemplate() {
    eng::Resources::RegisterTemplate(Ostrelle::UI::UIManager::PanelName<UIMapPanel>(), BuildMapPanel);
}

void BuildMaps() {
    if (!eng::Resources::HasTemplate(Ostrelle::UI::UIManager::PanelName<UIMapPanel>())) RegisterMapPanelTemplate();

    eng::GameObject* firstSea = eng::GameObject::Find(HubScene::kSeaName);
    eng::GameObject* firstBounds = eng::GameObject::Find(HubScene::kCameraBoundsName);
    BuildMap(kFirstMapName, kFirstMapId, firstSea, firstBounds ? firstBounds->GetComponent<eng::Collider2D>() : nullptr);
    BuildMap(kSecondMapName, kSecondMapId, BuildSecondSea(), BuildSecondCameraBounds());

    // Kept from the first hub on: a hub built again travels with the same manager and wipe.
    if (eng::FindObjectOfType<MapManager>()) return;
    CircularTransitionController* wipe = BuildWipe();
    auto* manager = eng::GameObject::Create(kMapManagerName)->AddComponent<MapManager>();
    manager->m_FadeCircularTransitionController = wipe;
}

}  // namespace MapContent
