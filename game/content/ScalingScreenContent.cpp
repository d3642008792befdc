/*
 * Assembles the scaling screen as an overlay canvas and supplies the builder of the done dialog's
 * template. Small helpers turn a rectangle into a label, a button or a bar; the two builders lay
 * these out and hand the resulting pointers to game components as public fields. Those components
 * do the work at run time, while this code fixes layout, captions and starting values. The
 * dialog's template has to be registered before the screen is built, because the done button looks
 * it up by name.
 */
#include "game/content/ScalingScreenContent.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/RewardBadge.h"
#include "game/content/Scenes.h"
#include "game/content/WidgetLayout.h"
#include "game/scaling/ConfirmDoneUI.h"
#include "game/scaling/DisplayStats.h"
#include "game/scaling/DoneScalingButton.h"
#include "game/scaling/UIScalingFish.h"
#include "game/ui/ClickAndPressButton.h"

namespace ScalingScreenContent {

namespace {

using HeldWakes = eng::WakeSuspension;

// Canvas units: a 1080 x 1920 portrait layout.
constexpr int kScreenSortingOrder = 10;  // over the world, under the panels and the toast
const eng::Color kPanelTint = eng::Color::FromHex("#1B2631");
const eng::Color kTextTint = eng::Color::FromHex("#FDFEFE");

using WidgetLayout::Decoration;
using WidgetLayout::Picture;
using WidgetLayout::Rect;
using WidgetLayout::Stretch;

// The screen's texts: light on the dark bars and buttons.
eng::ui::Text* Label(eng::ui::RectTransform* rect, const std::string& text, int fontSize,
                     eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter, eng::Color color = kTextTint) {
    return WidgetLayout::Label(rect, text, fontSize, alignment, color);
}

// A flat button with a caption.
eng::ui::Button* MakeButton(const char* name, eng::Transform* parent, eng::Vec2 anchor, eng::Vec2 position,
                            eng::Vec2 size, eng::Color color, const char* caption) {
    // The rectangle carries both the picture and the Button, so callers can add further components
    // to the same object through the returned pointer.
    eng::ui::RectTransform* rect = Rect(name, parent, anchor, position, size);
    Picture(rect, "", color);
    auto* button = rect->gameObject()->AddComponent<eng::ui::Button>();
    // The caption stretches over the button's rectangle, so it needs no size of its own when a
    // caller picks another button size.
    Label(Stretch("Caption", rect), caption, 44);
    return button;
}

// A bar: a dark track and a fill image that grows from the left.
eng::ui::Image* MakeBar(const char* name, eng::Transform* parent, eng::Vec2 position, eng::Color fill,
                        const char* caption) {
    // The track hangs from the top centre of its parent and sets the bar's full length of 640
    // units; the fill stretches over it.
    eng::ui::RectTransform* track = Rect(name, parent, {0.5f, 1}, position, {640, 44});
    Decoration(track, "", {0, 0, 0, 0.45f});
    eng::ui::Image* bar = Decoration(Stretch("Fill", track), "", fill);
    // The fill amount counts only for a Filled image. With a horizontal fill from origin 0, an
    // amount of 0.25 shows the left 160 of the 640 units. Zero makes the bar start empty.
    bar->type = eng::ui::ImageType::Filled;
    bar->fillMethod = eng::ui::FillMethod::Horizontal;
    bar->fillOrigin = 0;
    bar->SetFillAmount(0);
    Label(Rect("Caption", track, {0, 0.5f}, {-90, 0}, {160, 44}), caption, 36, eng::TextAnchor::MiddleRight);
    return bar;
}

// The done dialog: a shade over the whole screen (it takes every tap, so nothing under it is
// cut or thrown) and a card with its three choices.
void BuildConfirmDialog(eng::GameObject* root) {
    auto* rect = root->AddComponent<eng::ui::RectTransform>();
    // Anchors at opposite corners with a zero size delta make the shade exactly as large as its
    // parent, whatever the resolution.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    Picture(rect, "", {0, 0, 0, 0.55f});
    auto* dialog = root->AddComponent<ConfirmDoneUI>();

    // The card is a child of the shade, so it is drawn over it and goes away with it.
    eng::ui::RectTransform* card = Rect("Card", rect, {0.5f, 0.5f}, {0, 0}, {820, 760});
    Picture(card, "", kPanelTint);
    Label(Rect("Title", card, {0.5f, 1}, {0, -110}, {760, 120}), "这条鱼刮完了吗？", 56);
    const eng::Color choice = eng::Color::FromHex("#2E86C1");
    // The three buttons get no listener here; the dialog component receives them as fields. They
    // sit 160 apart and are 130 tall, which leaves gaps of 30.
    dialog->returnToBoatButton =
        MakeButton(kReturnToBoatButton, card, {0.5f, 1}, {0, -290}, {600, 130}, choice, "返回船上");
    dialog->nextFishButton =
        MakeButton(kDialogNextFishButton, card, {0.5f, 1}, {0, -450}, {600, 130}, choice, "下一条鱼");
    dialog->backButton =
        MakeButton(kBackButton, card, {0.5f, 1}, {0, -610}, {600, 130}, eng::Color::FromHex("#7F8C8D"), "继续刮鳞");
}

}  // namespace

// Hands over the builder function under the same name that BuildScalingScreen later loads.
void RegisterConfirmTemplate() { eng::Resources::RegisterTemplate(kConfirmTemplate, &BuildConfirmDialog); }

// The camera is unused because an overlay canvas draws without one; the parameter keeps the
// signature that ScreenBuilder expects.
void BuildScalingScreen(eng::Camera* /*camera*/) {
    // Holds until the function returns. Without it a component could wake on being added, while
    // its widget fields below are still unset.
    HeldWakes held;  // the screen wires its widgets when it wakes
    eng::ui::RectTransform* rect = eng::ui::RectTransform::Create(kScreen);
    auto* canvas = rect->gameObject()->AddComponent<eng::ui::Canvas>();
    canvas->renderMode = eng::ui::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kScreenSortingOrder;
    rect->gameObject()->AddComponent<eng::ui::CanvasScaler>();
    eng::Transform* root = rect;

    // The top: the fish, what it is worth so far, and how many wait.
    eng::ui::RectTransform* header = Rect("Header", root, {0.5f, 1}, {0, -100}, {1080, 200});
    Decoration(header, "", {kPanelTint.r, kPanelTint.g, kPanelTint.b, 0.8f});
    // Sits on the canvas object itself, as UIScalingFish does, and reaches the header's texts
    // through the pointers assigned below.
    auto* stats = rect->gameObject()->AddComponent<DisplayStats>();
    stats->fishName = Label(Rect(kFishNameText, header, {0.5f, 1}, {0, -50}, {700, 70}), "", 56);
    stats->fishSpecificHelpText =
        Label(Rect(kHelpText, header, {0.5f, 1}, {0, -125}, {960, 70}), "", 36, eng::TextAnchor::MiddleCenter,
              eng::Color::FromHex("#D5DBDB"));
    // The caption is right-aligned and the value left-aligned, so the two stay side by side as the
    // value gets longer.
    Label(Rect("ValueCaption", header, {1, 1}, {-290, -50}, {160, 60}), "价值", 36, eng::TextAnchor::MiddleRight);
    stats->sceneScales = Label(Rect(kValueText, header, {1, 1}, {-110, -50}, {180, 60}), "0/0", 40,
                               eng::TextAnchor::MiddleLeft, eng::Color::FromHex("#F7DC6F"));
    Label(Rect("UnscaledCaption", header, {0, 1}, {110, -50}, {180, 60}), "待刮鳞", 36, eng::TextAnchor::MiddleLeft);
    stats->inventory = Label(Rect(kInventoryText, header, {0, 1}, {230, -50}, {80, 60}), "0", 40,
                             eng::TextAnchor::MiddleLeft, eng::Color::FromHex("#F7DC6F"));

    // Collects the bars, the marker and the buttons from here to the end, so those assignments
    // must stay within the held wakes.
    auto* screen = rect->gameObject()->AddComponent<UIScalingFish>();
    screen->m_GoodProgressImage = MakeBar(kGoodBar, root, {60, -260}, eng::Color::FromHex("#58D68D"), "好");
    screen->m_BadProgressImage = MakeBar(kBadBar, root, {60, -320}, eng::Color::FromHex("#EC7063"), "坏");
    eng::ui::RectTransform* done = Rect(kDoneMarker, root, {0.5f, 1}, {0, -400}, {640, 80});
    Label(done, "全部刮完", 48, eng::TextAnchor::MiddleCenter, eng::Color::FromHex("#F4D03F"));
    // Passes the whole object instead of the text, so the marker can be switched as a unit.
    screen->m_DoneObject = done->gameObject();

    // The bottom: throw away (hold), one-tap scaling, done.
    eng::ui::Button* trash = MakeButton(kTrashButton, root, {0.5f, 0}, {-340, 150}, {300, 150},
                                        eng::Color::FromHex("#922B21"), "长按丢弃");
    // The screen gets the press component, not the Button beside it, since this action needs a
    // hold.
    screen->m_TrashClickAndPressButton = trash->gameObject()->AddComponent<ClickAndPressButton>();
    screen->m_OneTapScalButton =
        MakeButton(kOneTapButton, root, {0.5f, 0}, {0, 150}, {300, 150}, eng::Color::FromHex("#B9770E"), "一键刮鳞");
    // Parented to the button, so the badge moves with it.
    RewardBadge::Add(screen->m_OneTapScalButton->transform());
    eng::ui::Button* doneButton = MakeButton(kDoneButton, root, {0.5f, 0}, {340, 150}, {300, 150},
                                             eng::Color::FromHex("#1E8449"), "完成");
    auto* confirm = doneButton->gameObject()->AddComponent<DoneScalingButton>();
    // The dialog's template and the hub scene are set before the click handler is bound, so a
    // click finds both in place.
    confirm->confirmPrefab = eng::Resources::LoadTemplate(kConfirmTemplate);
    confirm->hubScene = Scenes::kHub;
    doneButton->onClick.AddPersistentListener(confirm, &DoneScalingButton::OnDoneButtonClick);
    // Shares its x with the one-tap button but sits 180 higher, clear of the bottom row.
    screen->m_NextFishButton = MakeButton(kNextFishButton, root, {0.5f, 0}, {0, 330}, {300, 120},
                                          eng::Color::FromHex("#2E86C1"), "下一条鱼");
}

}  // namespace ScalingScreenContent
