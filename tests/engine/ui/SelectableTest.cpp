// Toggles and their groups, slider clamping, input field edits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestKit.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace ui_test;

namespace {

// Fixture for the toggle tests. One log takes the events of the toggles it makes, so a test can
// check the order of events across toggles as well as their number.
class ToggleTest : public ::testing::Test {
protected:
    // The starting value is set silently and the listener is added last, so nothing done during
    // setup reaches the log. The value also comes before the group: a toggle made with on = true
    // is already on when it joins.
    Toggle* MakeToggle(const char* name, ToggleGroup* group = nullptr, bool on = false) {
        auto* t = MakeImage(name, canvas->transform(), {0, 0}, {50, 50})->gameObject()->AddComponent<Toggle>();
        t->SetIsOnWithoutNotify(on);
        if (group) t->SetGroup(group);
        t->onValueChanged.AddListener([this, t](bool v) { log.push_back(t->gameObject()->name() + (v ? ":on" : ":off")); });
        return t;
    }

    // Members are built in the order they are declared, so the engine exists before MakeCanvas
    // creates its objects.
    Engine engine;
    Canvas* canvas = MakeCanvas("Canvas");
    std::vector<std::string> log;
};

}  // namespace

TEST_F(ToggleTest, ValueEventOnlyOnAChange) {
    Toggle* t = MakeToggle("T");
    // The toggle starts off, so this write changes nothing. The next one does change the value,
    // but by the silent route, so the log is still empty after both.
    t->SetIsOn(false);
    t->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(log.empty());
    // Already on from the silent write, so there is no event. This shows that the comparison is
    // with the current value, not with the last value announced.
    t->SetIsOn(true);
    EXPECT_TRUE(log.empty());
    t->SetIsOn(false);
    t->SetIsOn(true);
    EXPECT_EQ(log, (std::vector<std::string>{"T:off", "T:on"}));
    EXPECT_TRUE(t->isOn());

    // A click flips it.
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    PointerDriver pointer(engine);
    // The toggle sits at the canvas centre, which is pixel (270, 480).
    pointer.Tap({270, 480});
    EXPECT_FALSE(t->isOn());
    EXPECT_EQ(log.back(), "T:off");
}

TEST_F(ToggleTest, GroupKeepsOneOn) {
    auto* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", group, true);
    Toggle* b = MakeToggle("B", group);
    Toggle* c = MakeToggle("C", group);

    // A joined already on, so turning B on switches A off through the group. C was off and logs
    // nothing.
    b->SetIsOn(true);
    EXPECT_EQ(log, (std::vector<std::string>{"A:off", "B:on"}));  // the one going off tells first
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(c->isOn());

    // Without switching off, the only toggle on stays on and says nothing.
    log.clear();
    b->SetIsOn(false);
    EXPECT_TRUE(b->isOn());
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(group->ActiveToggles().size(), 1u);

    group->allowSwitchOff = true;
    // The same call that was refused above now goes through, leaving the group with no toggle on.
    b->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(log, (std::vector<std::string>{"B:off"}));

    // A disabled member no longer counts.
    c->SetIsOn(true);
    c->SetEnabled(false);
    log.clear();
    // C is on but disabled, so the group neither switches it off nor logs a C:off. Clearing the
    // log after disabling C leaves just what this call causes.
    a->SetIsOn(true);
    EXPECT_TRUE(c->isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"A:on"}));
}

// Both toggles join switched off and the group does not allow that state. The first step turns on
// A, the first to join, and it is announced like any other change.
TEST_F(ToggleTest, GroupTurnsItsFirstToggleOnAtItsFirstFrame) {
    auto* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", group);
    MakeToggle("B", group);
    engine.Step();
    EXPECT_TRUE(a->isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"A:on"}));
}

TEST(Slider, ValueStaysInRange) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // Values past either end land on that end. Whole numbers round to the nearest, so 412.6 gives
    // 413 and not 412. A range of 5 to 5 leaves 5 as the sole possible value.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 1.5f, 1},   {0, 1, false, -2, 0},
        {0, 1000, true, 412.6f, 413}, {0, 1000, true, 2000, 1000}, {5, 5, false, 9, 5},
    };
    Engine engine;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " set " << c.set);
        auto* slider = GameObject::Create("Slider")->AddComponent<Slider>();
        // The maximum goes in first, so the minimum of 5 in the last case is not set above a
        // smaller maximum.
        slider->SetMaxValue(c.max);
        slider->SetMinValue(c.min);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected);
    }
}

