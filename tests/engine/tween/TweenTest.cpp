// Tweens as the game uses them: frame by frame on the player loop (60 frames a second).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

using namespace eng;

namespace {

// GoogleTest builds a new fixture for each test, so every test gets its own Engine and no tween
// carries over. The Tweens functions take no engine argument and work on the one that is alive.
class TweenTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step();
    }
    Transform* MakeTransform(const char* name = "t") { return GameObject::Create(name)->transform(); }
    Engine engine;
};

TEST_F(TweenTest, MoveReachesItsExactEndAtItsDurationAndCompletesOnce) {
    Transform* t = MakeTransform();
    t->SetPosition({1.1f, 2.0f, 0.0f});
    const Vec3 end{0.7f, -3.3f, 0.3f};
    int completed = 0;
    // The end is compared exactly, not within a tolerance. Adding the rounded difference 0.7 - 1.1
    // back to 1.1 need not give 0.7 in float, so the last frame has to yield the end value itself.
    TweenHandle h = Tweens::Move(t, end, 1.0f).OnComplete([&] { ++completed; });

    Frames(30);
    // The default ease (OutQuad) is three quarters of the way at half time.
    EXPECT_NEAR(t->position().x, 1.1f + (0.7f - 1.1f) * 0.75f, 1e-4f);
    // Frame 59 is the last one before the end. Checking it as well as frame 60 pins completion to
    // one frame, neither early nor late.
    Frames(29);
    EXPECT_EQ(completed, 0);
    EXPECT_NE(t->position().y, end.y);
    Frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(t->position().x, end.x);
    EXPECT_EQ(t->position().y, end.y);
    EXPECT_EQ(t->position().z, end.z);
    EXPECT_FALSE(h.IsActive());
    Frames(30);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(t->position().y, end.y);
}

