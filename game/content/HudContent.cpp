#include "game/content/HudContent.h"

#include <string>

#include "engine/core/Engine.h"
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
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/content/BookPanelsContent.h"
#include "game/content/UIContent.h"
#include "game/content/WidgetLayout.h"
#include "game/content/RewardBadge.h"
#include "game/core/SaveSystem.h"
#include "game/fishing/UISpool.h"
#include "game/progression/BtnAddMoney.h"
#include "game/progression/UIShopPanel.h"
#include "game/ui/CSCodeBindMono.h"
#include "game/ui/FishIcon.h"
#include "game/ui/hud/UIFishSelector.h"
#include "game/ui/hud/UIInGameButton.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIProgress.h"
#include "game/core/MutiTouchController.h"
#include "game/world/OnScreenCustomButton.h"

namespace HudContent {

namespace {

using eng::Vec2;
using eng::ui::RectTransform;

// The HUD draws under the panels, which take sorting orders from 0 upwards.
constexpr int kHudSortingOrder = -100;
constexpr float kFishIconSize = 160;  // as UIContent builds the icon

using HeldWakes = eng::WakeSuspension;

using namespace WidgetLayout;

// A picture that holds down the key at controlPath while a finger is on it, exactly as the
// key would: the touch controls of the actions.
OnScreenInput::OnScreenCustomButton* ControlButton(const char* name, eng::Transform* parent, const std::string& sprite,
                                                   Vec2 anchor, Vec2 position, Vec2 size, const char* controlPath) {
    RectTransform* rect = Rect(name, parent, anchor, position, size);
    Picture(rect, sprite);
    auto* button = rect->gameObject()->AddComponent<OnScreenInput::OnScreenCustomButton>();
    button->m_ControlPath = controlPath;
    return button;
}

// The guard that lets go of controls whose finger left the screen unseen. It keeps its object
// across loads, so a hub built again finds the one made before.
void EnsureMultiTouchGuard() {
    if (eng::FindObjectOfType<OnScreenInput::MutiTouchController>()) return;
    eng::GameObject::Create("MutiTouchController")->AddComponent<OnScreenInput::MutiTouchController>();
}

void AddScreenCanvas(eng::GameObject* root, int sortingOrder) {
    auto* canvas = root->AddComponent<eng::ui::Canvas>();
    canvas->renderMode = eng::ui::RenderMode::ScreenSpaceCamera;
    canvas->sortingOrder = sortingOrder;
    if (eng::GameObject* camera = eng::GameObject::Find(UIContent::kUICamera))
        canvas->worldCamera = camera->GetComponent<eng::Camera>();
    root->AddComponent<eng::ui::CanvasScaler>();
}

// Money, unscaled and scaled counts along the top, each on its bar; the coin button beside
// the money.
void BuildCounters(UIInGameButton* hud, eng::Transform* parent) {
    struct Counter {
        const char* name;
        const char* icon;
        float x;
        eng::Ref<eng::ui::Text>* text;
    };
    const Counter counters[] = {
        {"Money", "coin", 150, &hud->moneyText},
        {"UnscaledFish", "fish_carp_icon", 520, &hud->fishText},
        {"ScaledFish", "meat", 780, &hud->scaledText},
    };
    // Light bars: the HUD writes the store counts in black, or red when full.
    for (const Counter& c : counters) {
        RectTransform* box = Rect(c.name, parent, {0, 1}, {c.x, -70}, {240, 90});
        Decoration(box, "hud_label");
        Decoration(Rect("Icon", box, {0, 0.5f}, {48, 0}, {70, 70}), c.icon);
        *c.text = Label(Rect("Text", box, {0, 0.5f}, {155, 0}, {150, 80}), "0", 40);
    }
    // The coin button pays after a rewarded advertisement; it stays on while fishing.
    eng::ui::Button* addMoney = PictureButton("BtnAddMoney", parent, "hud_btn_add_money", {0, 1}, {320, -70}, {84, 84});
    addMoney->gameObject()->AddComponent<BtnAddMoney>();
    RewardBadge::Add(addMoney->transform());

    // Under the money while progress is not being saved; the HUD shows and hides it.
    RectTransform* mark = Rect(kCannotSaveMark, parent, {0, 1}, {150, -128}, {240, 36});
    Decoration(mark, "hud_label");
    Label(Rect("Text", mark, {0.5f, 0.5f}, {0, 0}, {230, 32}), SaveSystem::kCannotSaveText, 24, eng::TextAnchor::MiddleCenter,
          eng::Color{0.8f, 0, 0, 1});
    mark->gameObject()->SetActive(false);
    hud->cannotSaveMark = mark->gameObject();
}

// The skin, handbook and travel buttons in the upper centre; the shop in the lower centre.
void BuildPanelButtons(UIInGameButton* hud, eng::Transform* topCenter, eng::Transform* downCenter) {
    hud->skinPanelButton = PictureButton("SkinPanelButton", topCenter, "hud_btn_skin", {0.5f, 0.5f}, {-180, 0}, {150, 150});
    hud->m_HandBookButton = PictureButton("HandBookButton", topCenter, "hud_btn_handbook", {0.5f, 0.5f}, {0, 0}, {150, 150});
    hud->m_MapBtnButton = PictureButton("MapButton", topCenter, "hud_btn_map", {0.5f, 0.5f}, {180, 0}, {150, 150});
    hud->shopButton = PictureButton("ShopButton", downCenter, "hud_btn_shop", {0.5f, 0.5f}, {0, 0}, {190, 190});
}

void BuildSpool(UIInGameButton* hud, eng::Transform* root) {
    RectTransform* spool = Rect(kSpool, root, {0.5f, 1}, {0, -230}, {760, 120});
    Decoration(Rect("Reel", spool, {0, 0.5f}, {60, 0}, {110, 110}), "hud_spool");
    RectTransform* row = Rect(kSpoolSegmentRow, spool, {0, 0.5f}, {130, 0}, {620, 60}, {0, 0.5f});
    WidgetLayout::Row(row, 6, eng::TextAnchor::MiddleLeft);
    // The segment the spool copies: a filled image, full when made.
    RectTransform* segment = Rect(kSpoolSegmentTemplate, spool, {0, 0.5f}, {0, 0}, {56, 40});
    auto* image = Picture(segment, "hud_spool_segment");
    image->type = eng::ui::ImageType::Filled;
    image->preserveAspect = false;
    image->raycastTarget = false;
    segment->gameObject()->SetActive(false);
    auto* gauge = spool->gameObject()->AddComponent<UISpool>();
    gauge->segmentTemplate = segment->gameObject();
    gauge->segmentRow = row;
    hud->m_UISpoolGameObject = spool->gameObject();
}

// The strip is anchored at the left edge with its left side at startPosx: folded, only the
// fold tab at its right end shows; each step out reveals one icon slot, the icons sitting in a
// row that ends at the tab.
void BuildFishSelector(UIInGameButton* hud, eng::Transform* root) {
    RectTransform* selectorRect = Stretch(kFishSelector, root);
    eng::GameObject* selectorObject = selectorRect->gameObject();
    auto* selector = selectorObject->AddComponent<UIFishSelector>();

    const float hidden = -selector->startPosx;  // 368
    const float tab = selector->freeSpace;      // 80
    const float row = selector->iconWidth * static_cast<float>(selector->maxDisplayCount);
    RectTransform* strip = Rect("Strip", selectorRect, {0, 0.5f}, {selector->startPosx, 120}, {hidden + tab, 200},
                                {0, 0.5f});
    RectTransform* content = Rect("Content", strip, {1, 0.5f}, {-tab, 0}, {row, 200}, {1, 0.5f});
    WidgetLayout::Row(content, selector->iconWidth - kFishIconSize, eng::TextAnchor::MiddleRight);
    selector->m_FoldButton = PictureButton("FoldButton", strip, "hud_btn_fold", {1, 0.5f}, {-tab / 2, 0}, {tab, 200});
    selector->m_SelectorRectTransform = strip;
    selector->m_ContentRectTransform = content;
    // The unscaled fish the strip lists have no value yet: the icon shows none.
    FishIcon* icon = UIContent::BuildFishIcon(selectorRect, kFishIconTemplate, false);
    icon->gameObject()->SetActive(false);
    selector->m_FishIconPrefabGameObject = icon->gameObject();
    hud->m_UIFishSelectorGameObject = selectorObject;
}

}  // namespace

UIInGameButton* BuildHud() {
    // The shop button opens the shop panel, which the panel manager builds from its template.
    if (!eng::Resources::HasTemplate(Ostrelle::UI::UIManager::PanelName<UIShopPanel>())) RegisterShopPanelTemplate();
    BookPanelsContent::RegisterBookPanelTemplates();  // the handbook and skin buttons' panels
    HeldWakes held;
    eng::ui::RectTransform* rootRect = eng::ui::RectTransform::Create(kHudName);
    eng::GameObject* root = rootRect->gameObject();
    AddScreenCanvas(root, kHudSortingOrder);
    auto* hud = root->AddComponent<UIInGameButton>();

    RectTransform* topBar = Stretch("TopBar", rootRect);
    BuildCounters(hud, topBar);
    hud->exitButton = PictureButton("ExitButton", topBar, "hud_btn_exit", {1, 1}, {-80, -70}, {110, 110});
    hud->exitButton->onClick.AddPersistentListener(hud, &UIInGameButton::OnExitButtonPress);

    RectTransform* topCenter = Rect("Top_Center", rootRect, {0.5f, 1}, {0, -230}, {760, 170});
    RectTransform* downCenter = Rect("Down_Center", rootRect, {0.5f, 0}, {0, 150}, {220, 220});
    hud->m_Top_CenterGameObject = topCenter->gameObject();
    hud->m_Down_CenterGameObject = downCenter->gameObject();
    BuildPanelButtons(hud, topCenter, downCenter);

    // Every button action has its button, pressing the action's key: walking and steering on
    // the left, always there; interact on the right at a station; the hook's speed and the
    // pull home while fishing.
    EnsureMultiTouchGuard();
    ControlButton(kMoveLeftButton, rootRect, "hud_move_left", {0, 0}, {130, 330}, {190, 190}, "<Keyboard>/a");
    ControlButton(kMoveRightButton, rootRect, "hud_move_right", {0, 0}, {340, 330}, {190, 190}, "<Keyboard>/d");
    OnScreenInput::OnScreenCustomButton* interact = ControlButton(
        kInteractButton, rootRect, UIInGameButton::kFishingSprite, {1, 0}, {-170, 330}, {240, 240}, "<Keyboard>/space");
    hud->m_InteractBtnGameObject = interact->gameObject();
    hud->m_InteractBtnImage = interact->GetComponent<eng::ui::Image>();

    RectTransform* speed = Rect("SpeedInput", rootRect, {1, 0}, {-150, 400}, {200, 440});
    ControlButton("SpeedUp", speed, "hud_speed_up", {0.5f, 1}, {0, -100}, {180, 180}, "<Keyboard>/w");
    ControlButton("SpeedDown", speed, "hud_speed_down", {0.5f, 0}, {0, 100}, {180, 180}, "<Keyboard>/s");
    ControlButton(kStopFishingButton, speed, "hud_stop_fishing", {0.5f, 0}, {-220, 100}, {180, 180}, "<Keyboard>/r");
    speed->gameObject()->SetActive(false);
    hud->m_SpeedInputGameObject = speed->gameObject();

    BuildSpool(hud, rootRect);

    RectTransform* hint = Rect("Instructions", rootRect, {0.5f, 1}, {0, -380}, {760, 100});
    Decoration(hint, "hud_label");
    Label(Rect("Text", hint, {0.5f, 0.5f}, {0, 0}, {720, 90}), "左右移动鱼钩，碰到鱼就能钓上来", 36);
    hud->instructions = hint->gameObject();

    BuildFishSelector(hud, rootRect);
    return hud;
}

namespace {

// The panels sit on the panel root, which spans the frame in pixels: the window is laid out
// for the 540 x 960 frame of the desktop build.

// Entry 7: the row of five pip slots, each with its pip.
UIProgress* BuildPips(eng::Transform* parent) {
    RectTransform* row = Rect("UpgradUIProgress", parent, {0.5f, 1}, {0, -348}, {250, 44});
    auto* progress = row->gameObject()->AddComponent<UIProgress>();
    for (int i = 0; i < 5; ++i) {
        const std::string name = "Pip" + std::to_string(i);
        RectTransform* slot = Rect(name.c_str(), row, {0, 0.5f}, {25 + 50.0f * i, 0}, {40, 40});
        Decoration(slot, "shop_pip_slot");
        RectTransform* pip = Rect("Pip", slot, {0.5f, 0.5f}, {0, 0}, {40, 40});
        Decoration(pip, "shop_pip");
        pip->gameObject()->SetActive(false);
        progress->gameObjects.emplace_back(pip->gameObject());
    }
    return progress;
}

eng::ui::Toggle* BuildTab(const char* name, const char* label, eng::Transform* parent, float x,
                          eng::ui::ToggleGroup* group) {
    RectTransform* rect = Rect(name, parent, {0.5f, 0.5f}, {x, 0}, {100, 50});
    auto* toggle = rect->gameObject()->AddComponent<eng::ui::Toggle>();
    toggle->targetGraphic = Picture(rect, "shop_tab");
    auto* onImage = Picture(Stretch("On", rect), "shop_tab_on");
    onImage->raycastTarget = false;
    toggle->graphic = onImage;
    Label(Rect("Label", rect, {0.5f, 0.5f}, {0, 0}, {95, 45}), label, 20);
    toggle->SetGroup(group);
    return toggle;
}

void BuildShopPanel(eng::GameObject* root) {
    const UIContent::PanelWindow skeleton = UIContent::BuildPanelWindow(root, {450, 600});
    RectTransform* window = skeleton.window;

    RectTransform* tabs = Rect("Tabs", window, {0.5f, 1}, {0, -55}, {430, 50});
    auto* group = tabs->gameObject()->AddComponent<eng::ui::ToggleGroup>();
    eng::ui::Toggle* ship = BuildTab("ShipToggle", "渔船", tabs, -158, group);
    eng::ui::Toggle* knife = BuildTab("KinfeToggle", "刀", tabs, -53, group);
    eng::ui::Toggle* rod = BuildTab("RodToggle", "鱼竿", tabs, 53, group);
    eng::ui::Toggle* hook = BuildTab("HookToggle", "鱼钩", tabs, 158, group);
    ship->SetIsOnWithoutNotify(true);

    Decoration(Rect("ItemFrame", window, {0.5f, 1}, {0, -195}, {180, 180}), "shop_item_frame");
    eng::ui::Image* display = Picture(Rect("DisplayImage", window, {0.5f, 1}, {0, -195}, {150, 150}), "");
    display->preserveAspect = true;
    display->raycastTarget = false;
    eng::ui::Text* name = Label(Rect("ItemNameText", window, {0.5f, 1}, {0, -305}, {400, 36}), "", 26);
    UIProgress* pips = BuildPips(window);
    eng::ui::Text* desc = Label(Rect("DescText", window, {0.5f, 1}, {0, -415}, {400, 80}), "", 18);

    RectTransform* moneyBox = Rect("Money", window, {0, 0}, {115, 125}, {180, 45});
    Decoration(Rect("Coin", moneyBox, {0, 0.5f}, {22, 0}, {34, 34}), "coin");
    eng::ui::Text* money =
        Label(Rect("TotalMoneyText", moneyBox, {0, 0.5f}, {112, 0}, {130, 40}), "0", 22, eng::TextAnchor::MiddleLeft);
    eng::ui::Text* cost =
        Label(Rect("CostText", window, {1, 0}, {-115, 125}, {180, 40}), "", 22, eng::TextAnchor::MiddleRight);

    eng::ui::Button* upgrade = PictureButton("UpgradeButton", window, "shop_btn_upgrade", {0.5f, 0}, {0, 55}, {180, 60});
    WidgetLayout::Caption(upgrade, "升级", 26, {170, 50});
    eng::ui::Button* close = UIContent::BuildCloseButton(window, 10);

    CodeBind::RecordEntries(*skeleton.bind, UIShopPanelEntries{
        .UIMaskButton = skeleton.maskButton,
        .ShipToggle = ship,
        .KinfeToggle = knife,
        .RodToggle = rod,
        .HookToggle = hook,
        .ItemNameText = name,
        .DisplayImage = display,
        .UpgradUIProgress = pips,
        .TotalMoneyText = money,
        .DescText = desc,
        .CostText = cost,
        .UpgradeButton = upgrade,
        .CloseButton = close,
    });
}

}  // namespace

void RegisterShopPanelTemplate() {
    eng::Resources::RegisterTemplate(Ostrelle::UI::UIManager::PanelName<UIShopPanel>(), BuildShopPanel);
}

}  // namespace HudContent
