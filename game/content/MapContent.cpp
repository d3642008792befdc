/*
 * Pairs each sea object with its camera bounds in a Map, and sets up the dialog, manager and wipe
 * for travelling between them. BuildMaps looks the first sea and its bounds up by name, so both
 * must already stand, while the second pair is built on the spot. The Map objects are made on
 * every call, but the manager and its wipe only when no MapManager is found. The dialog is
 * registered as a builder function, which lays out and binds its widgets when given a root.
 */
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
#include "game/world/CircularTransitionController.h"
#include "game/world/Map.h"
#include "game/world/MapManager.h"
#include "game/world/UIMapPanel.h"

namespace MapContent {

namespace {

using eng::Vec2;
using eng::ui::RectTransform;
using WidgetLayout::Rect;

// The second sea, built inactive so that nothing of it wakes, moves or is drawn before it is
// travelled to; its bounds are not tagged, so the rig's own look-up finds the first map's.
eng::GameObject* BuildSecondSea() {
    return HubScene::BuildSea(kSecondSeaName, "sea_water_reef", "sea_floor_reef", false);
}

eng::Collider2D* BuildSecondCameraBounds() {
    return HubScene::BuildCameraBounds(kSecondCameraBoundsName)->GetComponent<eng::BoxCollider2D>();
}

// Stores content and bound as given, so a sea or bounds that was not found ends up as a null
// field.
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
    // The image needs a material of its own before the next line can set the wipe's progress on
    // it.
    image->material = eng::Material(eng::MaterialEffects::kCircleWipe);
    image->material->SetFloat(CircularTransitionController::kProgress, 1);
    // Keeping the layer keeps the cover under it too, so the controller returned below outlives
    // the scene along with its canvas.
    eng::DontDestroyOnLoad(layer->gameObject());
    return cover->gameObject()->AddComponent<CircularTransitionController>();
}

// Position is measured from the middle of the parent's bottom edge: {-95, 55} is 95 left of centre
// and 55 up.
eng::ui::Button* TextButton(const char* name, eng::Transform* parent, const char* sprite, Vec2 position,
                            const char* label) {
    eng::ui::Button* button = WidgetLayout::PictureButton(name, parent, sprite, {0.5f, 0}, position, {150, 60});
    WidgetLayout::Caption(button, label, 26, {140, 50});
    return button;
}

void BuildMapPanel(eng::GameObject* root) {
    const UIContent::PanelWindow skeleton = UIContent::BuildPanelWindow(root, {420, 260});
    RectTransform* window = skeleton.window;
    eng::ui::Text* content = WidgetLayout::Label(Rect("ContentText", window, {0.5f, 1}, {0, -85}, {380, 90}), "", 30);
    // The centres lie 190 apart and each button is 150 wide, which leaves a gap of 40 between
    // them.
    eng::ui::Button* yes = TextButton("YesButton", window, "shop_btn_upgrade", {-95, 55}, "是");
    eng::ui::Button* no = TextButton("NoButton", window, "dialog_btn_no", {95, 55}, "否");

    // Designated initialisers must follow the order in which UIMapPanelEntries declares its
    // fields, so reordering either side means reordering both.
    CodeBind::RecordEntries(*skeleton.bind, UIMapPanelEntries{
        .UIMaskButton = skeleton.maskButton,
        .contentText = content,
        .YesButton = yes,
        .NoButton = no,
    });
}

}  // namespace

void RegisterMapPanelTemplate() {
    // The key comes from the same PanelName call that BuildMaps checks, so the two cannot drift
    // apart.
    eng::Resources::RegisterTemplate(Ostrelle::UI::UIManager::PanelName<UIMapPanel>(), BuildMapPanel);
}

void BuildMaps() {
    if (!eng::Resources::HasTemplate(Ostrelle::UI::UIManager::PanelName<UIMapPanel>())) RegisterMapPanelTemplate();

    eng::GameObject* firstSea = eng::GameObject::Find(HubScene::kSeaName);
    eng::GameObject* firstBounds = eng::GameObject::Find(HubScene::kCameraBoundsName);
    BuildMap(kFirstMapName, kFirstMapId, firstSea, firstBounds ? firstBounds->GetComponent<eng::Collider2D>() : nullptr);
    // C++ does not fix which of the two builder arguments runs first, so neither may depend on the
    // other's objects.
    BuildMap(kSecondMapName, kSecondMapId, BuildSecondSea(), BuildSecondCameraBounds());

    // Kept from the first hub on: a hub built again travels with the same manager and wipe.
    if (eng::FindObjectOfType<MapManager>()) return;
    CircularTransitionController* wipe = BuildWipe();
    auto* manager = eng::GameObject::Create(kMapManagerName)->AddComponent<MapManager>();
    manager->m_FadeCircularTransitionController = wipe;
}

}  // namespace MapContent