// The delay takes 30 frames, and the position is changed after 15 of them. Frame 60 is then
// halfway through the move: 4 + (10 - 4) * 0.5 = 7. A start value captured at creation would give
// 5.
TEST_F(TweenTest, StartValueIsReadWhenTheTweenBeginsAfterItsDelay) {
    Transform* t = MakeTransform();
    TweenHandle h = Tweens::MoveX(t, 10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_EQ(t->position().x, 0.0f) << "nothing moves during the delay";
    t->SetPosition({4.0f, 0, 0});  // moved by someone else before the tween begins
    Frames(15 + 30);
    EXPECT_NEAR(t->position().x, 7.0f, 1e-3f) << "halfway from 4, where it was when it began";
    Frames(30);
    EXPECT_EQ(t->position().x, 10.0f);
    EXPECT_FALSE(h.IsActive());
}

// With no duration there is nothing to interpolate, yet the tween still goes through the normal
// frame step: one frame sets the end and runs OnComplete once.
TEST_F(TweenTest, ZeroDurationSetsTheEndOnItsFirstFrame) {
    Transform* t = MakeTransform();
    int completed = 0;
    Tweens::ScaleX(t, 3.0f, 0.0f).OnComplete([&] { ++completed; });
    Frames(1);
    EXPECT_EQ(t->localScale().x, 3.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndFinishExactly) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::vector<std::pair<int, float>> framesToValue;  // value after that many frames
        // Whether the tween is still running after the last listed frame. It also decides if
        // OnComplete is expected once or not at all.
        bool activeAtLast;
    };
    // A loop is 60 frames, and under Yoyo every second one runs backwards. Frame 75 of the first
    // case is a quarter into the way back, so 0.75. In the endless case frame 570 is in the tenth
    // loop, going back, and frame 615 is in the eleventh, going forward, so 0.25.
    const Case cases[] = {
        {"yoyo twice: there and back", 2, LoopType::Yoyo, {{30, 0.5f}, {60, 1.0f}, {75, 0.75f}, {120, 0.0f}}, false},
        {"yoyo three times ends at the end", 3, LoopType::Yoyo, {{90, 0.5f}, {180, 1.0f}}, false},
        {"restart twice", 2, LoopType::Restart, {{30, 0.5f}, {90, 0.5f}, {120, 1.0f}}, false},
        {"yoyo forever", -1, LoopType::Yoyo, {{60 * 9 + 30, 0.5f}, {60 * 10 + 15, 0.25f}, {60 * 11 + 15, 0.75f}}, true},
        {"restart forever", -1, LoopType::Restart, {{60 * 7 + 15, 0.25f}, {60 * 8 + 45, 0.75f}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new transform for each case keeps the endless tweens, which go on running after their
        // case, away from the values read later.
        Transform* t = MakeTransform();
        int completed = 0;
        TweenHandle h = Tweens::MoveX(t, 1.0f, 1.0f)
                            .SetEase(Ease::Linear)
                            .SetLoops(c.loops, c.type)
                            .OnComplete([&] { ++completed; });
        int frame = 0;
        for (auto [at, value] : c.framesToValue) {
            // The frame numbers in the table count from the start of the case, so only the
            // difference to the previous entry is stepped.
            for (; frame < at; ++frame) engine.Step();
            EXPECT_NEAR(t->position().x, value, 1e-3f) << "after frame " << at;
        }
        EXPECT_EQ(h.IsActive(), c.activeAtLast);
        EXPECT_EQ(completed, c.activeAtLast ? 0 : 1);
        // Only a finished tween has to land exactly; the samples on the way are allowed rounding
        // error.
        if (!c.activeAtLast) {
            EXPECT_EQ(t->position().x, c.framesToValue.back().second) << "exact at completion";
        }
    }
}

TEST_F(TweenTest, RotationsTurnTheShortWayOrFullTurns) {
    struct Case {
        const char* name;
        float start;
        float end;
        RotateMode mode;
        bool relative;
        float half;
        float final;
    };
    // FullTurn goes through the plain difference: 350 to 10 is -340, with 180 at half time. Fast
    // takes the shortest turn to the same heading: 350 to 10 is +20, with 360 at half time, and a
    // relative 360 is no turn at all. In both modes the last frame stores the requested angle,
    // hence 10 rather than 370, and 390 after a Fast tween that stood still at 30.
    const Case cases[] = {
        {"full turn, relative 360", 30, 360, RotateMode::FullTurn, true, 210, 390},
        {"full turns, relative 720", 0, 720, RotateMode::FullTurn, true, 360, 720},
        {"fast, relative 360 does not move", 30, 360, RotateMode::Fast, true, 30, 390},
        {"fast, 350 to 10 goes up through 360", 350, 10, RotateMode::Fast, false, 360, 10},
        {"full turn, 350 to 10 goes back down", 350, 10, RotateMode::FullTurn, false, 180, 10},
        {"fast, relative -90", 45, -90, RotateMode::Fast, true, 0, -45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* t = MakeTransform();
        t->SetLocalRotation(c.start);
        Tweens::LocalRotate(t, c.end, 1.0f, c.mode).SetRelative(c.relative).SetEase(Ease::Linear);
        Frames(30);
        EXPECT_NEAR(t->localRotation(), c.half, 1e-2f);
        Frames(30);
        // Angles such as 390 and 720 are read back as they were set. Wrapping them into one turn
        // would break these exact comparisons.
        EXPECT_EQ(t->localRotation(), c.final);
    }
}

TEST_F(TweenTest, WorldRotateFollowsTheParent) {
    Transform* parent = MakeTransform("parent");
    parent->SetLocalRotation(90);
    Transform* child = GameObject::Create("child", parent)->transform();
    // The end angle is in world space. Under a parent turned by 90, a world angle of 180 means a
    // local one of 90.
    Tweens::Rotate(child, 180, 1.0f, RotateMode::FullTurn).SetEase(Ease::Linear);
    Frames(60);
    EXPECT_NEAR(child->eulerZ(), 180.0f, 1e-4f);
    EXPECT_NEAR(child->localRotation(), 90.0f, 1e-4f);
}

TEST_F(TweenTest, ShortcutsTweenWhatTheyName) {
    struct Case {
        const char* name;
        std::function<TweenHandle(Transform*, Camera*)> make;
        // Reads the tweened property as a Vec3 so that all cases share the same checks. The
        // camera's size goes into x, with the other two left at 0.
        std::function<Vec3(Transform*, Camera*)> read;
        Vec3 half;
        Vec3 end;
    };
    // Every object starts at (1, 1, 1), scale 1, camera size 5; a parent sits at (10, 0, 0).
    const Case cases[] = {
        {"Move (world)", [](Transform* t, Camera*) { return Tweens::Move(t, {3, -1, 1}, 1); },
         [](Transform* t, Camera*) { return t->position(); }, {7, 0, 1}, {3, -1, 1}},
        {"MoveX", [](Transform* t, Camera*) { return Tweens::MoveX(t, 3, 1); },
         [](Transform* t, Camera*) { return t->position(); }, {7, 1, 1}, {3, 1, 1}},
        {"MoveY", [](Transform* t, Camera*) { return Tweens::MoveY(t, 3, 1); },
         [](Transform* t, Camera*) { return t->position(); }, {11, 2, 1}, {11, 3, 1}},
        {"LocalMove", [](Transform* t, Camera*) { return Tweens::LocalMove(t, {3, 3, 3}, 1); },
         [](Transform* t, Camera*) { return t->localPosition(); }, {2, 2, 2}, {3, 3, 3}},
        {"Scale uniform", [](Transform* t, Camera*) { return Tweens::Scale(t, 2.0f, 1); },
         [](Transform* t, Camera*) { return t->localScale(); }, {1.5f, 1.5f, 1.5f}, {2, 2, 2}},
        {"Scale per axis", [](Transform* t, Camera*) { return Tweens::Scale(t, Vec3{2, 0, 1}, 1); },
         [](Transform* t, Camera*) { return t->localScale(); }, {1.5f, 0.5f, 1}, {2, 0, 1}},
        {"ScaleX", [](Transform* t, Camera*) { return Tweens::ScaleX(t, 3, 1); },
         [](Transform* t, Camera*) { return t->localScale(); }, {2, 1, 1}, {3, 1, 1}},
        {"OrthoSize", [](Transform*, Camera* c) { return Tweens::OrthoSize(c, 8.5f, 1); },
         [](Transform*, Camera* c) { return Vec3{c->orthographicSize, 0, 0}; }, {6.75f, 0, 0}, {8.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* parent = MakeTransform("parent");
        parent->SetPosition({10, 0, 0});
        Transform* t = GameObject::Create("t", parent)->transform();
        t->SetLocalPosition({1, 1, 1});
        Camera* cam = t->gameObject()->AddComponent<Camera>();
        TweenHandle h = c.make(t, cam).SetEase(Ease::Linear);
        Frames(30);
        Vec3 half = c.read(t, cam);
        EXPECT_NEAR(half.x, c.half.x, 1e-3f);
        EXPECT_NEAR(half.y, c.half.y, 1e-3f);
        EXPECT_NEAR(half.z, c.half.z, 1e-3f);
        Frames(30);
        Vec3 end = c.read(t, cam);
        EXPECT_FLOAT_EQ(end.x, c.end.x);
        EXPECT_FLOAT_EQ(end.y, c.end.y);
        EXPECT_FLOAT_EQ(end.z, c.end.z);
        EXPECT_FALSE(h.IsActive());
        // Clears the child and its camera along with the parent, so that each case starts from new
        // objects.
        Destroy(parent->gameObject());
        Frames(1);
    }
}

TEST_F(TweenTest, GenericToTweensAnyValueOfAnObject) {
    // As a sprite fade would: the value lives in a component, reached through a Ref.
    struct Tint : Component {
        Color color = Color::white();
        float alpha = 1;
    };
    Tint* tint = GameObject::Create("sprite")->AddComponent<Tint>();
    Ref<Tint> r = tint;
    // The first argument is the object the tween belongs to, which is what Kill looks up later.
    // The getter supplies the start value, and the setter receives each new one.
    Tweens::To(
        tint, [r] { return r->color; }, [r](Color c) { r->color = c; }, Color{1, 0, 0, 0}, 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To(
        tint, [r] { return r->alpha; }, [r](float a) { r->alpha = a; }, 0.0f, 0.5f)
        .SetEase(Ease::Linear);
    // At 0.25 s the alpha tween is halfway through its 0.5 s, but the color tween is only a
    // quarter through its 1 s, so green has gone from 1 to 0.75. The two run on separate clocks
    // though they share a target.
    Frames(15);
    EXPECT_NEAR(tint->alpha, 0.5f, 1e-4f);
    EXPECT_NEAR(tint->color.g, 0.75f, 1e-4f);
    Frames(45);
    EXPECT_EQ(tint->alpha, 0.0f);
    EXPECT_TRUE(tint->color == (Color{1, 0, 0, 0}));
    // Kill returns how many tweens it stopped, so 0 shows that finished ones are no longer found
    // under their target.
    EXPECT_EQ(Tweens::Kill(tint), 0) << "both finished";
}

TEST_F(TweenTest, ScaledTimeByDefaultUnscaledOnRequest) {
    Time::SetTimeScale(0.5f);
    Transform* a = MakeTransform("scaled");
    Transform* b = MakeTransform("unscaled");
    Tweens::MoveX(a, 1, 1).SetEase(Ease::Linear);
    Tweens::MoveX(b, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    // At half speed 60 frames add up to 0.5 s of scaled time, so the first tween is halfway while
    // the unscaled one has finished its full second.
    Frames(60);
    EXPECT_NEAR(a->position().x, 0.5f, 1e-3f);
    EXPECT_EQ(b->position().x, 1.0f);
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_NEAR(a->position().x, 0.5f, 1e-3f) << "paused game, paused tween";
}

// 0.49 / 0.7 is 0.7 s of real time, or 42 frames. An exact comparison with the summed time would
// finish a frame late, so a small shortfall has to count as reached. Frame 41 stands at about
// 0.478 s, more than a hundredth short, and must not.
TEST_F(TweenTest, CompletesOnTheFrameItsDurationIsReachedAtAnyTimeScale) {
    Time::SetTimeScale(0.7f);  // 42 frames make 0.49 s, in float steps a hair short of it
    Transform* t = MakeTransform();
    int completed = 0;
    Tweens::MoveX(t, 1, 0.49f).OnComplete([&] { ++completed; });
    Frames(41);
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    Transform* a = MakeTransform("a");
    Transform* b = MakeTransform("b");
    int completions = 0;
    // The three tweens share this counter, so the total at the end shows that the two killed ones
    // never reported completion.
    auto count = [&] { ++completions; };
    TweenHandle a1 = Tweens::MoveX(a, 5, 1).OnComplete(count);
    TweenHandle a2 = Tweens::Scale(a, 2.0f, 1).OnComplete(count);
    TweenHandle b1 = Tweens::MoveX(b, 5, 1).OnComplete(count);
    Frames(30);
    const float ax = a->position().x;
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_FALSE(a1.IsActive());
    EXPECT_FALSE(a2.IsActive());
    EXPECT_TRUE(b1.IsActive());
    // These frames take the clock to 1 s, when the killed tweens would have ended too. The
    // unchanged x and the single completion show that they really stopped.
    Frames(30);
    EXPECT_EQ(a->position().x, ax) << "left where it was";
    EXPECT_EQ(b->position().x, 5.0f);
    EXPECT_EQ(completions, 1) << "only b's tween completed";
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndRunsOnComplete) {
    Transform* t = MakeTransform();
    int completed = 0;
    TweenHandle h = Tweens::MoveY(t, 4, 2).SetDelay(1).OnComplete([&] { ++completed; });
    // Ten frames in, the tween is still in its 1 s delay and has not begun. Kill(true) sets the
    // end value and runs OnComplete all the same, inside the call, with no further frame needed.
    Frames(10);
    h.Kill(true);
    EXPECT_EQ(t->position().y, 4.0f);
    EXPECT_EQ(completed, 1);
    // A second kill through the same handle does nothing. The 200 frames go past the 180 that
    // delay and duration would have taken, so a late second completion would be seen.
    h.Kill(true);
    Frames(200);
    EXPECT_EQ(completed, 1);
    // An endless tween has no end to jump to: it just stops.
    TweenHandle forever = Tweens::MoveY(t, 8, 1).SetLoops(-1).OnComplete([&] { ++completed; });
    Frames(10);
    Tweens::Kill(t, true);
    EXPECT_FALSE(forever.IsActive());
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DestroyedTargetKillsTheTweenWithoutCompletion) {
    GameObject* go = GameObject::Create("doomed");
    int completed = 0;
    TweenHandle h = Tweens::Move(go->transform(), {5, 5, 0}, 1).OnComplete([&] { ++completed; });
    Frames(30);
    Destroy(go);
    // One frame after Destroy the handle has to report inactive, well before the tween's own end
    // at frame 60.
    Frames(1);
    EXPECT_FALSE(h.IsActive()) << "dead as soon as the object is";
    Frames(60);
    EXPECT_EQ(completed, 0);
    // The manager's count must drop to zero too: a tween whose target is gone is removed, not kept
    // until its time is up.
    EXPECT_EQ(engine.Service<TweenManager>().activeCount(), 0u);
}

TEST_F(TweenTest, DestroyedTargetOfAGenericTweenIsNeverTouched) {
    struct Value : Component {
        float v = 0;
    };
    Value* value = GameObject::Create("v")->AddComponent<Value>();
    Value* raw = value;  // deliberately raw: the tween must not call the setter once it is gone
    int sets = 0;
    int completed = 0;
    // The getter and setter cannot tell whether the component still exists, so the only protection
    // is the target passed as the first argument. The tween has to check it before calling either
    // of them.
    Tweens::To(
        value, [raw] { return raw->v; },
        [raw, &sets](float v) {
            raw->v = v;
            ++sets;
        },
        1.0f, 1.0f)
        .OnComplete([&] { ++completed; });
    Frames(10);
    const int before = sets;
    // Destroys the component alone and leaves its GameObject. The tween is bound to the component,
    // so this has to be enough to stop it.
    DestroyImmediate(value);
    Frames(60);
    EXPECT_EQ(sets, before);
    EXPECT_EQ(completed, 0);
}

// Starting a tween does not replace one already running on the same target. Each has its own id
// and reaches its own end.
TEST_F(TweenTest, TweensOfOneTargetStartedTwiceRunSideBySide) {
    Transform* t = MakeTransform();
    TweenHandle first = Tweens::MoveX(t, 10, 1).SetEase(Ease::Linear);
    TweenHandle second = Tweens::ScaleX(t, 3, 1).SetEase(Ease::Linear);
    Frames(60);
    EXPECT_EQ(t->position().x, 10.0f);
    EXPECT_EQ(t->localScale().x, 3.0f);
    EXPECT_NE(first.id(), second.id());
}

TEST_F(TweenTest, CallbacksMayChainKillAndStartTweens) {
    Transform* t = MakeTransform();
    std::vector<std::string> log;
    // Lasts 10 s, so when it is found inactive at frame 30 only the Kill in the callback can have
    // ended it.
    TweenHandle other = Tweens::ScaleX(t, 9, 10);
    // Runs in the middle of the tween pass, so the manager has to cope with a tween being killed
    // and another added while it goes through them. The nested callback runs after this one has
    // returned; its references lead to the test's own variables, which are still there.
    Tweens::MoveX(t, 1, 0.5f).OnComplete([&] {
        log.push_back("first done");
        other.Kill();
        Tweens::MoveX(t, 2, 0.5f).OnComplete([&] { log.push_back("second done"); });
    });
    Frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"first done"}));
    EXPECT_FALSE(other.IsActive());
    // The second move is created on frame 30 and takes its first step on frame 31, so it ends on
    // frame 60. Had it also been stepped on frame 30, it would be done by frame 59.
    Frames(29);
    EXPECT_EQ(log.size(), 1u) << "a tween made during the tween pass begins next frame";
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first done", "second done"}));
    EXPECT_EQ(t->position().x, 2.0f);
}

// A plain TEST without the fixture, because the engines' lifetimes are the subject here: the first
// must be gone before the second is made.
TEST(TweenHandleTest, HandlesOutliveTheirTweensAndTheirEngine) {
    TweenHandle stale;
    {
        // The inner scope ends this engine while its tween is still unfinished, leaving the handle
        // with nothing behind it.
        Engine first;
        stale = Tweens::MoveX(GameObject::Create("t")->transform(), 1, 0.1f);
        EXPECT_TRUE(stale.IsActive());
    }
    EXPECT_FALSE(stale.IsActive());
    Engine second;
    TweenHandle fresh = Tweens::MoveX(GameObject::Create("t")->transform(), 1, 1);
    // Every setter on a stale handle does nothing and still returns a handle, so the chain can go
    // on. Kill(true) would complete the new tween if the old handle were mistaken for it.
    stale.SetEase(Ease::Linear).SetLoops(3).OnComplete([] {}).Kill(true);
    EXPECT_TRUE(fresh.IsActive()) << "a stale handle never reaches a newer tween";
    // A default-made handle follows the same rules as a stale one: inactive, and Kill has no
    // effect.
    TweenHandle empty;
    EXPECT_FALSE(empty.IsActive());
    empty.Kill();
}

TEST_F(TweenTest, NullObjectsAreLoggedAndSkipped) {
    LogCapture log;
    EXPECT_FALSE(Tweens::Move(nullptr, {1, 1, 0}, 1).IsActive());
    EXPECT_FALSE(Tweens::OrthoSize(nullptr, 1, 1).IsActive());
    // The getter is an empty std::function, which throws when called. A null target therefore has
    // to be turned away before anything is read.
    EXPECT_FALSE(Tweens::To(nullptr, std::function<float()>{}, [](float) {}, 1.0f, 1).IsActive());
    // One message for each of the three creation calls. Each still returns a handle, an inactive
    // one, so callers may chain on it without a check.
    EXPECT_EQ(log.Count("Tweens::"), 3);
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
}

}  // namespace
