// Button clicks and their two kinds of listeners, also across Instantiate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SceneEvent.h"

using namespace ui_test;

namespace {

// Checks the order in which a SceneEvent calls its listeners, what Instantiate does with those of
// a Button, and when a Button takes clicks and changes its tint. Counter is the target of the
// persistent listeners: its count tells which component was reached, while listeners added from
// code log strings or raise a local counter. The look tests change a flag or the hierarchy and
// then call engine.Step(), since tints are brought up to date during a frame.
class Counter : public Component {
public:
    bool WantsUpdates() const override { return false; }
    void Add() { ++count; }
    void AddAmount(int n) { count += n; }
    int count = 0;
};

}  // namespace

TEST(SceneEvent, PersistentListenersFirstAndRemoveAllKeepsThem) {
    Engine engine;
    auto* target = GameObject::Create("Target")->AddComponent<Counter>();
    std::vector<std::string> calls;
    SceneEvent<int> event;
    event.AddPersistentListener(target, &Counter::AddAmount);
    SceneEvent<int>::Handle first = event.AddListener([&](int n) { calls.push_back("code1:" + std::to_string(n)); });
    event.AddListener([&](int n) {
        calls.push_back("code2:" + std::to_string(n));
        // Added while the event runs: heard from the next call on.
        event.AddListener([&](int m) { calls.push_back("late:" + std::to_string(m)); });
    });
    // Registered last, yet it logs ahead of code1: persistent listeners run before those added
    // from code. The target comes in as a Counter&, so the lambda holds no pointer of its own to
    // it.
    event.AddPersistentListener<Counter>(target, [&](Counter& c, int n) {
        c.count += 100 * n;
        calls.push_back("persistent:" + std::to_string(n));
    });

    event.Invoke(2);
    EXPECT_EQ(target->count, 202);
    EXPECT_EQ(calls, (std::vector<std::string>{"persistent:2", "code1:2", "code2:2"}));

    calls.clear();
    event.RemoveListener(first);
    event.Invoke(1);
    // The listener added during Invoke(2) is heard now. code2 adds a second one in this call,
    // which again stays silent until a later call.
    EXPECT_EQ(calls, (std::vector<std::string>{"persistent:1", "code2:1", "late:1"}));

    calls.clear();
    event.RemoveAllListeners();
    EXPECT_EQ(event.listenerCount(), 0);
    EXPECT_EQ(event.persistentListenerCount(), 2);
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"persistent:1"}));
    // One Invoke(n) adds n + 100 * n: 202 after the first, then 303, then 404. Both persistent
    // listeners thus ran once per call, also after RemoveAllListeners.
    EXPECT_EQ(target->count, 404);

    // A destroyed target is passed over.
    DestroyImmediate(target->gameObject());
    calls.clear();
    event.Invoke(1);
    EXPECT_TRUE(calls.empty());
}

TEST(Button, InstantiatedButtonCallsTheCopiedComponent) {
    Engine engine;
    auto* outside = GameObject::Create("Outside")->AddComponent<Counter>();
    GameObject* templ = GameObject::Create("Row");
    auto* own = templ->AddComponent<Counter>();
    auto* button = MakeRect("Button", templ->transform(), {}, {100, 40})->gameObject()->AddComponent<Button>();
    // own sits on the root being copied, outside does not: the first target has to be redirected
    // to the copy, the second kept.
    button->onClick.AddPersistentListener(own, &Counter::Add);
    button->onClick.AddPersistentListener(outside, &Counter::Add);
    int codeCalls = 0;
    button->onClick.AddListener([&] { ++codeCalls; });

    GameObject* copy = Instantiate(templ);
    auto* copyButton = copy->GetComponentInChildren<Button>();
    auto* copyOwn = copy->GetComponent<Counter>();
    ASSERT_TRUE(copyButton && copyOwn);
    EXPECT_EQ(copyButton->onClick.persistentListenerCount(), 2);
    // Listeners added from code are not carried over, so whoever instantiates a row has to add
    // them to the copy again.
    EXPECT_EQ(copyButton->onClick.listenerCount(), 0);

    copyButton->onClick.Invoke();
    EXPECT_EQ(copyOwn->count, 1);
    EXPECT_EQ(own->count, 0);      // the original's component is not the copy's target
    EXPECT_EQ(outside->count, 1);  // a target outside the copied subtree stays the same
    EXPECT_EQ(codeCalls, 0);

    button->onClick.Invoke();
    EXPECT_EQ(own->count, 1);
    EXPECT_EQ(copyOwn->count, 1);
    EXPECT_EQ(codeCalls, 1);
}

