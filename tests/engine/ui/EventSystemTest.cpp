// Where the pointer's events go: the topmost widget by canvas order, blockers and pass-through
// groups, the world's colliders when no widget is hit, and clicks told from drags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestKit.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace ui_test;

namespace {

using Calls = std::vector<std::string>;

Calls Clicked(const std::string& name) { return {"down:" + name, "up:" + name, "click:" + name}; }

const Vec2 kCentre{270, 480};

class EventRoutingTest : public ::testing::Test {
protected:
    void SetUp() override {
        system = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();  // 96 pixels per unit, world (0, 0) at the centre
    }

    EventLog* Logged(Component* on) {
        auto* l = on->gameObject()->AddComponent<EventLog>();
        l->sink = &log;
        return l;
    }

    // A 2 x 2 box in the world, drawn at that sorting order.
    GameObject* WorldBox(const char* name, Vec2 at, int order, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider2D>()->SetSize({2, 2});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = "white";
        r->sortingOrder = order;
        return go;
    }

    // What a tap at the point reached.
    Calls Tap(Vec2 at) {
        log.clear();
        pointer.Tap(at);
        Calls out = log;
        log.clear();
        return out;
    }

    Engine engine;
    PointerDriver pointer{engine};
    Calls log;
    EventSystem* system = nullptr;
    Camera* camera = nullptr;
};

}  // namespace

TEST_F(EventRoutingTest, TopmostWidgetByCanvasOrder) {
    Canvas* front = MakeCanvas("Front", 5);
    Logged(MakeImage("A", front->transform()));
    Canvas* back = MakeCanvas("Back", 0);
    Logged(MakeImage("B", back->transform()));
    EXPECT_EQ(Tap(kCentre), Clicked("A"));  // the higher order wins, though made first

    back->sortingOrder = 6;
    EXPECT_EQ(Tap(kCentre), Clicked("B"));
    back->SetEnabled(false);
    EXPECT_EQ(Tap(kCentre), Clicked("A"));
    back->SetEnabled(true);

    // Overlay canvases lie over camera canvases whatever the orders; camera canvases sort
    // among themselves.
    Canvas* panel = MakeCanvas("Panel", 100, RenderMode::ScreenSpaceCamera);
    panel->worldCamera = camera;
    Logged(MakeImage("P", panel->transform()));
    EXPECT_EQ(Tap(kCentre), Clicked("B"));
    back->renderMode = RenderMode::ScreenSpaceCamera;
    front->renderMode = RenderMode::ScreenSpaceCamera;
    EXPECT_EQ(Tap(kCentre), Clicked("P"));
    panel->gameObject()->SetActive(false);
    EXPECT_EQ(Tap(kCentre), Clicked("B"));

    // Within a canvas: later siblings over earlier ones, children over their parent.
    Canvas* canvas = MakeCanvas("Canvas", 50);
    ui::Image* lower = MakeImage("Lower", canvas->transform());
    ui::Image* upper = MakeImage("Upper", canvas->transform());
    Logged(lower);
    Logged(upper);
    EXPECT_EQ(Tap(kCentre), Clicked("Upper"));
    upper->transform()->SetAsFirstSibling();
    EXPECT_EQ(Tap(kCentre), Clicked("Lower"));
    Logged(MakeImage("Child", upper->transform()));
    EXPECT_EQ(Tap(kCentre), Clicked("Lower"));  // a child stays within its parent's place
    Logged(MakeImage("Child2", lower->transform()));
    EXPECT_EQ(Tap(kCentre), Clicked("Child2"));

    // A nested canvas that overrides sorting is a layer of its own.
    auto* popup = MakeRect("Popup", upper->transform(), {}, {100, 100})->gameObject()->AddComponent<Canvas>();
    popup->overrideSorting = true;
    popup->sortingOrder = 60;
    Logged(MakeImage("InPopup", popup->transform()));
    EXPECT_EQ(Tap(kCentre), Clicked("InPopup"));
    popup->sortingOrder = 40;
    EXPECT_EQ(Tap(kCentre), Clicked("Child2"));
}

TEST_F(EventRoutingTest, ImagesBlockAndGroupsLetThrough) {
    Logged(WorldBox("Fish", {0, 0}, 0)->transform());
    Canvas* canvas = MakeCanvas("Canvas");
    auto* button = MakeImage("Button", canvas->transform(), {}, {200, 80})->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    MakeRect("Label", button->transform(), {}, {200, 80})->gameObject()->AddComponent<Text>()->SetText("OK");

    // The label has no handler: the button above it in the hierarchy takes the tap.
    EXPECT_TRUE(Tap(kCentre).empty());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(system->IsPointerOverGameObject());

    // An image over everything takes the tap though nothing handles it; the world gets nothing.
    Canvas* top = MakeCanvas("Top", 1);
    ui::Image* cover = MakeImage("Cover", top->transform(), {}, {540, 960});
    EXPECT_TRUE(Tap(kCentre).empty());
    EXPECT_EQ(clicks, 1);

    cover->raycastTarget = false;
    Tap(kCentre);
    EXPECT_EQ(clicks, 2);
    cover->raycastTarget = true;
    auto* coverGroup = cover->gameObject()->AddComponent<CanvasGroup>();
    coverGroup->blocksRaycasts = false;
    Tap(kCentre);
    EXPECT_EQ(clicks, 3);

    // A branch that does not block lets the tap through to the world below.
    button->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(Tap(kCentre), Clicked("Fish"));
    EXPECT_EQ(clicks, 3);
    EXPECT_FALSE(system->IsPointerOverGameObject());
}

