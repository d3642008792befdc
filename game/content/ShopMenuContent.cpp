/*
 * Puts the hub's upgrade window together in code and hands its parts to a ShopMenu component.
 * BuildShopMenu makes an inactive root with its canvas, adds the ShopMenu, then builds the balance
 * line, the exit button and three upgrade rows beneath it. BuildRow lays out one row, stores the
 * widgets in the menu's fields through the pointers in RowWidgets and binds the buy button to the
 * handler it is given. The menu component has to exist before the rows, since those pointers and
 * the button listeners refer to it.
 */
#include "game/content/ShopMenuContent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/UIContent.h"
#include "game/content/WidgetLayout.h"
#include "game/progression/ShopMenu.h"
#include "game/ui/hud/UIInGameButton.h"

namespace ShopMenuContent {

namespace {

using eng::Vec2;
using eng::ui::RectTransform;
using namespace WidgetLayout;

// Over the HUD (-100), under the panels (0 and up).
constexpr int kMenuSortingOrder = -50;

// Addresses of the ShopMenu fields that one row fills, so the same builder serves the knife, the
// rod and the hook. Callers fill it by position: title and cost have the same type, so swapping
// those two would still compile and put the name where the price belongs.
struct RowWidgets {
    eng::Ref<eng::ui::Text>* title;
    eng::Ref<eng::ui::Text>* cost;
    eng::Ref<eng::ui::Image>* image;
    eng::Ref<eng::ui::Slider>* progressBar;
    eng::Ref<eng::ui::Button>* button;
};

// One row: picture on the left, name and progress bar in the middle, price and buy button on
// the right.
void BuildRow(ShopMenu* menu, const char* name, const char* buttonName, eng::Transform* window, float y,
              const RowWidgets& row, void (ShopMenu::*onBuy)()) {
    RectTransform* box = Rect(name, window, {0.5f, 1}, {0, y}, {900, 260});
    Decoration(box, "hud_label");

    Decoration(Rect("Frame", box, {0, 0.5f}, {130, 0}, {200, 200}), "shop_item_frame");
    // Starts without a sprite name; preserveAspect keeps a picture of another shape undistorted
    // inside the 170 square.
    eng::ui::Image* picture = Picture(Rect("Image", box, {0, 0.5f}, {130, 0}, {170, 170}), "");
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    *row.image = picture;

    *row.title = Label(Rect("Title", box, {0, 0.5f}, {420, 50}, {340, 70}), "", 40, eng::TextAnchor::MiddleLeft);
    RectTransform* bar = Rect("Progress", box, {0, 0.5f}, {420, -45}, {340, 36});
    Decoration(Stretch("Background", bar), "", {0.2f, 0.2f, 0.25f, 1});
    RectTransform* fill = Stretch("Fill", bar);
    Decoration(fill, "", {0.96f, 0.69f, 0.25f, 1});
    // With interactable off the slider only displays progress and the player cannot drag it.
    auto* slider = bar->gameObject()->AddComponent<eng::ui::Slider>();
    slider->fillRect = fill;
    slider->interactable = false;
    *row.progressBar = slider;

    *row.cost = Label(Rect("Cost", box, {1, 0.5f}, {-170, 60}, {260, 60}), "", 36, eng::TextAnchor::MiddleCenter);
    eng::ui::Button* buy = PictureButton(buttonName, box, "shop_btn_upgrade", {1, 0.5f}, {-170, -40}, {240, 90});
    WidgetLayout::Caption(buy, "购买", 36, {220, 80});
    buy->onClick.AddPersistentListener(menu, onBuy);
    *row.button = buy;
}

}  // namespace

ShopMenu* BuildShopMenu(UIInGameButton* hud) {
    RectTransform* rootRect = RectTransform::Create(kShopMenuName);
    eng::GameObject* root = rootRect->gameObject();
    // Switched off before any component is added, so the menu is put together entirely on an
    // inactive object.
    root->SetActive(false);
    auto* canvas = root->AddComponent<eng::ui::Canvas>();
    canvas->renderMode = eng::ui::RenderMode::ScreenSpaceCamera;
    canvas->sortingOrder = kMenuSortingOrder;
    // If the scene has no UI camera yet, worldCamera stays unset, so the camera has to be built
    // before the menu.
    if (eng::GameObject* camera = eng::GameObject::Find(UIContent::kUICamera))
        canvas->worldCamera = camera->GetComponent<eng::Camera>();
    root->AddComponent<eng::ui::CanvasScaler>();
    auto* menu = root->AddComponent<ShopMenu>();

    Picture(Stretch("Backdrop", rootRect), "", {0, 0, 0, 0.45f});  // takes the taps behind the window
    RectTransform* window = Rect("Window", rootRect, {0.5f, 0.5f}, {0, 0}, {960, 1200});
    Picture(window, "shop_panel_bg");

    RectTransform* money = Rect("Balance", window, {0.5f, 1}, {0, -90}, {400, 80});
    Decoration(Rect("Coin", money, {0, 0.5f}, {40, 0}, {64, 64}), "coin");
    menu->BalanceText =
        Label(Rect("BalanceText", money, {0, 0.5f}, {230, 0}, {300, 70}), "", 44, eng::TextAnchor::MiddleLeft);

    menu->exitButton = PictureButton(kExitButton, window, "shop_btn_close", {1, 1}, {-30, -30}, {110, 110});
    menu->exitButton->onClick.AddPersistentListener(menu, &ShopMenu::OnExitButtonPressed);

    // Rows are 260 high and 290 apart (-300, -590, -880), which leaves a gap of 30 between
    // neighbours.
    BuildRow(menu, "KnifeRow", kKnifeUpgradeButton, window, -300,
             {&menu->knifeUpgradeTitleText, &menu->knifeUpgradeCostText, &menu->knifeUpgradeImage,
              &menu->knifeUpgradeProgressBar, &menu->knifeUpgradeButton},
             &ShopMenu::OnKnifeUpgradeButtonPressed);
    BuildRow(menu, "RodRow", kRodUpgradeButton, window, -590,
             {&menu->rodUpgradeTitleText, &menu->rodUpgradeCostText, &menu->rodUpgradeImage,
              &menu->rodUpgradeProgressBar, &menu->rodUpgradeButton},
             &ShopMenu::OnRodUpgradeButtonPressed);
    BuildRow(menu, "HookRow", kHookUpgradeButton, window, -880,
             {&menu->hookUpgradeTitleText, &menu->hookUpgradeCostText, &menu->hookUpgradeImage,
              &menu->hookUpgradeProgressBar, &menu->hookUpgradeButton},
             &ShopMenu::OnHookUpgradeButtonPressed);

    menu->uiInGameButton = hud;
    // A null hud is accepted: the menu is then built without a link in either direction.
    if (hud) hud->shopMenu = menu;
    return menu;
}

}  // namespace ShopMenuContent
