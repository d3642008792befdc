// Animation handlers: single clips on an animator, and concurrent and sequential groups of
// other handlers' animations.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/animation/ConcurrentAnimationHandler.h"
#include "game/animation/EntityAnimationHandler.h"
#include "game/animation/SequentialAnimationHandler.h"
#include "tests/game/animation/AnimationTestSupport.h"
#include "support/GameTest.h"

using animtest::RecordingHandler;

namespace {

// Builds clips, controllers and member groups, then checks what the handlers make of them. A clip
// lasts its frame count divided by its rate, which is where the expected lengths come from. Entity
// tests read the result from the animator, while group tests read the plays and stops noted by the
// recording handlers behind a, b and c. Time passes only through engine.Step(), so a wait is a
// number of frames at 60 to the second. Group handlers are given their groups after they are
// created and before they are first asked for a length or a play.
std::shared_ptr<eng::AnimationClip> Clip(const std::string& name, int frames, float fps) {
    auto clip = std::make_shared<eng::AnimationClip>(name);
    for (int i = 0; i < frames; ++i) clip->sprites.push_back(name + std::to_string(i));
    clip->frameRate = fps;
    return clip;
}

// "Cast" 1.5 s and "Reel" 0.8 s.
std::shared_ptr<eng::AnimatorController> Rod(const std::string& name = "Rod") {
    auto c = std::make_shared<eng::AnimatorController>(name);
    c->AddClip(Clip("Cast", 3, 2));
    c->AddClip(Clip("Reel", 4, 5));
    c->AddState("Cast", "Cast");
    c->AddState("Reel", "Reel");
    return c;
}

class AnimationHandlerTest : public GameTest {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step();
    }
    // An animator with the controller, then the handler, as a scene builds them.
    EntityAnimationHandler* MakeEntity(std::shared_ptr<eng::AnimatorController> controller, bool withAnimator = true) {
        // The animator is added before the handler, and the tests read it back through the
        // handler's entityAnimator. A null controller is allowed and leaves an animator with
        // nothing to play.
        eng::GameObject* go = eng::GameObject::Create("Fisher");
        go->AddComponent<eng::SpriteRenderer>();
        if (withAnimator) go->AddComponent<eng::Animator>()->SetRuntimeAnimatorController(std::move(controller));
        return go->AddComponent<EntityAnimationHandler>();
    }
    // Three handlers whose entries are 0.5 s, 1.2 s and without an animation.
    template <class Group>
    Group Trio() {
        eng::GameObject* go = eng::GameObject::Create("Members");
        // Each call points the fixture's a, b and c at new recorders on a new object. A test that
        // calls this twice therefore sees fresh counts, and the group made earlier keeps recorders
        // that a, b and c no longer reach.
        for (auto* h : {&a, &b, &c}) *h = go->AddComponent<RecordingHandler>();
        a->lengths["a"] = 0.5f;
        b->lengths["b"] = 1.2f;
        Group g;
        g.AnimationGroupName = "Trio";
        // "c" gets no entry in its recorder's lengths, which makes it the member without an
        // animation. The group handlers must leave it out of the length and still play it.
        g.animations = {{"a", a}, {"b", b}, {"c", c}};
        return g;
    }

    eng::Engine engine;
    RecordingHandler* a = nullptr;
    RecordingHandler* b = nullptr;
    RecordingHandler* c = nullptr;
};

// ---- entity handler ----

