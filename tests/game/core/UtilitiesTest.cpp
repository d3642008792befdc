/*
 * Checks the small helpers for transform trees, comparisons, coloured text and lists. The tests on
 * game objects share a fixture that owns an engine, builds a parent with numbered children and
 * reads the child order back as one string. Removal of children is deferred, so those tests must
 * step the engine before they look for its result. The remaining tests work on plain values and
 * need no engine.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Item.h"
#include "game/core/MagicBookOfTricks.h"
#include "game/core/TransformEx.h"
#include "support/GameTest.h"

namespace {

class UtilitiesTest : public GameTest {
protected:
    // Children are named by creation order, c0 first, so a name tells where a child stood before a
    // helper moved it.
    eng::GameObject* Parent(int children) {
        eng::GameObject* parent = eng::GameObject::Create("Parent");
        for (int i = 0; i < children; ++i) eng::GameObject::Create(fmt::format("c{}", i), parent->transform());
        return parent;
    }
    // Each name is followed by a space, the last one too: two children read "c0 c1 ", and a parent
    // without children gives an empty string.
    static std::string Names(eng::GameObject* parent) {
        std::string names;
        for (eng::Transform* t : parent->transform()->children()) names += t->gameObject()->name() + " ";
        return names;
    }
    // GoogleTest builds a new fixture for each test, so no objects carry over from one test to the
    // next.
    eng::Engine engine;
};

TEST_F(UtilitiesTest, RemoveAllChildenDestroysEveryChildAtTheEndOfTheFrame) {
    eng::GameObject* parent = Parent(3);
    eng::GameObject* grandchild = eng::GameObject::Create("g", parent->transform()->GetChild(1));
    // The reference turns false once its object is destroyed, which shows that the removal reaches
    // below the direct children: g hangs under c1.
    eng::Ref<eng::GameObject> g = grandchild;
    TransformEx::RemoveAllChilden(parent->transform());
    EXPECT_EQ(parent->transform()->childCount(), 3);  // still there until the frame ends
    engine.Step();
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_FALSE(g);

    TransformEx::RemoveAllChilden(parent->transform());  // nothing to remove
    // A null parent has to be accepted without a crash.
    TransformEx::RemoveAllChilden(nullptr);
    engine.Step();
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST_F(UtilitiesTest, RootFindersClimbToTheTop) {
    eng::GameObject* root = Parent(1);
    eng::GameObject* leaf = eng::GameObject::Create("leaf", root->transform()->GetChild(0));
    EXPECT_EQ(MagicBookOfTricks::GetTopLevelParent(leaf->transform()), root->transform());
    // A transform without a parent is its own top level, so the climb must not end in null.
    EXPECT_EQ(MagicBookOfTricks::GetTopLevelParent(root->transform()), root->transform());
    EXPECT_EQ(MagicBookOfTricks::GetRootTransform(leaf->transform()), root->transform());
}

TEST_F(UtilitiesTest, ReverseChildrenAndDestroyAllChildren) {
    struct Case {
        int children;
        const char* reversed;
    };
    // Odd and even counts are both listed because a reversal by swapping leaves a middle child in
    // place only for odd counts: with 3 children c1 stays second.
    const Case cases[] = {{0, ""}, {1, "c0 "}, {2, "c1 c0 "}, {3, "c2 c1 c0 "}, {4, "c3 c2 c1 c0 "},
                          {5, "c4 c3 c2 c1 c0 "}};
    for (const Case& c : cases) {
        eng::GameObject* parent = Parent(c.children);
        MagicBookOfTricks::ReverseChildren(parent);
        EXPECT_EQ(Names(parent), c.reversed) << c.children;
    }
    eng::GameObject* parent = Parent(3);
    MagicBookOfTricks::DestroyAllChildren(parent);
    engine.Step();
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST(MagicBookOfTricksTest, ComparisonsAndTheirTexts) {
    using Op = ComparisonOperation;
    struct Case {
        Op op;
        bool less, equal, greater;  // answer for (1, 2), (2, 2), (3, 2)
        const char* text;
    };
    const Case cases[] = {
        {Op::GreaterThanOrEqual, false, true, true, "at least"},
        {Op::GreaterThan, false, false, true, "more than"},
        {Op::LessThanOrEqual, true, true, false, "at most"},
        {Op::LessThan, true, false, false, "less than"},
        {Op::Equal, false, true, false, "exactly"},
        {static_cast<Op>(9), false, true, false, "??"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MagicBookOfTricks::CompareValues(1, 2, c.op), c.less);
        EXPECT_EQ(MagicBookOfTricks::CompareValues(2, 2, c.op), c.equal);
        EXPECT_EQ(MagicBookOfTricks::CompareValues(3, 2, c.op), c.greater);
        // The float pairs lie on the same side of 2 as the integer pairs above, so a row's three
        // answers serve both. 1.5 against 2.0 would come out equal if the values were cut to
        // integers.
        EXPECT_EQ(MagicBookOfTricks::CompareValues(1.5f, 2.0f, c.op), c.less);
        EXPECT_EQ(MagicBookOfTricks::CompareValues(2.0f, 2.0f, c.op), c.equal);
        EXPECT_EQ(MagicBookOfTricks::CompareValues(2.5f, 2.0f, c.op), c.greater);
        EXPECT_EQ(MagicBookOfTricks::GetComparisonOperationDisplayText(c.op), c.text);
    }
    EXPECT_EQ(MagicBookOfTricks::GetComparisonOperationDisplayText(static_cast<Op>(-1)), "??");
}

TEST(MagicBookOfTricksTest, ColorStringLeavesOutAlpha) {
    // Half intensity is 0.5 * 255 = 127.5, which rounds up to 128, hex 80. The alpha of 0.2 leaves
    // no trace in the tag.
    EXPECT_EQ(MagicBookOfTricks::ColorString({1, 0.5f, 0, 0.2f}, "金币"), "<color=#FF8000>金币</color>");
    EXPECT_EQ(MagicBookOfTricks::ColorString({0, 0, 0, 1}, ""), "<color=#000000></color>");
}

TEST(MagicBookOfTricksTest, RandomElementAndListText) {
    eng::LogCapture log;
    // An empty list gives no value and logs an error; it does not throw.
    EXPECT_EQ(MagicBookOfTricks::GetRandomElement(std::vector<int>{}), std::nullopt);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "This function cannot be used on an empty list!"));

    const std::vector<int> list{4, 5, 6};
    std::vector<bool> seen(3, false);
    // With an even draw, the chance that one given element stays unseen in 200 tries is (2/3)^200,
    // so a missing value points to a range error and not to bad luck.
    for (int i = 0; i < 200; ++i) {
        auto e = MagicBookOfTricks::GetRandomElement(list);
        ASSERT_TRUE(e.has_value());
        ASSERT_GE(*e, 4);
        ASSERT_LE(*e, 6);
        seen[static_cast<size_t>(*e - 4)] = true;
    }
    EXPECT_EQ(seen, std::vector<bool>(3, true));

    EXPECT_EQ(MagicBookOfTricks::ToStringElements(std::vector<int>{}), "List Elements:");
    EXPECT_EQ(MagicBookOfTricks::ToStringElements(std::vector<std::string>{"a", "b"}), "List Elements:\n[0]: a\n[1]: b");
    // An Item is listed by its DisplayName; the other fields stay at their defaults and do not
    // show in the text.
    Item hook;
    hook.DisplayName = "铁钩";
    EXPECT_EQ(MagicBookOfTricks::ToStringElements(std::vector<Item>{hook}), "List Elements:\n[0]: 铁钩");
}

}  // namespace
