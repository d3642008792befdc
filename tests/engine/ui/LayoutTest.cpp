// A horizontal row of children: sizes and places for each way of sharing the row, and a
// forced rebuild that code can read in the frame it changed the children.
#include <gtest/gtest.h>

#include <vector>

#include "UiTestKit.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

using namespace ui_test;

namespace {

// Left edge, bottom edge, width and height of a child in its parent's local space.
Rect InParent(const RectTransform* rt) {
    const Rect r = rt->rect();
    const Vec2 p = rt->localPosition().xy();
    return {p.x + r.x, p.y + r.y, r.width, r.height};
}

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

}  // namespace

TEST(HorizontalLayoutGroup, SharesTheRow) {
    struct Case {
        const char* what;
        bool controlWidth, controlHeight, expandWidth, expandHeight;
        TextAnchor alignment;
        Rect first, second;  // the group spans (-200, -50) to (200, 50)
    };
    const Case cases[] = {
        {"controlled and expanded", true, true, true, true, TextAnchor::UpperLeft, {-190, -45, 180, 90},
         {10, -45, 180, 90}},
        {"own sizes from the top-left", false, false, false, false, TextAnchor::UpperLeft, {-190, 15, 50, 30},
         {-120, 5, 80, 40}},
        {"own sizes, the row centred", false, false, false, false, TextAnchor::MiddleCenter, {-75, -15, 50, 30},
         {-5, -20, 80, 40}},
        {"own sizes, the room left shared", false, false, true, false, TextAnchor::UpperLeft, {-190, 15, 50, 30},
         {-5, 5, 80, 40}},
        {"own sizes centred in their shares", false, false, true, false, TextAnchor::MiddleCenter,
         {-132.5f, -15, 50, 30}, {52.5f, -20, 80, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        RectTransform* row = RectTransform::Create("Row");
        row->SetSizeDelta({400, 100});
        auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        group->padding = {10, 10, 5, 5};
        group->spacing = 20;
        group->childControlWidth = c.controlWidth;
        group->childControlHeight = c.controlHeight;
        group->childForceExpandWidth = c.expandWidth;
        group->childForceExpandHeight = c.expandHeight;
        group->childAlignment = c.alignment;
        RectTransform* a = MakeRect("A", row, {}, {50, 30});
        RectTransform* b = MakeRect("B", row, {}, {80, 40});
        LayoutRebuilder::ForceRebuildLayoutImmediate(row);
        ExpectRect(InParent(a), c.first);
        ExpectRect(InParent(b), c.second);
    }
}

TEST(LayoutRebuilder, ForcedRebuildIsReadableAtOnce) {
    Engine engine;
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect("Panel", canvas->transform(), {}, {400, 100});
    RectTransform* content = RectTransform::Create("Content", panel);
    content->SetAnchors({0, 0}, {1, 1});
    content->SetSizeDelta({0, 0});
    auto* group = content->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = false;
    group->childForceExpandWidth = false;
    group->spacing = 10;

    // Rows copied from a parked template, as a panel fills its list.
    RectTransform* templ = RectTransform::Create("SkinUnit");
    templ->SetSizeDelta({60, 100});
    templ->gameObject()->SetActive(false);
    std::vector<RectTransform*> rows;
    auto addRow = [&] {
        GameObject* copy = Instantiate(templ->gameObject(), content, false);
        copy->SetActive(true);
        rows.push_back(static_cast<RectTransform*>(copy->transform()));
    };
    for (int i = 0; i < 3; ++i) addRow();
    ExpectRect(InParent(rows[2]), {-30, -50, 60, 100});  // not laid out yet

    // Rebuilding the panel reaches the group below it.
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    ExpectRect(InParent(rows[0]), {-200, -50, 60, 100});
    ExpectRect(InParent(rows[2]), {-60, -50, 60, 100});

    // Rows destroyed this frame (still there until its end) and hidden rows take no place.
    Destroy(rows[0]->gameObject());
    rows[1]->gameObject()->SetActive(false);
    addRow();
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    ExpectRect(InParent(rows[2]), {-200, -50, 60, 100});
    ExpectRect(InParent(rows[3]), {-130, -50, 60, 100});

    // A disabled group leaves its children alone until it is enabled and rebuilt.
    group->SetEnabled(false);
    rows[1]->gameObject()->SetActive(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    ExpectRect(InParent(rows[3]), {-130, -50, 60, 100});
    group->SetEnabled(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    ExpectRect(InParent(rows[3]), {-60, -50, 60, 100});

    // Without a forced rebuild the canvas lays the row out before the next frame's events.
    group->spacing = 0;
    engine.Step();
    ExpectRect(InParent(rows[3]), {-80, -50, 60, 100});
    LayoutRebuilder::ForceRebuildLayoutImmediate(nullptr);  // nothing to do, no harm
}