TEST_F(AnimationHandlerTest, EntityLengthsComeFromTheControllerAndUnknownNamesAreRefused) {
    EntityAnimationHandler* h = MakeEntity(Rod());
    eng::Animator* animator = h->entityAnimator.Get();
    ASSERT_NE(animator, nullptr);
    EXPECT_FLOAT_EQ(h->getAnimationLength("Cast"), 1.5f);
    EXPECT_FLOAT_EQ(h->getAnimationLength("Reel"), 0.8f);

    // A speed other than 1 shows whether a refused play touches the animator: an accepted play
    // sets the speed to 1, as the resume test shows, so 0.5 has to survive.
    animator->speed = 0.5f;
    eng::LogCapture log;
    EXPECT_EQ(h->getAnimationLength("Swim"), -1.0f);
    h->playAnimation("Swim");
    // Two reports: one from the length query and one from the refused play.
    EXPECT_EQ(log.Count("[EntityAnimationHandler] Animation \"Swim\" does not exist in Rod (AnimatorController)!"), 2);
    // "Cast" was the first state added to the controller, so the animator rests in it until
    // something else is played.
    EXPECT_EQ(animator->currentStateName(), "Cast");
    EXPECT_EQ(animator->speed, 0.5f);
    EXPECT_EQ(h->getCurrentAnimation(), "");

    log.Clear();
    EXPECT_EQ(h->getAnimationLength(""), -1.0f);
    EXPECT_TRUE(log.lines().empty()) << "an empty name is not reported";
}

TEST_F(AnimationHandlerTest, EntityRepeatedPlayGoesOnStopFreezesAndPlayResumes) {
    EntityAnimationHandler* h = MakeEntity(Rod());
    eng::Animator* animator = h->entityAnimator.Get();
    // Asks for the same clip before each frame, as game code does. If a repeated request restarted
    // the clip, the normalized time would stay near zero instead of reaching 24 / 60 / 0.8 = 0.5.
    for (int i = 0; i < 24; ++i) {
        h->playAnimation("Reel");
        engine.Step();
    }
    EXPECT_EQ(h->getCurrentAnimation(), "Reel");
    EXPECT_NEAR(animator->currentNormalizedTime(), 0.5f, 1e-3f) << "0.4 s of a 0.8 s clip, never restarted";

    h->stopAllAnimations();
    // Stopping works through the animator's speed. The state and its time are kept, which is what
    // lets a later play go on from the same pose.
    EXPECT_EQ(animator->speed, 0.0f);
    EXPECT_EQ(h->getCurrentAnimation(), "");
    Frames(20);
    EXPECT_NEAR(animator->currentNormalizedTime(), 0.5f, 1e-3f) << "the pose is frozen";

    h->playAnimation("Reel");
    EXPECT_EQ(animator->speed, 1.0f);
    Frames(6);
    // Six frames are 0.1 s, an eighth of the 0.8 s clip, so 0.5 + 0.125 = 0.625. The 20 frames
    // spent stopped add nothing.
    EXPECT_NEAR(animator->currentNormalizedTime(), 0.625f, 1e-3f) << "goes on from the frozen pose";
}

