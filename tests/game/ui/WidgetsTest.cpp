// The small interface components: the click-or-hold button, pip and star rows, fish icons,
// the toggle switcher and the tween effects.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Pointer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/content/UIContent.h"
#include "game/core/PlayerInventory.h"
#include "game/ui/ClickAndPressButton.h"
#include "game/ui/FishIcon.h"
#include "game/ui/OnButtonClickScale.h"
#include "game/ui/OnLoopRotate.h"
#include "game/ui/OnLoopScale.h"
#include "game/ui/OnPanelPopupLinear.h"
#include "game/ui/ToggleSwitcher.h"
#include "game/ui/UIProgress.h"
#include "game/ui/UIRarity.h"
#include "game/core/StateTestFixture.h"

namespace {

class WidgetsTest : public StateTest {
protected:
    // Built on the first call and kept, so what a test makes hangs under one canvas, while a test
    // that needs no parent makes none.
    eng::ui::RectTransform* Canvas() {
        if (!canvas_) {
            eng::ui::RectTransform* rect = eng::ui::RectTransform::Create("Canvas");
            rect->gameObject()->AddComponent<eng::ui::Canvas>();
            canvas_ = rect;
        }
        return canvas_.Get();
    }

    // Tweens alive now: an effect started again must not leave its old tween running.
    size_t Tweens() const { return engine.FindService<eng::TweenManager>()->activeCount(); }

    eng::Ref<eng::ui::RectTransform> canvas_;
};

// --- click or hold ------------------------------------------------------------------------

class ClickAndPressTest : public WidgetsTest {
protected:
    // These tests press through the engine's pointer instead of calling the button's handlers, so
    // the whole path is built: event system, canvas, a face with an image, and the button on it.
    void SetUp() override {
        WidgetsTest::SetUp();
        eng::GameObject::Create("EventSystem")->AddComponent<eng::ui::EventSystem>();
        eng::ui::RectTransform* face = eng::ui::RectTransform::Create("Chest", Canvas());
        face->SetSizeDelta({200, 200});
        face->gameObject()->AddComponent<eng::ui::Image>();
        button = face->gameObject()->AddComponent<ClickAndPressButton>();
        // Each event is written with the number of the frame it came in, counted from the press.
        button->OnClick = [this] { events.push_back(std::to_string(frame) + ":click"); };
        button->OnHoldBegin = [this] { events.push_back(std::to_string(frame) + ":begin"); };
        button->OnHold = [this] { events.push_back(std::to_string(frame) + ":hold"); };
        button->OnHoldEnd = [this] { events.push_back(std::to_string(frame) + ":end"); };
        engine.Step();
    }

    // One frame of the given length with the pointer held or not over the button.
    void Frame(bool down, float seconds) {
        eng::Pointer::current().SetPosition({270, 480});
        eng::Pointer::current().SetPressed(down);
        // Events raised inside the step read the number before it goes up, so the press frame is 0
        // and the first held frame is 1.
        engine.Step(seconds);
        ++frame;
    }
    void Press() {
        frame = 0;
        // 1/64 s has an exact binary value, as have 0.125 s and 0.25 s, so their sums meet the
        // threshold without rounding.
        Frame(true, 1.0f / 64);
    }