TEST(Button, ClickOnlyWhileInteractable) {
    Engine engine;
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage("Backdrop", canvas->transform(), {}, {540, 960});
    auto* group = MakeRect("Group", canvas->transform(), {}, {540, 960})->gameObject()->AddComponent<CanvasGroup>();
    ui::Image* face = MakeImage("Button", group->transform(), {0, 0}, {200, 80});
    auto* button = face->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    PointerDriver pointer(engine);
    const Vec2 centre{270, 480};

    pointer.Tap(centre);
    EXPECT_EQ(clicks, 1);

    button->interactable = false;
    pointer.Tap(centre);
    EXPECT_EQ(clicks, 1);
    engine.Step();
    EXPECT_EQ(face->tint(), button->colors.disabledColor);

    button->interactable = true;
    // The button's own flag is true again, so it is the group above it alone that refuses this
    // tap.
    group->interactable = false;
    pointer.Tap(centre);
    EXPECT_EQ(clicks, 1);

    group->interactable = true;
    pointer.Press(centre);
    EXPECT_EQ(face->tint(), button->colors.pressedColor);
    EXPECT_EQ(face->color, Color::white());  // the look never shows in the colour the game set
    pointer.Release(centre);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(face->tint(), button->colors.normalColor);
}

// The canvas remembers its widgets and each button the groups above it; what changes in the
// tree shows in the looks at the next frame.
TEST(Button, LooksFollowWidgetsAndGroupsAddedMovedAndSwitched) {
    Engine engine;
    Canvas* canvas = MakeCanvas("Canvas");
    ui::Image* face = MakeImage("Button", canvas->transform());
    auto* button = face->gameObject()->AddComponent<Button>();
    engine.Step();
    const Color normal = button->colors.normalColor, disabled = button->colors.disabledColor;
    EXPECT_EQ(face->tint(), normal);

    auto* group = MakeRect("Group", canvas->transform(), {}, {540, 960})->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    // The group was switched off before the move, so the change of parent by itself has to make
    // the button see its new group.
    face->transform()->SetParent(group->transform(), false);
    engine.Step();
    EXPECT_EQ(face->tint(), disabled) << "moved under a group that is not interactable";
    group->interactable = true;
    engine.Step();
    EXPECT_EQ(face->tint(), normal);
    auto* own = face->gameObject()->AddComponent<CanvasGroup>();
    own->interactable = false;
    engine.Step();
    EXPECT_EQ(face->tint(), disabled) << "a group added on the button's own object";
    DestroyImmediate(own);
    engine.Step();
    EXPECT_EQ(face->tint(), normal);

    // A widget made later is looked after; one switched off or moved out of the canvas is not.
    ui::Image* late = MakeImage("Late", canvas->transform());
    auto* lateButton = late->gameObject()->AddComponent<Button>();
    lateButton->interactable = false;
    engine.Step();
    EXPECT_EQ(late->tint(), disabled);
    lateButton->interactable = true;
    // The flag turns true and the object goes inactive with no frame between. A refresh would show
    // the normal colour, so the old disabled tint proves there was none.
    late->gameObject()->SetActive(false);
    engine.Step();
    EXPECT_EQ(late->tint(), disabled) << "switched off: left as it was";
    late->gameObject()->SetActive(true);
    // Has to come before the next Step: a frame between SetActive(true) and this line would
    // refresh the tint to normal and spoil the check.
    late->transform()->SetParent(nullptr, false);
    engine.Step();
    EXPECT_EQ(late->tint(), disabled) << "outside any canvas: left as it was";
}