TEST_F(AnimationHandlerTest, EntityWithoutAnimatorOrControllerPlaysNothingSilently) {
    // Both setups have to behave alike: no length, no current animation and no log line, even
    // though "Cast" is a name the handler cannot find.
    for (bool withAnimator : {false, true}) {
        SCOPED_TRACE(withAnimator ? "animator without controller" : "no animator");
        EntityAnimationHandler* h = MakeEntity(nullptr, withAnimator);
        eng::LogCapture log;
        EXPECT_EQ(h->getAnimationLength("Cast"), -1.0f);
        h->playAnimation("Cast");
        h->stopAllAnimations();
        EXPECT_EQ(h->getCurrentAnimation(), "");
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(AnimationHandlerTest, EntityKeepsTheFirstControllersClipNamesAfterASwap) {
    EntityAnimationHandler* h = MakeEntity(Rod());
    eng::Animator* animator = h->entityAnimator.Get();
    auto jig = std::make_shared<eng::AnimatorController>("JigRod");
    jig->AddClip(Clip("Jig", 2, 2));
    // This "Reel" lasts 2 / 2 = 1 s against 0.8 s in the first controller, so the length asked for
    // at the end tells which controller it came from.
    jig->AddClip(Clip("Reel", 2, 2));
    jig->AddState("Jig", "Jig");
    jig->AddState("Reel", "Reel");
    animator->SetRuntimeAnimatorController(jig);

    eng::LogCapture log;
    h->playAnimation("Jig");
    // The handler checks names against the clips it took from the first controller, so "Jig" is
    // refused although the new controller has it. The message still names the controller now in
    // place.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "\"Jig\" does not exist in JigRod (AnimatorController)!"));
    EXPECT_EQ(animator->currentStateName(), "Jig") << "entered as the new default, not by the refused play";
    h->playAnimation("Reel");
    // "Reel" passes the check because the first controller had it too, and the animator then
    // enters the new controller's state of that name.
    EXPECT_EQ(animator->currentStateName(), "Reel");
    EXPECT_FLOAT_EQ(h->getAnimationLength("Reel"), 0.8f) << "the length is the first controller's";
}

// ---- group handlers ----

TEST_F(AnimationHandlerTest, ConcurrentGroupLastsAsLongAsItsLongestEntryAndPlaysAllAtOnce) {
    auto* h = eng::GameObject::Create("Groups")->AddComponent<ConcurrentAnimationHandler>();
    h->concurrentAnimationGroups = {Trio<ConcurrentAnimationGroup>(), ConcurrentAnimationGroup{}};
    h->concurrentAnimationGroups[1].AnimationGroupName = "Nothing";
    // Its only entry lasts 0.5 s, so a lookup that took the last match instead of the first would
    // answer 0.5 rather than 1.2.
    ConcurrentAnimationGroup later;  // a second group of the same name is never used
    later.AnimationGroupName = "Trio";
    later.animations = {{"a", a}};
    h->concurrentAnimationGroups.push_back(later);
    // The longest of 0.5 s and 1.2 s counts, and "c" without a length does not disturb it.
    EXPECT_FLOAT_EQ(h->getAnimationLength("Trio"), 1.2f);
    // A group that exists but has no entries lasts 0. The answer -1 is kept for names that are not
    // found.
    EXPECT_FLOAT_EQ(h->getAnimationLength("Nothing"), 0.0f);

    h->stopAllAnimations();  // never played: nothing to stop
    EXPECT_EQ(a->stops + b->stops + c->stops, 0);

    h->playAnimation("Trio");
    EXPECT_EQ(h->getCurrentAnimation(), "Trio");
    // All three are checked with no frame stepped since the play, so the members are started
    // inside the call itself.
    for (auto* r : {a, b, c}) ASSERT_EQ(r->plays.size(), 1u);
    EXPECT_EQ(a->plays[0].name, "a");
    EXPECT_EQ(c->plays[0].name, "c") << "an entry without a length is still played";

    h->playAnimation("Quartet");  // no such group: nothing happens
    EXPECT_EQ(h->getCurrentAnimation(), "Trio");

    h->stopAllAnimations();
    EXPECT_EQ(a->stops, 1);
    EXPECT_EQ(b->stops, 1);
    EXPECT_EQ(c->stops, 1);
    // Stopping reaches the members but keeps the group's name as the current animation, unlike the
    // entity handler, which answers an empty name after a stop.
    EXPECT_EQ(h->getCurrentAnimation(), "Trio");
}

TEST_F(AnimationHandlerTest, SequentialGroupStartsEachEntryAfterThoseBeforeInRealTime) {
    auto* h = eng::GameObject::Create("Groups")->AddComponent<SequentialAnimationHandler>();
    h->sequentialAnimationGroups = {Trio<SequentialAnimationGroup>()};
    // The lengths add up to 0.5 + 1.2 = 1.7. The missing length of "c" counts as nothing; adding
    // it as -1 would give 0.7.
    EXPECT_FLOAT_EQ(h->getAnimationLength("Trio"), 1.7f);

    eng::Time::SetTimeScale(0.5f);  // the delays are real time: a slowed game does not stretch them
    Frames(3);
    const float t0 = eng::Time::unscaledTime();
    h->playAnimation("Trio");
    // 150 frames are 2.5 s of real time but only 1.25 s of game time at half speed. Had the delays
    // followed game time, "c" at 1.7 s would not have started by now.
    Frames(150);
    // The time scale is set through a static call and not on this handler, so it is put back
    // before the second half of the test.
    eng::Time::SetTimeScale(1.0f);
    ASSERT_EQ(a->plays.size(), 1u);
    ASSERT_EQ(b->plays.size(), 1u);
    ASSERT_EQ(c->plays.size(), 1u);
    // A delayed play can only start on a frame, so it may come up to one frame late. The small
    // extra covers float rounding.
    const float frame = 1.0f / 60.0f + 1e-4f;
    // The first entry has no delay and plays inside the call, hence the far tighter tolerance.
    EXPECT_NEAR(a->plays[0].unscaledTime - t0, 0.0f, 1e-6f);
    EXPECT_NEAR(b->plays[0].unscaledTime - t0, 0.5f, frame);
    EXPECT_NEAR(c->plays[0].unscaledTime - t0, 1.7f, frame);

    // An entry without a length takes no time: the one after it starts with it.
    auto* first = eng::GameObject::Create("Groups")->AddComponent<SequentialAnimationHandler>();
    // This call also renews a, b and c, so the plays counted below belong to the second handler
    // alone.
    SequentialAnimationGroup group = Trio<SequentialAnimationGroup>();
    // With "c" in front, "c" and "a" are both due at 0 s and "b" at 0.5 s, well within the 60
    // frames that follow.
    group.animations = {{"c", c}, {"a", a}, {"b", b}};
    SequentialAnimationGroup later;  // a second group of the same name is never used
    later.AnimationGroupName = "Trio";
    later.animations = {{"b", b}};
    first->sequentialAnimationGroups = {group, later};
    EXPECT_FLOAT_EQ(first->getAnimationLength("Trio"), 1.7f);
    const float t1 = eng::Time::unscaledTime();
    first->playAnimation("Trio");
    Frames(60);
    ASSERT_EQ(a->plays.size(), 1u);
    ASSERT_EQ(b->plays.size(), 1u);
    EXPECT_NEAR(a->plays[0].unscaledTime - t1, 0.0f, 1e-6f);
    EXPECT_NEAR(b->plays[0].unscaledTime - t1, 0.5f, frame);
}

TEST_F(AnimationHandlerTest, SequentialRepeatRequestsStartNoSecondSetUntilStopped) {
    auto* h = eng::GameObject::Create("Groups")->AddComponent<SequentialAnimationHandler>();
    h->sequentialAnimationGroups = {Trio<SequentialAnimationGroup>()};
    // 120 frames are 2 s, longer than the group's 1.7 s. Requests made after the last entry has
    // started must therefore not begin a second set either.
    for (int i = 0; i < 120; ++i) {  // a state block asks every frame
        h->playAnimation("Trio");
        engine.Step();
    }
    EXPECT_EQ(a->plays.size(), 1u);
    EXPECT_EQ(b->plays.size(), 1u);
    EXPECT_EQ(c->plays.size(), 1u);

    h->stopAllAnimations();
    EXPECT_EQ(a->stops, 1);
    h->playAnimation("Trio");
    // The first entry plays inside the call, so its second play shows without another frame.
    EXPECT_EQ(a->plays.size(), 2u) << "after a stop the group starts over";
}

TEST_F(AnimationHandlerTest, SequentialStopCancelsThePlaysStillPending) {
    auto* h = eng::GameObject::Create("Groups")->AddComponent<SequentialAnimationHandler>();
    h->sequentialAnimationGroups = {Trio<SequentialAnimationGroup>()};
    h->playAnimation("Trio");
    // 10 frames are about 0.17 s: "a" has played, while "b" is due at 0.5 s and "c" at 1.7 s.
    Frames(10);
    h->stopAllAnimations();
    // Waits past 1.7 s, so a play left pending would have shown up by now.
    Frames(150);
    EXPECT_EQ(a->plays.size(), 1u);
    EXPECT_TRUE(b->plays.empty());
    EXPECT_TRUE(c->plays.empty());
    EXPECT_EQ(b->stops, 1) << "every entry of the current group is stopped";
    EXPECT_EQ(c->stops, 1);
}

TEST_F(AnimationHandlerTest, GroupLengthsAreCachedUnlessLiveTesting) {
    eng::GameObject* go = eng::GameObject::Create("Groups");
    RecordingHandler* member = go->AddComponent<RecordingHandler>();
    member->lengths["x"] = 1.0f;
    // Returns the base type so that both kinds of handler fit in one table of cases. The live flag
    // and the group are set before the first frame, when the lengths are worked out.
    auto makeConcurrent = [&](bool live) -> AnimationHandler* {
        auto* h = go->AddComponent<ConcurrentAnimationHandler>();
        h->LiveTestingEnabled = live;
        h->concurrentAnimationGroups.push_back({});
        h->concurrentAnimationGroups[0].AnimationGroupName = "G";
        h->concurrentAnimationGroups[0].animations = {{"x", member}};
        return h;
    };
    auto makeSequential = [&](bool live) -> AnimationHandler* {
        auto* h = go->AddComponent<SequentialAnimationHandler>();
        h->LiveTestingEnabled = live;
        h->sequentialAnimationGroups.push_back({});
        h->sequentialAnimationGroups[0].AnimationGroupName = "G";
        h->sequentialAnimationGroups[0].animations = {{"x", member}};
        return h;
    };
    const struct {
        const char* what;
        AnimationHandler* handler;
        float afterChange;
    } cases[] = {
        {"concurrent, cached", makeConcurrent(false), 1.0f},
        {"concurrent, live", makeConcurrent(true), 2.0f},
        {"sequential, cached", makeSequential(false), 1.0f},
        {"sequential, live", makeSequential(true), 2.0f},
    };
    Frames(1);  // the tables are built at the first frame
    // The change comes after the tables were built. A cached length stays at 1 s, while a live
    // testing handler reads its member again and answers 2 s.
    member->lengths["x"] = 2.0f;
    for (const auto& row : cases) EXPECT_FLOAT_EQ(row.handler->getAnimationLength("G"), row.afterChange) << row.what;
}

TEST_F(AnimationHandlerTest, GroupHandlersReportUnknownGroups) {
    eng::GameObject* go = eng::GameObject::Create("Groups");
    auto* concurrent = go->AddComponent<ConcurrentAnimationHandler>();
    auto* sequential = go->AddComponent<SequentialAnimationHandler>();
    {
        eng::LogCapture log;
        EXPECT_EQ(concurrent->getAnimationLength("Trio"), -1.0f);
        EXPECT_EQ(sequential->getAnimationLength("Trio"), -1.0f);
        EXPECT_TRUE(log.lines().empty()) << "a handler without groups answers -1 silently";
    }
    concurrent->concurrentAnimationGroups = {Trio<ConcurrentAnimationGroup>()};
    sequential->sequentialAnimationGroups = {Trio<SequentialAnimationGroup>()};
    // The handlers were already asked for a length while they had no groups, so the stored lengths
    // are dropped before the groups just assigned are queried.
    concurrent->allConcurrentAnimationGroupLengths.reset();
    sequential->allSequentialAnimationGroupLengths.reset();

    eng::LogCapture log;
    EXPECT_EQ(concurrent->getAnimationLength("Duet"), -1.0f);
    EXPECT_EQ(sequential->getAnimationLength("Duet"), -1.0f);
    // Group handlers report under the entity handler's prefix. The object's name and the kind of
    // handler at the end of the text tell the reports apart.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning,
                             "[EntityAnimationHandler] Animation \"Duet\" does not exist in Groups Concurrent Animation "
                             "Handler!"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning,
                             "[EntityAnimationHandler] Animation \"Duet\" does not exist in Groups Sequential Animation "
                             "Handler!"));
}

}  // namespace
