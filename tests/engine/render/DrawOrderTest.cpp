// What gets drawn, in which order: sorting layer, then sorting order, then hierarchy order;
// only enabled renderers of active objects.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

using namespace eng;

namespace {

// Builds small scenes and compares the object names in BuildDrawList's result, first drawn first,
// with the order expected. Each row of the main test carries its own build function, which runs
// only once that row's Engine exists. Sorting layers are defined through static calls and put back
// after each row, so one row's layers cannot change the next.
SpriteRenderer* MakeSprite(const std::string& name, int order = 0, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = "white";
    r->sortingOrder = order;
    return r;
}

std::vector<std::string> DrawnNames() {
    std::vector<std::string> out;
    // Names are read through the Renderer base, so lines and sprites can be compared in one list.
    for (const Renderer* r : BuildDrawList()) out.push_back(r->gameObject()->name());
    return out;
}

}  // namespace

TEST(DrawOrder, SortsByLayerThenOrderThenHierarchy) {
    struct Case {
        const char* what;
        std::function<void()> build;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"sorting order first",
         [] {
             MakeSprite("A", 2);
             MakeSprite("B", 0);
             MakeSprite("C", 1);
             // Orders may be negative: -5 goes below the usual 0, though D was made last.
             MakeSprite("D", -5);
         },
         {"D", "B", "C", "A"}},
        {"equal orders: parents before children, siblings in order, roots as made",
         [] {
             SpriteRenderer* root = MakeSprite("Root");
             SpriteRenderer* x = MakeSprite("X", 0, root->gameObject());
             MakeSprite("Z", 0, x->gameObject());
             // Y is expected after Z, although Y is nearer the root: X's whole subtree comes
             // before X's next sibling.
             MakeSprite("Y", 0, root->gameObject());
             MakeSprite("Second");
         },
         {"Root", "X", "Z", "Y", "Second"}},
        {"a sibling moved to the front draws first",
         [] {
             SpriteRenderer* root = MakeSprite("Root");
             MakeSprite("X", 0, root->gameObject());
             SpriteRenderer* y = MakeSprite("Y", 0, root->gameObject());
             // Y was made after X but now precedes it. Root still comes first, as a parent goes
             // before its children when orders are equal.
             y->transform()->SetAsFirstSibling();
         },
         {"Root", "Y", "X"}},
        {"a child with a lower order goes under its parent",
         [] {
             SpriteRenderer* boat = MakeSprite("Boat", 1);
             // Orders are compared across the hierarchy, not just among siblings: Shadow 0, Boat
             // 1, Flag 2.
             MakeSprite("Shadow", 0, boat->gameObject());
             MakeSprite("Flag", 2, boat->gameObject());
         },
         {"Shadow", "Boat", "Flag"}},
        {"sorting layers before orders",
         [] {
             // Layers are listed from back to front. An order counts only within its layer, so
             // Back at 99 stays under Front at -10, and Middle, which names no layer, falls in
             // "Default".
             SortingLayers::Define({"Background", "Default", "Front"});
             MakeSprite("Front", -10)->sortingLayerName = "Front";
             MakeSprite("Middle", 10);
             MakeSprite("Back", 99)->sortingLayerName = "Background";
         },
         {"Back", "Middle", "Front"}},
        {"disabled renderers and inactive objects are not drawn",
         [] {
             MakeSprite("Shown");
             MakeSprite("Disabled")->SetEnabled(false);
             SpriteRenderer* hiddenParent = MakeSprite("HiddenParent");
             // This object is active itself and drops out only because its parent is not.
             MakeSprite("UnderHidden", 0, hiddenParent->gameObject());
             hiddenParent->gameObject()->SetActive(false);
             MakeSprite("Inactive")->gameObject()->SetActive(false);
             GameObject::Create("NoRenderer");
         },
         {"Shown"}},
        {"lines sort with sprites",
         [] {
             MakeSprite("Sprite", 1);
             // Made after the sprite but with a lower order, so the line must come first.
             GameObject::Create("Line")->AddComponent<LineRenderer>()->sortingOrder = 0;
         },
         {"Line", "Sprite"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        c.build();
        EXPECT_EQ(DrawnNames(), c.expected);
        SortingLayers::Define({});
    }
}

TEST(DrawOrder, UnknownSortingLayerDrawsInDefaultAndWarnsOnce) {
    Engine engine;
    LogCapture log;
    MakeSprite("Late", 1);
    MakeSprite("Early", 0)->sortingLayerName = "NoSuchLayerForDrawOrderTest";
    MakeSprite("Also", 2)->sortingLayerName = "NoSuchLayerForDrawOrderTest";
    // Early and Also are sorted among the "Default" renderers by order, 0, 1, 2, and are not
    // pushed to either end for their unknown layer.
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Early", "Late", "Also"}));
    // A second build, with two renderers naming the same layer, must still leave a single log
    // entry.
    BuildDrawList();
    EXPECT_EQ(log.Count("NoSuchLayerForDrawOrderTest"), 1);
}