    ClickAndPressButton* button = nullptr;
    std::vector<std::string> events;
    int frame = 0;
};

TEST_F(ClickAndPressTest, ReleaseBeforeTheThresholdClicksElseTheHoldRunsFrameByFrame) {
    struct Case {
        const char* what;
        std::vector<float> heldFrames;  // frame lengths while held, after the press frame
        float releaseFrame;             // length of the frame the release comes in
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"released after 0.49 s", {0.25f}, 0.24f, {"2:click"}},
        {"held 0.625 s", {0.125f, 0.125f, 0.125f, 0.125f, 0.125f}, 0.125f,
         {"4:begin", "4:hold", "5:hold", "6:end"}},
        // The release frame's pointer step comes before its update: no frame saw the hold.
        {"released at the threshold before a frame saw it", {}, 0.5f, {"1:end"}},
        {"released past the threshold before a frame saw it", {0.25f}, 0.5f, {"2:end"}},
        {"a later hold begins again", {0.125f, 0.125f, 0.125f, 0.125f}, 0.125f, {"4:begin", "4:hold", "5:end"}},
    };
    for (const Case& c : cases) {
        events.clear();
        Press();
        for (float seconds : c.heldFrames) Frame(true, seconds);
        Frame(false, c.releaseFrame);
        Frame(false, 0.5f);  // nothing more once released
        EXPECT_EQ(events, c.expected) << c.what;
        EXPECT_FALSE(button->isPressing) << c.what;
    }
}