TEST(Slider, RangeChangesClampTheValueAndMoveTheFill) {
    Engine engine;
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* bar = MakeRect("Bar", canvas->transform(), {}, {200, 20});
    RectTransform* fill = RectTransform::Create("Fill", bar);
    auto* slider = bar->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    std::vector<float> events;
    slider->onValueChanged.AddListener([&](float v) { events.push_back(v); });

    slider->SetMaxValue(1000);
    slider->SetValue(750);
    // Setting the same value again adds no event. The fill shows the value through its right
    // anchor: 750 of 1000 puts it at 0.75.
    slider->SetValue(750);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.75f);
    slider->SetMaxValue(500);  // the value follows the range down
    EXPECT_FLOAT_EQ(slider->value(), 500);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1);
    // The silent write stays out of the events but still moves the fill: 100 of 500 is 0.2.
    slider->SetValueWithoutNotify(100);
    EXPECT_EQ(events, (std::vector<float>{750, 500}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.2f);
    // A rectangle's width is its anchor span plus its size delta. With the delta at zero the span
    // alone remains, 0.2 of the 200-wide bar, which is 40.
    fill->SetSizeDelta({0, 0});
    EXPECT_FLOAT_EQ(fill->rect().width, 40);
}

TEST(InputField, EditsTellChangesAndTheEndOfEditing) {
    Engine engine;
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Canvas* canvas = MakeCanvas("Canvas");
    auto* field = MakeImage("Field", canvas->transform(), {0, 100}, {300, 60})->gameObject()->AddComponent<InputField>();
    auto* label = MakeRect("Label", field->transform(), {}, {300, 60})->gameObject()->AddComponent<Text>();
    // The label covers the whole field, so it is taken out of pointer hits to let the tap below
    // reach the field's own image.
    label->raycastTarget = false;
    field->textComponent = label;
    field->characterLimit = 4;
    MakeImage("Elsewhere", canvas->transform(), {0, -300}, {300, 60});
    std::vector<std::string> changed, ended;
    field->onValueChanged.AddListener([&](const std::string& s) { changed.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });

    field->SetText("张三");
    // Repeating the same text raises no second change event, so 张三 appears once in the list
    // checked at the end.
    field->SetText("张三");
    EXPECT_EQ(label->text(), "张三");
    field->AppendText("x");  // not being edited: typing goes nowhere
    EXPECT_EQ(field->text(), "张三");

    PointerDriver pointer(engine);
    pointer.Tap({270, 580});
    ASSERT_TRUE(field->isFocused());
    // Two of the four characters are already used, so 丰 and a fit while b and c are dropped.
    field->AppendText("丰abc");  // cut at four characters, not four bytes
    EXPECT_EQ(field->text(), "张三丰a");
    field->Backspace();
    EXPECT_EQ(field->text(), "张三丰");
    EXPECT_TRUE(ended.empty());

    // This tap lands on Elsewhere, centred 300 below the middle (480 - 300 = 180). Losing focus
    // ends the edit and reports the final text once; the edits before it raised change events
    // alone.
    pointer.Tap({270, 180});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(changed, (std::vector<std::string>{"张三", "张三丰a", "张三丰"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"张三丰"}));
}

TEST(InputField, TypedTextReachesOnlyTheFieldBeingEdited) {
    Engine engine;
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Canvas* canvas = MakeCanvas("Canvas");
    auto* field = MakeImage("Field", canvas->transform(), {0, 100}, {300, 60})->gameObject()->AddComponent<InputField>();
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    eng::Keyboard& keyboard = *eng::Keyboard::current();
    PointerDriver pointer(engine);

    // Text waits in the keyboard until the step. With no field focused it is dropped there, not
    // kept for the field focused later, as the exact text checked below confirms.
    keyboard.AddText("lost");  // nothing is being edited
    engine.Step();
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(keyboard.textEntryWanted());

    pointer.Tap({270, 580});
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(keyboard.textEntryWanted());
    // Keys and an input method's committed text arrive in order, erases between them.
    keyboard.AddText("11010");
    keyboard.AddText("张");
    // One erase takes back a whole character, here the multi-byte 张, so the text goes 11010,
    // 11010张, 11010, 11010X within a single step.
    keyboard.AddErase();
    keyboard.AddText("X");
    engine.Step();
    EXPECT_EQ(field->text(), "11010X");

    // Submit ends the edit with no tap elsewhere: focus goes, the end event fires once with the
    // text so far, and the keyboard is no longer asked for text entry.
    keyboard.AddSubmit();
    keyboard.AddText("after");  // the entry ended: the rest of the frame's typing goes nowhere
    engine.Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "11010X");
    EXPECT_EQ(ended, (std::vector<std::string>{"11010X"}));
    EXPECT_FALSE(keyboard.textEntryWanted());
}
