/*
 * Creates the shared interface objects and the parts that panels and small widgets are made of.
 * BuildUIRoot and BuildNotificationLayer make scene objects: the camera and canvas for panels, and
 * the toast layer that outlives scene changes. The panel builders stack on one another:
 * BuildTitledPanelWindow calls BuildPanelWindow, which calls BuildPanelRoot, and each adds to what
 * the one before it made. The widget builders return a component whose references are already
 * filled in. MakeFishIcon serves both the direct builder and the registered template, so both give
 * the same icon.
 */
#include "game/content/UIContent.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/WidgetLayout.h"
#include "game/ui/CSCodeBindMono.h"
#include "game/ui/DialogNode.h"
#include "game/ui/FishIcon.h"
#include "game/ui/UIBase.h"
#include "game/ui/UILoader.h"
#include "game/ui/UINotifacation.h"
#include "game/ui/UIProgress.h"
#include "game/ui/UIRarity.h"

namespace UIContent {

namespace {
using WidgetLayout::Stretch;

// A centred grey text on its own rectangle.
eng::ui::Text* Label(const char* name, eng::Transform* parent, eng::Vec2 pos, eng::Vec2 size, int fontSize) {
    // Dark grey for text on light panels; the toast line overrides it with white because its
    // backdrop is dark.
    constexpr eng::Color kGrey{0.196f, 0.196f, 0.196f, 1};
    return WidgetLayout::Label(WidgetLayout::Rect(name, parent, {0.5f, 0.5f}, pos, size), "", fontSize,
                               eng::TextAnchor::MiddleCenter, kGrey);
}

// Panels and toasts are laid out for the 540 x 960 desktop window; other frames (fullscreen,
// a resized window, a phone) scale them by the frame's width.
void AddDesktopScaler(eng::GameObject* canvasObject) {
    canvasObject->AddComponent<eng::ui::CanvasScaler>()->referenceResolution = {540, 960};
}
}  // namespace

eng::GameObject* BuildUIRoot() {
    eng::GameObject* cameraObject = eng::GameObject::Create(kUICamera);
    auto* camera = cameraObject->AddComponent<eng::Camera>();
    camera->depth = 10;  // over the world camera
    eng::ui::RectTransform* root = eng::ui::RectTransform::Create(kUIRoot);
    // Spans the frame, so a panel stretched over the root covers the screen; each panel's own
    // canvas sorts inside it.
    auto* canvas = root->gameObject()->AddComponent<eng::ui::Canvas>();
    canvas->renderMode = eng::ui::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    AddDesktopScaler(root->gameObject());
    // Last, so that on an object built outside a scene load the camera already exists when it wakes.
    root->gameObject()->AddComponent<Ostrelle::UI::UILoader>();
    return root->gameObject();
}

UINotifacation* BuildNotificationLayer() {
    // The layer survives scene changes, so without this lookup each scene that builds its
    // interface would add another toast. An object of that name without the component does not
    // count, and a new layer is built.
    if (eng::GameObject* existing = eng::GameObject::Find(kNotificationLayer))
        if (auto* toast = existing->GetComponent<UINotifacation>()) return toast;

    eng::ui::RectTransform* layer = eng::ui::RectTransform::Create(kNotificationLayer);
    auto* canvas = layer->gameObject()->AddComponent<eng::ui::Canvas>();
    canvas->renderMode = eng::ui::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kNotificationSortingOrder;
    AddDesktopScaler(layer->gameObject());
    // A toast never takes a tap meant for what lies under it.
    layer->gameObject()->AddComponent<eng::ui::CanvasGroup>()->blocksRaycasts = false;

    // The line appears a little below the middle of the screen and rises from there.
    eng::ui::RectTransform* spawn = eng::ui::RectTransform::Create(kNotificationSpawn, layer);
    // Anchored to both sides at half height: a width delta of 0 means the full width of the layer,
    // while 80 is the actual height.
    spawn->SetAnchors({0, 0.5f}, {1, 0.5f});
    spawn->SetSizeDelta({0, 80});
    spawn->SetAnchoredPosition({0, -120});

    // The line template, parked inactive beside the spawn area.
    eng::ui::RectTransform* line = eng::ui::RectTransform::Create(kNotificationLine, layer);
    line->SetSizeDelta({420, 64});
    auto* backdrop = line->gameObject()->AddComponent<eng::ui::Image>();
    backdrop->sprite = "white";
    backdrop->color = {0, 0, 0, 0.6f};
    backdrop->raycastTarget = false;
    eng::ui::Text* text = Label("Text", line, {0, 0}, {400, 56}, 30);
    text->color = eng::Color::white();
    line->gameObject()->AddComponent<DialogNode>()->Text = text;
    // Kept inactive because it is only the model for copies; the lines shown are made from it.
    line->gameObject()->SetActive(false);

    auto* toast = layer->gameObject()->AddComponent<UINotifacation>();
    toast->m_SpawnRectTransform = spawn;
    toast->m_DialogPrefabGameObject = line->gameObject();
    // Applied to the layer, so the spawn area and the line template beneath it are kept along with
    // the toast.
    eng::DontDestroyOnLoad(layer->gameObject());
    return toast;
}

// Accepts an object with or without a layout rectangle and stretches it over its parent. The names
// of the two children are a contract: BuildPanelWindow finds them again by UIBase::kMaskName and
// UIBase::kPanelName.
eng::ui::RectTransform* BuildPanelRoot(eng::GameObject* root) {
    auto* rect = root->GetComponent<eng::ui::RectTransform>();
    if (!rect) rect = root->AddComponent<eng::ui::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    auto* canvas = root->AddComponent<eng::ui::Canvas>();
    canvas->renderMode = eng::ui::RenderMode::ScreenSpaceCamera;
    // Lets the panel sort by its own order although its canvas is nested in the root's canvas.
    canvas->overrideSorting = true;
    root->AddComponent<eng::ui::CanvasGroup>();
    root->AddComponent<CodeBind::CSCodeBindMono>();

    // Created before the panel, so the dimmed backdrop lies behind the panel's widgets.
    eng::ui::RectTransform* mask = Stretch(Ostrelle::UI::UIBase::kMaskName, rect);
    mask->gameObject()->AddComponent<eng::ui::CanvasGroup>();
    WidgetLayout::Picture(mask, "white", {0, 0, 0, 0.5f});
    Stretch(Ostrelle::UI::UIBase::kPanelName, rect);
    return rect;
}

// Adds the window to a fresh panel root and collects the pieces a template builder needs. Both
// Find calls rely on BuildPanelRoot having just made those children, so their results are used
// unchecked. No listener is attached to the mask button, and closeButton stays null.
PanelWindow BuildPanelWindow(eng::GameObject* root, eng::Vec2 size) {
    PanelWindow out;
    eng::ui::RectTransform* rect = BuildPanelRoot(root);
    out.bind = root->GetComponent<CodeBind::CSCodeBindMono>();
    eng::Transform* mask = rect->Find(Ostrelle::UI::UIBase::kMaskName);
    out.maskButton = mask->gameObject()->AddComponent<eng::ui::Button>();
    // The backdrop fills the screen, so the usual tint on hover or press would make the whole
    // screen flicker.
    out.maskButton->transition = eng::ui::Transition::None;
    out.panel = rect->Find(Ostrelle::UI::UIBase::kPanelName);
    out.window = WidgetLayout::Rect("Window", out.panel, {0.5f, 0.5f}, {0, 0}, size);
    WidgetLayout::Picture(out.window, "shop_panel_bg");
    return out;
}

// The inset is given as a positive distance and negated here, so 12 becomes an offset of {-12,
// -12}, left and down from the corner.
eng::ui::Button* BuildCloseButton(eng::Transform* window, float inset) {
    return WidgetLayout::PictureButton("CloseButton", window, "shop_btn_close", {1, 1}, {-inset, -inset}, {56, 56});
}

PanelWindow BuildTitledPanelWindow(eng::GameObject* root, eng::Vec2 size, const std::string& title) {
    PanelWindow out = BuildPanelWindow(root, size);
    WidgetLayout::Label(WidgetLayout::Rect("Title", out.window, {0.5f, 1}, {0, -42}, {300, 44}), title, 32);
    out.closeButton = BuildCloseButton(out.window, 12);
    return out;
}

UIProgress* BuildProgressRow(eng::Transform* parent, const std::string& name, int pips, const std::string& pipSprite) {
    constexpr float kPip = 28, kGap = 8;
    eng::ui::RectTransform* row = eng::ui::RectTransform::Create(name, parent);
    // Three pips give 3 x 28 + 2 x 8 = 100. With none, the condition keeps the width at 0 where
    // the formula would give -8.
    row->SetSizeDelta({pips * kPip + (pips > 0 ? (pips - 1) * kGap : 0), kPip});
    WidgetLayout::Row(row, kGap, eng::TextAnchor::MiddleLeft);
    auto* progress = row->gameObject()->AddComponent<UIProgress>();
    for (int i = 0; i < pips; ++i) {
        eng::ui::RectTransform* pip = eng::ui::RectTransform::Create("Pip" + std::to_string(i), row);
        pip->SetSizeDelta({kPip, kPip});
        WidgetLayout::Decoration(pip, pipSprite);
        // Stored in the order of creation, so index 0 is the leftmost pip.
        progress->gameObjects.emplace_back(pip->gameObject());
    }
    return progress;
}

UIRarity* BuildRarityRow(eng::Transform* parent, const std::string& name, const std::string& star,
                         const std::string& starLocked) {
    constexpr float kStar = 32, kGap = 4;
    eng::ui::RectTransform* row = eng::ui::RectTransform::Create(name, parent);
    // Sized for five stars: 5 x 32 + 4 x 4 = 176. The star count is not passed in, so a longer
    // rating would need a wider row.
    row->SetSizeDelta({5 * kStar + 4 * kGap, kStar});
    auto* rarity = row->gameObject()->AddComponent<UIRarity>();

    eng::ui::RectTransform* node = Stretch("Node", row);
    WidgetLayout::Row(node, kGap, eng::TextAnchor::MiddleCenter);

    // The template hangs under the row and not under Node, so the layout group on Node never makes
    // room for it.
    eng::ui::RectTransform* prefab = eng::ui::RectTransform::Create("Star", row);
    prefab->SetSizeDelta({kStar, kStar});
    WidgetLayout::Decoration(prefab, star);
    prefab->gameObject()->SetActive(false);

    rarity->Prefab = prefab->gameObject();
    rarity->Node = node;
    rarity->Star = star;
    rarity->StarLocked = starLocked;
    return rarity;
}

namespace {
// Turns an existing object into a fish icon. It adds the layout rectangle without looking for one,
// so the object must not have one yet; BuildPanelRoot, by contrast, reuses what it finds.
FishIcon* MakeFishIcon(eng::GameObject* object, bool withValue) {
    // At that spacing, icons 160 wide have 20 between them.
    constexpr float kSize = 160;  // the selector places icons 180 apart
    auto* root = object->AddComponent<eng::ui::RectTransform>();
    root->SetSizeDelta({kSize, kSize});
    auto* frame = root->gameObject()->AddComponent<eng::ui::Image>();
    frame->sprite = "white";
    frame->color = {1, 1, 1, 0.35f};
    auto* icon = root->gameObject()->AddComponent<FishIcon>();
    icon->button = root->gameObject()->AddComponent<eng::ui::Button>();

    // The title: a bright band over the top edge while the icon is the chosen one.
    eng::ui::RectTransform* title = eng::ui::RectTransform::Create("Title", root);
    // Tied to both ends of the top edge, so the band is as wide as the icon and only its height of
    // 10 is fixed.
    title->SetAnchors({0, 1}, {1, 1});
    title->SetSizeDelta({0, 10});
    title->SetAnchoredPosition({0, -5});
    auto* band = title->gameObject()->AddComponent<eng::ui::Image>();
    band->sprite = "white";
    band->color = {1, 0.85f, 0.2f, 1};
    // Band and picture let taps through, so they reach the button on the root.
    band->raycastTarget = false;
    title->gameObject()->SetActive(false);
    icon->Title = title->gameObject();

    eng::ui::RectTransform* picture = eng::ui::RectTransform::Create("Display", root);
    picture->SetSizeDelta({kSize - 30, kSize - 60});
    picture->SetAnchoredPosition({0, 18});
    auto* display = picture->gameObject()->AddComponent<eng::ui::Image>();
    display->preserveAspect = true;
    display->raycastTarget = false;
    icon->displayImage = display;

    icon->fishName = Label("FishName", root, {0, -38}, {kSize, 26}, 20);
    // Placed 26 below the name, which is the height of the name's line, so the two do not overlap.
    // Without a value the field valueText is left unset.
    if (withValue) icon->valueText = Label("Value", root, {0, -64}, {kSize, 24}, 18);
    return icon;
}
}  // namespace

FishIcon* BuildFishIcon(eng::Transform* parent, const std::string& name, bool withValue) {
    return MakeFishIcon(eng::GameObject::Create(name, parent), withValue);
}

void RegisterWidgetTemplates() {
    // The callback receives an object that already exists and fills it in place, which is why it
    // uses MakeFishIcon; BuildFishIcon would create a second object. Nothing is built until the
    // template is requested, so registration has to come before the first load by that name.
    eng::Resources::RegisterTemplate(kFishIconTemplate, [](eng::GameObject* root) {
        MakeFishIcon(root, true);
    });
}

}  // namespace UIContent