TEST_F(EventRoutingTest, CollidersUnderThePointer) {
    EventLog* sea = Logged(WorldBox("Sea", {0, 0}, 0)->transform());
    EventLog* fish = Logged(WorldBox("Fish", {0, 0}, 5)->transform());
    const Vec2 tap = kCentre + Vec2{48, 24};
    EXPECT_EQ(Tap(tap), Clicked("Fish"));  // the one drawn in front
    ExpectNear(fish->pressWorld, {0.5f, 0.25f});
    EXPECT_TRUE(sea->calls.empty());

    // A blade on its own layer lies over the fish; left out of the mask, it does not take taps.
    constexpr int kBladeLayer = 8;
    GameObject* blade = WorldBox("Blade", {0, 0}, 10, kBladeLayer);
    Logged(blade->transform());
    EXPECT_EQ(Tap(tap), Clicked("Blade"));
    system->eventMask = Physics2D::DefaultRaycastLayers & ~(1 << kBladeLayer);
    EXPECT_EQ(Tap(tap), Clicked("Fish"));

    // As a trigger it counts only while queries hit triggers, and never on Ignore Raycast.
    system->eventMask = Physics2D::DefaultRaycastLayers;
    blade->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    EXPECT_EQ(Tap(tap), Clicked("Fish"));
    Physics2D::SetQueriesHitTriggers(true);
    EXPECT_EQ(Tap(tap), Clicked("Blade"));
    blade->SetLayer(2);  // Ignore Raycast
    EXPECT_EQ(Tap(tap), Clicked("Fish"));

    // A collider moved since the last physics step is tapped where it is now.
    fish->transform()->SetPosition({0, 3});
    EXPECT_EQ(Tap(kCentre + Vec2{0, 3 * 96}), Clicked("Fish"));
    EXPECT_EQ(Tap(tap), Clicked("Sea"));

    // Widgets come first; without sendToColliders the world hears nothing.
    MakeImage("Bar", MakeCanvas("Canvas")->transform(), {0, 0}, {540, 100});
    EXPECT_TRUE(Tap(kCentre).empty());
    system->sendToColliders = false;
    EXPECT_TRUE(Tap(kCentre + Vec2{0, 3 * 96}).empty());
    EXPECT_FALSE(system->RaycastAt(kCentre + Vec2{0, 3 * 96}).isValid());
}

TEST_F(EventRoutingTest, ClickOrDrag) {
    struct Case {
        const char* what;
        std::vector<Vec2> moves;  // one frame each, the press held
        Vec2 release;
        Calls expected;
    };
    const Vec2 c = kCentre;
    const Case cases[] = {
        {"tap", {}, c, Clicked("Item")},
        {"moved less than the threshold", {c + Vec2{6, 0}}, c + Vec2{6, 0}, Clicked("Item")},
        {"dragged on itself",
         {c + Vec2{20, 0}, c + Vec2{40, 0}},
         c + Vec2{40, 0},
         {"down:Item", "begin:Item", "drag:Item", "drag:Item", "up:Item", "click:Item", "end:Item"}},
        {"held still after a drag: no drag event without movement",
         {c + Vec2{20, 0}, c + Vec2{20, 0}},
         c + Vec2{20, 0},
         {"down:Item", "begin:Item", "drag:Item", "up:Item", "click:Item", "end:Item"}},
        {"dragged off and released elsewhere",
         {c + Vec2{20, 0}, {500, 900}},
         {500, 900},
         {"down:Item", "begin:Item", "drag:Item", "drag:Item", "up:Item", "end:Item"}},
    };
    Canvas* canvas = MakeCanvas("Canvas");
    EventLog* item = Logged(MakeImage("Item", canvas->transform(), {}, {200, 200}));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        log.clear();
        pointer.Press(c);
        for (Vec2 at : k.moves) pointer.MoveTo(at);
        pointer.Release(k.release);
        EXPECT_EQ(log, k.expected);
    }
    // Drag events carry the movement of their frame.
    pointer.Press(c);
    pointer.MoveTo(c + Vec2{15, 5});
    pointer.MoveTo(c + Vec2{18, 9});
    ExpectNear(item->lastDelta, {3, 4});
    pointer.Release(c);
}

TEST_F(EventRoutingTest, ADragOfAParentTakesTheButtonsPressOver) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* list = MakeRect("List", canvas->transform(), {}, {540, 400});
    Logged(list);
    auto* button = MakeImage("Row", list, {}, {200, 80})->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    pointer.Press(kCentre);
    EXPECT_TRUE(button->isPressed());
    pointer.MoveTo(kCentre + Vec2{0, 30});
    EXPECT_FALSE(button->isPressed());  // the press went to the list's drag
    pointer.Release(kCentre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log, (Calls{"begin:List", "drag:List", "end:List"}));

    // Pressed on the button and let go off it: no click either.
    log.clear();
    pointer.Press(kCentre);
    pointer.Release({270, 100});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPressed());

    EXPECT_TRUE(Tap(kCentre).empty());
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventRoutingTest, PressesAndReleasesWithinOneFrame) {
    Canvas* canvas = MakeCanvas("Canvas");
    Logged(MakeImage("Item", canvas->transform(), {}, {200, 200}));

    // Down and up between two frames: still a tap.
    pointer.Write(kCentre, true);
    pointer.Write(kCentre, false);
    engine.Step();
    EXPECT_EQ(log, Clicked("Item"));

    // Up and down again between two frames: the first press ends before the next begins.
    log.clear();
    pointer.Press(kCentre);
    pointer.Write(kCentre, false);
    pointer.Write(kCentre, true);
    engine.Step();
    EXPECT_EQ(log, (Calls{"down:Item", "up:Item", "click:Item", "down:Item"}));
    log.clear();
    pointer.Release(kCentre);
    EXPECT_EQ(log, (Calls{"up:Item", "click:Item"}));
}