// A press made while the button is off is not remembered, but one made while it is on goes on
// being timed. After 0.75 s switched off, a frame of only 0.125 s is enough to begin the hold in
// frame 2, so the time spent switched off counts.
TEST_F(ClickAndPressTest, NotInteractableIgnoresPressReleaseAndHoldButKeepsAPressUnderWay) {
    button->interactable = false;
    Press();
    Frame(true, 1);
    Frame(false, 0.1f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(button->isPressing);

    // Switched off during a press: the hold waits, and resumes when switched on again.
    button->interactable = true;
    Press();
    button->interactable = false;
    Frame(true, 0.75f);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(button->isPressing);
    button->interactable = true;
    Frame(true, 0.125f);
    Frame(false, 0.125f);
    EXPECT_EQ(events, (std::vector<std::string>{"2:begin", "2:hold", "3:end"}));
}

// With a time scale of 0 the scaled clock adds nothing, so the hold can reach 0.5 s in frame 1
// only if the button counts unscaled time.
TEST_F(ClickAndPressTest, APausedGameClockDoesNotStopAHold) {
    eng::Time::SetTimeScale(0);
    Press();
    Frame(true, 0.5f);
    Frame(false, 0.125f);
    eng::Time::SetTimeScale(1);
    EXPECT_EQ(events, (std::vector<std::string>{"1:begin", "1:hold", "2:end"}));
}

// Plain settings travel with a copy, actions do not: a copied action would still work on whatever
// the original's had captured. Code that instantiates a button has to assign its actions again.
TEST_F(WidgetsTest, AClickAndPressButtonCopyHasTheSettingsButNotTheActions) {
    auto* original = eng::GameObject::Create("Chest")->AddComponent<ClickAndPressButton>();
    original->thresholdTime = 1.5f;
    original->interactable = false;
    original->OnClick = [] {};
    auto* copy = eng::Instantiate(original->gameObject())->GetComponent<ClickAndPressButton>();
    EXPECT_EQ(copy->thresholdTime, 1.5f);
    EXPECT_FALSE(copy->interactable);
    EXPECT_FALSE(copy->OnClick);
}

// --- rows ---------------------------------------------------------------------------------

TEST_F(WidgetsTest, ProgressShowsTheFirstPipsAndIgnoresMoreThanItHas) {
    UIProgress* row = UIContent::BuildProgressRow(Canvas(), "Pips", 5);
    auto shown = [row] {
        std::string s;
        for (const auto& pip : row->gameObjects) s += pip->activeSelf() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(shown(), "11111");
    // The steps build on each other: a count outside 0 to 5 leaves the row as the step before left
    // it. 6 after 3 keeps 11100, where clamping would light all five, and -1 after 5 keeps 11111,
    // where clamping would clear the row.
    const std::pair<int, const char*> steps[] = {{3, "11100"}, {6, "11100"}, {0, "00000"}, {5, "11111"}, {-1, "11111"}};
    for (auto [count, expected] : steps) {
        row->Refresh(count);
        EXPECT_EQ(shown(), expected) << count;
    }
}

TEST_F(WidgetsTest, RarityReplacesTheRowWithThatManyStarsOfTheLook) {
    UIRarity* row = UIContent::BuildRarityRow(Canvas(), "Rarity", "star", "star_locked");
    row->SetRarity(5, false);
    engine.Step();
    row->SetRarity(3, true);
    engine.Step();  // the old stars go at the end of the frame
    ASSERT_EQ(row->Node->childCount(), 3);
    // The template is itself inactive, so a star made from it has to be switched on before it can
    // be seen.
    for (eng::Transform* star : row->Node->children()) {
        EXPECT_TRUE(star->gameObject()->activeSelf());
        EXPECT_EQ(star->gameObject()->GetComponent<eng::ui::Image>()->sprite, "star_locked");
    }
    EXPECT_FALSE(row->Prefab->activeSelf()) << "the template stays parked";

    row->SetRarity(0, false);
    engine.Step();
    EXPECT_EQ(row->Node->childCount(), 0);
}

TEST_F(WidgetsTest, FishIconShowsTheFishAndSelectingItPicksItForTheNextStation) {
    engine.SuspendWakes();
    auto* inventory = eng::GameObject::Create("Player")->AddComponent<PlayerInventory>();
    engine.ResumeWakes();
    auto fish = std::make_shared<FishItem>();
    fish->fishName = "鲤鱼";
    fish->value = 12;
    fish->icon = "carp_icon";
    fish->icon_Outline = "carp_icon_outline";

    FishIcon* icon = UIContent::BuildFishIcon(Canvas(), "Icon", true);
    // Switched on first, because a title that was already hidden would let the check after Init
    // pass without Init doing anything.
    icon->Title->SetActive(true);
    icon->Init(fish);
    EXPECT_EQ(icon->fishName->text(), "鲤鱼");
    EXPECT_EQ(icon->valueText->text(), "价值:12");
    EXPECT_EQ(icon->displayImage->sprite, "carp_icon");
    EXPECT_FALSE(icon->Title->activeSelf());

    icon->OnSelect();
    EXPECT_EQ(icon->displayImage->sprite, "carp_icon_outline");
    EXPECT_TRUE(icon->Title->activeSelf());
    EXPECT_EQ(inventory->currentSelectedFish, fish);

    icon->OnDeSelect();
    EXPECT_EQ(icon->displayImage->sprite, "carp_icon");
    EXPECT_FALSE(icon->Title->activeSelf());
    EXPECT_EQ(inventory->currentSelectedFish, fish) << "deselecting leaves the choice";

    // Built without the value label: its reference is empty, and Init has to fill in the rest
    // without touching it.
    FishIcon* plain = UIContent::BuildFishIcon(Canvas(), "Plain", false);
    plain->Init(fish);
    EXPECT_FALSE(plain->valueText);
    EXPECT_EQ(plain->fishName->text(), "鲤鱼");
}

// --- toggle switcher ----------------------------------------------------------------------

TEST_F(WidgetsTest, ToggleSwitcherShowsTheSubPanelOfTheToggleThatIsOn) {
    // The switcher is added before there is anything to list, so wakes wait until the toggles,
    // panels and entries are in place.
    engine.SuspendWakes();
    eng::ui::RectTransform* row = eng::ui::RectTransform::Create("Tabs", Canvas());
    auto* switcher = row->gameObject()->AddComponent<ToggleSwitcher>();
    auto* group = row->gameObject()->AddComponent<eng::ui::ToggleGroup>();
    group->allowSwitchOff = true;  // so that it is the switcher that turns the first one on
    eng::ui::Toggle* t1 = eng::ui::RectTransform::Create("T1", row)->gameObject()->AddComponent<eng::ui::Toggle>();
    eng::ui::RectTransform* bg = eng::ui::RectTransform::Create("Bg", row);
    eng::ui::Toggle* t2 = eng::ui::RectTransform::Create("T2", row)->gameObject()->AddComponent<eng::ui::Toggle>();
    eng::ui::Toggle* t3 = eng::ui::RectTransform::Create("T3", row)->gameObject()->AddComponent<eng::ui::Toggle>();
    for (eng::ui::Toggle* t : {t1, t2, t3}) t->SetGroup(group);
    eng::GameObject* p1 = eng::ui::RectTransform::Create("P1", Canvas())->gameObject();
    eng::GameObject* p2 = eng::ui::RectTransform::Create("P2", Canvas())->gameObject();
    p1->SetActive(false);
    p2->SetActive(false);
    switcher->bgTrans = bg;
    // Two entries are incomplete: one has no toggle to listen to, the other no panel to show. P2
    // also stands in a complete entry, so T2 still governs it.
    switcher->toggleInfos = {{t1, p1}, {nullptr, p2}, {t2, p2}, {t3, nullptr}};
    engine.ResumeWakes();
    engine.Step();

    EXPECT_TRUE(t1->isOn());
    EXPECT_TRUE(p1->activeSelf());
    EXPECT_FALSE(p2->activeSelf());

    t2->SetIsOn(true);  // the group turns the first one off
    EXPECT_FALSE(t1->isOn());
    EXPECT_FALSE(p1->activeSelf());
    EXPECT_TRUE(p2->activeSelf());
    auto order = [row] {
        std::string s;
        for (eng::Transform* child : row->children()) s += child->gameObject()->name() + " ";
        return s;
    };
    // The row was made as T1 Bg T2 T3. When T1 went on, the background and then T1 moved to the
    // end, giving T2 T3 Bg T1. T2 going on moves the background last, T2 T3 T1 Bg, and then
    // itself, T3 T1 Bg T2.
    EXPECT_EQ(order(), "T3 T1 Bg T2 ") << "the background over the others, the changed toggle over it";

    t3->SetIsOn(true);  // an entry without a sub-panel only reorders
    EXPECT_FALSE(p2->activeSelf());
    EXPECT_EQ(order(), "T1 T2 Bg T3 ");

    // The toggles outlive the switcher, so it has to take its listeners off as it goes; one left
    // behind would call into a destroyed component at the next change.
    eng::Destroy(switcher);
    engine.Step();
    for (eng::ui::Toggle* t : {t1, t2, t3}) EXPECT_EQ(t->onValueChanged.listenerCount(), 0);
}

// --- effects ------------------------------------------------------------------------------

TEST_F(WidgetsTest, ClickScaleShrinksWhilePressedAndComesBackOnReleaseOrFromTheGuard) {
    eng::ui::RectTransform* face = eng::ui::RectTransform::Create("Button", Canvas());
    // A scale other than 1 shows that the effect works from the object's own scale: 0.8 times (2,
    // 2, 1) is (1.6, 1.6, 0.8). It is set before the component is added, because the origin is
    // taken at that moment.
    face->SetLocalScale({2, 2, 1});
    auto* effect = face->gameObject()->AddComponent<OnButtonClickScale>();
    EXPECT_EQ(effect->originLocalScale, (eng::Vec3{2, 2, 1}));
    eng::ui::PointerEventData data;

    effect->OnPointerDown(data);
    engine.Step(0.125f);
    EXPECT_EQ(face->localScale(), (eng::Vec3{1.6f, 1.6f, 0.8f}));
    effect->OnPointerUp(data);
    engine.Step(0.125f);
    EXPECT_EQ(face->localScale(), (eng::Vec3{2, 2, 1}));

    // Released half-way through the shrink: the grow takes over and nothing pulls it back.
    effect->OnPointerDown(data);
    engine.Step(0.05f);
    const size_t running = Tweens();
    effect->OnRelease();
    EXPECT_EQ(Tweens(), running) << "the shrink is stopped";
    engine.Step(0.05f);
    const float mid = face->localScale().x;
    engine.Step(0.05f);
    EXPECT_GT(face->localScale().x, mid);
    engine.Step(0.05f);
    EXPECT_EQ(face->localScale(), (eng::Vec3{2, 2, 1}));
}

TEST_F(WidgetsTest, LoopingEffectsRunOnTheirOwnAndStopWithTheirComponent) {
    eng::ui::RectTransform* spinner = eng::ui::RectTransform::Create("Spinner", Canvas());
    auto* rotate = spinner->gameObject()->AddComponent<OnLoopRotate>();
    eng::ui::RectTransform* badge = eng::ui::RectTransform::Create("Badge", Canvas());
    badge->gameObject()->AddComponent<OnLoopScale>();
    engine.Step(0);  // first frame: both start
    // The frame before had no length, so exactly one second of the effects has passed here: an
    // eighth of a turn, and the badge's full way up.
    engine.Step(1);
    EXPECT_NEAR(spinner->localRotation(), 45, 1e-3f) << "linear, one turn per 8 s";
    EXPECT_EQ(badge->localScale(), (eng::Vec3{1.2f, 1.2f, 1.2f}));
    engine.Step(1);
    EXPECT_EQ(badge->localScale(), (eng::Vec3{1, 1, 1})) << "and back";
    // 14 s in all: 14 x 45 = 630 degrees, which is 270 past a full turn, and seven whole
    // two-second swings of the badge, back at 1.
    engine.Step(12);  // past a full turn
    EXPECT_NEAR(std::fmod(spinner->localRotation(), 360.0f), 270, 1e-2f);
    EXPECT_EQ(badge->localScale(), (eng::Vec3{1, 1, 1}));

    eng::Destroy(rotate);
    engine.Step(1);
    // Read only after the step in which the component goes, as that step may still turn the
    // spinner.
    const float stopped = spinner->localRotation();
    engine.Step(1);
    EXPECT_EQ(spinner->localRotation(), stopped) << "stopped where it was";
}

// With the resting place at (10, 20) the slide starts at 20 - 300 = -280, overshoots to 20 + 30 =
// 50 after 0.25 s and settles at 20 after another 0.125 s. Enabling already places the panel, so
// the offsets have to be set before the wakes resume.
TEST_F(WidgetsTest, PopupSlidesInFromTheOffsetEveryTimeItIsEnabled) {
    engine.SuspendWakes();
    eng::ui::RectTransform* panel = eng::ui::RectTransform::Create("Panel", Canvas());
    panel->SetAnchoredPosition({10, 20});
    auto* popup = panel->gameObject()->AddComponent<OnPanelPopupLinear>();
    popup->startPosOffset = {0, -300};
    popup->bouncePosOffset = {0, 30};
    engine.ResumeWakes();
    EXPECT_EQ(popup->originPos, (eng::Vec2{10, 20}));
    // No step has run yet: the panel is moved off as it is enabled, so it is not drawn at rest for
    // a frame first.
    EXPECT_EQ(panel->anchoredPosition(), (eng::Vec2{10, -280}));
    engine.Step(0.25f);
    EXPECT_EQ(panel->anchoredPosition(), (eng::Vec2{10, 50}));
    engine.Step(0.125f);
    EXPECT_EQ(panel->anchoredPosition(), (eng::Vec2{10, 20}));

    // Hidden mid-way and shown again: it starts over, and the old slide does not pull at it.
    panel->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(true);
    engine.Step(0.125f);
    const size_t running = Tweens();
    panel->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(Tweens(), running) << "the old slide is stopped";
    // The start is counted from the stored resting place. Counted from where the interrupted slide
    // had got to, it would drift each time the panel is hidden mid-way.
    EXPECT_EQ(panel->anchoredPosition(), (eng::Vec2{10, -280}));
    engine.Step(0.25f);
    EXPECT_EQ(panel->anchoredPosition(), (eng::Vec2{10, 50}));
    engine.Step(0.125f);
    EXPECT_EQ(panel->anchoredPosition(), (eng::Vec2{10, 20}));
}

}  // namespace
