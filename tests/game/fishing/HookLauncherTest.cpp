#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Resources.h"
#include "game/core/Events.h"
#include "game/fishing/FishHealth.h"
#include "game/fishing/HookAttacking.h"
#include "game/fishing/HookMovement.h"
#include "game/fishing/HookTestFixture.h"
#include "game/fishing/HookTrailManager.h"
#include "game/fishing/UISpool.h"
#include "game/ui/hud/UIInGameButton.h"
#include "game/world/InterationsHandler.h"

namespace {

using State = HookLauncher::HookLauncherState;

class HookLauncherTest : public HookTest {
protected:
    void SetUp() override {
        HookTest::SetUp();
        Arch()->RegisterEvent<OnHookEnter>([this](const OnHookEnter&) { ++hookEnters; });
        Arch()->RegisterEvent<OnHookExit>([this](const OnHookExit&) { ++hookExits; });

        boat = eng::GameObject::Create("Boat");
        boat->SetTag("PlayerBoat");
        boat->transform()->SetPosition({0, -10, 0});
        player = eng::GameObject::Create("Player", boat->transform());
        hud = eng::GameObject::Create("HUD")->AddComponent<UIInGameButton>();
        hud->instructions = eng::GameObject::Create("Instructions", hud->transform());
        launcher = BuildHookLauncher(boat->transform(), player->transform(), hud, {0, 0})->GetComponent<HookLauncher>();
        launcher->enterIdleStateEvent.Register([this] { ++idleEntries; });
        launcher->enterFiringStateEvent.Register([this] { ++firingEntries; });
        launcher->enterRetractStateEvent.Register([this] { ++retractEntries; });
        engine.Step();  // the launcher's first frame
    }

    void StartGame() { launcher->setLauncherState(State::Idle); }
    void Cast() { launcher->setLauncherState(State::Firing); }
    State state() const { return launcher->launcherState(); }

    // Frames until the launcher leaves Firing (or the cap runs out).
    int FramesFiring(int cap) {
        int frames = 0;
        while (state() == State::Firing && frames < cap) {
            engine.Step();
            ++frames;
        }
        return frames;
    }

    eng::GameObject* boat = nullptr;
    eng::GameObject* player = nullptr;
    UIInGameButton* hud = nullptr;
    eng::Ref<HookLauncher> launcher;
    int hookEnters = 0, hookExits = 0;
    int idleEntries = 0, firingEntries = 0, retractEntries = 0;
};

TEST_F(HookLauncherTest, WakesInactiveAndStartingTheGameTwiceRepeatsTheIdleEntry) {
    EXPECT_EQ(state(), State::Inactive);
    EXPECT_EQ(hookExits, 1);  // sent once at the first frame
    EXPECT_EQ(hookEnters, 0);
    EXPECT_TRUE(camera.empty());

    StartGame();
    StartGame();
    EXPECT_EQ(state(), State::Idle);
    EXPECT_EQ(idleEntries, 2);
    ASSERT_EQ(camera.size(), 2u);
    for (const auto& call : camera) {
        EXPECT_EQ(call.target, "Player");
        EXPECT_EQ(call.style, eng::BlendStyle::EaseInOut);
        EXPECT_FLOAT_EQ(call.seconds, 1.0f);
    }
    EXPECT_EQ(hookExits, 1);  // Idle has no exit action
}

TEST_F(HookLauncherTest, ACastMakesTheEquippedHookWithTheRodAndHookValues) {
    SetHookCounter(3);  // Hook1 at level 3
    StartGame();
    camera.clear();
    Cast();

    ASSERT_TRUE(launcher->currnetHook);
    eng::GameObject* hook = launcher->currnetHook.Get();
    EXPECT_EQ(hook->name(), "Hook1(Clone)");
    EXPECT_EQ(hook->transform()->position(), (eng::Vec3{0, -10, 0}));
    EXPECT_EQ(launcher->currentHookMovement.Get(), hook->GetComponent<HookMovement>());
    EXPECT_EQ(launcher->currentHookTrail.Get(), hook->GetComponent<HookTrailManager>());
    ASSERT_EQ(launcher->currentHookAttacking.Get(), hook->GetComponent<HookAttacking>());
    EXPECT_FLOAT_EQ(launcher->currentHookAttacking->damage, 10.0f + 2.0f * 3);
    EXPECT_FALSE(launcher->currentHookAttacking->isRetracting);
    EXPECT_FLOAT_EQ(launcher->currentHookMovement->retractionSpeed, 8.0f);
    EXPECT_FLOAT_EQ(launcher->currentDepth, 0.0f);
    EXPECT_EQ(firingEntries, 1);
    EXPECT_EQ(hookEnters, 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "hook spawn"));
    ASSERT_EQ(camera.size(), 1u);
    EXPECT_EQ(camera[0].target, "Hook1(Clone)");
    EXPECT_EQ(camera[0].style, eng::BlendStyle::Linear);

    engine.Step();
    EXPECT_TRUE(HookLauncher::isFiring);
    // The hook's own first frame replaces the rod's speed with its base.
    EXPECT_FLOAT_EQ(launcher->currentHookMovement->moveSpeed, 5.5f);
}

TEST_F(HookLauncherTest, TheTimeLimitFollowsTheRodLevel) {
    struct Case {
        int counter;
        float limit;
        const char* logged;
    };
    // Rod1 6 s, Rod2 16 s, Rod3 26 s, each + 2 s a level; level 5 only at the top. The HUD's
    // spool, which counts 2 s segments from the raw counter, lasts exactly as long.
    const Case cases[] = {
        {0, 6.0f, "下水时间：6"},
        {4, 14.0f, "下水时间：14"},
        {5, 16.0f, "下水时间：16"},
        {15, 36.0f, "下水时间：36"},
    };
    StartGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        SetRodCounter(c.counter);
        EXPECT_FLOAT_EQ(static_cast<float>(UISpool::SegmentCount(c.counter)) * UISpool::upgradDepthTime, c.limit);
        log.Clear();
        Cast();
        const int frames = FramesFiring(3000);
        EXPECT_EQ(state(), State::Retracting);
        EXPECT_NEAR(frames / 60.0f, c.limit, 1.5f / 60.0f);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Info, c.logged));
        EXPECT_EQ(log.Count(c.logged), frames);  // every firing frame
        // Home again before the next case.
        ASSERT_TRUE(launcher->currnetHook);
        launcher->currnetHook->transform()->SetPosition(launcher->firingPoint->position());
        engine.Step();
        ASSERT_EQ(state(), State::Idle);
    }
}

TEST_F(HookLauncherTest, TheHookIsPulledHomeAndDestroyedOnArrival) {
    SetRodCounter(0);
    StartGame();
    Cast();
    engine.Step();
    engine.Step();
    EXPECT_TRUE(hud->instructions->activeInHierarchy()) << "the HUD's fishing instructions show while the hook sinks";
    const int fired = FramesFiring(600);
    EXPECT_EQ(state(), State::Retracting);
    EXPECT_TRUE(hud->gameObject()->activeSelf());
    EXPECT_FALSE(hud->instructions->activeInHierarchy()) << "leaving the cast gives the HUD its buttons back";
    // The firing step that ends Firing still counts as firing, and homing starts that frame.
    EXPECT_TRUE(HookLauncher::isFiring);
    EXPECT_EQ(retractEntries, 1);
    EXPECT_EQ(hookExits, 2);
    ASSERT_TRUE(launcher->currentHookMovement);
    EXPECT_TRUE(launcher->currentHookMovement->isRetracting);
    EXPECT_TRUE(launcher->currentHookAttacking->isRetracting);
    EXPECT_EQ(launcher->currentHookTrail->startpoint.Get(), launcher->firingPoint.Get());

    eng::Ref<eng::GameObject> hook = launcher->currnetHook;
    const float depth = launcher->firingPoint->position().y - hook->transform()->position().y;
    EXPECT_GT(depth, 5.5f * fired / 60.0f * 0.9f);
    camera.clear();
    engine.Step();
    EXPECT_FALSE(HookLauncher::isFiring);
    // Reeled in on the same fishing line it sank with: the trail's pale colour and width.
    auto* trail = hook->GetComponent<eng::TrailRenderer>();
    auto* line = hook->GetComponentInChildren<eng::LineRenderer>();
    ASSERT_TRUE(trail && line && line->enabled());
    EXPECT_EQ(line->startColor, trail->startColor);
    EXPECT_EQ(line->endColor, trail->startColor);
    EXPECT_FLOAT_EQ(line->startWidth, trail->startWidth);
    EXPECT_LE(line->startWidth, 0.15f) << "a line, not a bar";

    // 8 units a second back up a sinking of 5.5 units a second.
    Seconds(fired / 60.0f * 5.5f / 8.0f + 0.5f);
    EXPECT_EQ(state(), State::Idle);
    EXPECT_FALSE(hook);
    EXPECT_FALSE(launcher->currnetHook);
    EXPECT_FALSE(launcher->currentHookMovement);
    EXPECT_EQ(idleEntries, 2);
    ASSERT_EQ(camera.size(), 2u);
    EXPECT_EQ(camera[0].target, "Boat");
    EXPECT_EQ(camera[0].style, eng::BlendStyle::Linear);
    EXPECT_EQ(camera[1].target, "Player");
    EXPECT_EQ(camera[1].style, eng::BlendStyle::EaseInOut);
}

// The player stands in the fishing station and casts; the next frame's physics step comes
// before the launcher's update, and the station must already see the hook out.
TEST_F(HookLauncherTest, TheStationSeesTheHookOutInTheFirstPhysicsStepAfterTheCast) {
    auto trigger = [](eng::GameObject* go) {
        auto* box = go->AddComponent<eng::BoxCollider2D>();
        box->SetSize({2, 2});
        box->SetIsTrigger(true);
    };
    eng::GameObject* station = eng::GameObject::Create(InterationsHandler::kFishingTrigger);
    trigger(station);
    eng::GameObject* walker = eng::GameObject::Create("Walker");
    trigger(walker);
    walker->AddComponent<InterationsHandler>();
    int offers = 0;
    Arch()->RegisterEvent<EnterFishingEvent>([&offers](const EnterFishingEvent&) { ++offers; });
    StartGame();
    engine.Step(0.02f);
    engine.Step(0.02f);
    ASSERT_GT(offers, 0) << "the station offers a cast while the hook is home";

    offers = 0;
    Cast();
    EXPECT_TRUE(HookLauncher::isFiring) << "from the cast itself";
    engine.Step(0.02f);
    EXPECT_EQ(offers, 0);
}

TEST_F(HookLauncherTest, StopFishingRightAfterTheCastEndsInIdleTheSameFrame) {
    StartGame();
    Cast();
    engine.Step();
    ASSERT_TRUE(HookLauncher::isFiring);
    eng::Ref<eng::GameObject> hook = launcher->currnetHook;
    camera.clear();

    Tap("r");
    EXPECT_EQ(state(), State::Idle);
    EXPECT_FALSE(HookLauncher::isFiring);  // StopFishing ended Firing before the firing step
    EXPECT_FALSE(hook);
    EXPECT_EQ(retractEntries, 1);
    EXPECT_EQ(idleEntries, 2);
    EXPECT_EQ(hookExits, 2);
    ASSERT_FALSE(camera.empty());
    EXPECT_EQ(camera.back().target, "Player");
}

TEST_F(HookLauncherTest, StopFishingOutsideFiringDoesNothing) {
    // A frame of its own sees each release, so that every press is a new one.
    auto press = [this] {
        Tap("r");
        engine.Step();
    };
    press();
    EXPECT_EQ(state(), State::Inactive);
    EXPECT_EQ(retractEntries, 0);

    StartGame();
    press();
    EXPECT_EQ(state(), State::Idle);
    EXPECT_EQ(retractEntries, 0);
    EXPECT_FALSE(launcher->currnetHook);

    Cast();
    launcher->setLauncherState(State::Retracting);
    ASSERT_TRUE(launcher->currnetHook);
    eng::Ref<eng::GameObject> hook = launcher->currnetHook;
    hook->transform()->SetPosition({0, -40, 0});  // far from home
    press();
    EXPECT_EQ(state(), State::Retracting);
    ASSERT_TRUE(hook);
    EXPECT_EQ(retractEntries, 1);
    EXPECT_EQ(idleEntries, 1);

    // The same presses do stop a hook that is out.
    hook->transform()->SetPosition(launcher->firingPoint->position());
    engine.Step();
    ASSERT_EQ(state(), State::Idle);
    Cast();
    ASSERT_TRUE(launcher->currnetHook);
    launcher->currnetHook->transform()->SetPosition({0, -40, 0});
    press();
    EXPECT_EQ(state(), State::Retracting);
    EXPECT_EQ(retractEntries, 2);
}

// The hook is home, and destroyed, once it is within 0.3 of the firing point, not before.
TEST_F(HookLauncherTest, TheHookIsHomeWithinThreeTenthsOfTheFiringPoint) {
    struct Case {
        float away;
        bool home;
    };
    const Case cases[] = {{0.35f, false}, {0.29f, true}, {0.0f, true}};
    StartGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        Cast();
        launcher->setLauncherState(State::Retracting);
        ASSERT_TRUE(launcher->currentHookMovement);
        eng::Ref<eng::GameObject> hook = launcher->currnetHook;
        launcher->currentHookMovement->retractionSpeed = 0;  // held where it is put
        const eng::Vec3 home = launcher->firingPoint->position();
        hook->transform()->SetPosition({home.x + c.away * 0.6f, home.y - c.away * 0.8f, home.z + 5});
        engine.Step();
        EXPECT_EQ(state(), c.home ? State::Idle : State::Retracting);
        ASSERT_EQ(static_cast<bool>(hook), !c.home);
        if (!c.home) {
            hook->transform()->SetPosition(home);
            engine.Step();
            ASSERT_EQ(state(), State::Idle);
        }
    }
}

// The sea's loop channel: the launcher leaves it at its first frame, stops it at every cast
// and leaves it alone on the way home (asking for "wave" again plays nothing of itself).
TEST_F(HookLauncherTest, ACastStopsTheLoopChannel) {
    eng::AudioSource* loop = AudioManager::Instance()->LoopSound.Get();
    ASSERT_TRUE(loop);
    auto playWaves = [loop] {
        loop->clip = AudioManager::Instance()->GetAudioClip("wave");
        loop->Play();
    };
    playWaves();
    StartGame();
    Frames(2);
    EXPECT_TRUE(loop->isPlaying());

    Cast();
    EXPECT_FALSE(loop->isPlaying());
    playWaves();
    Tap("r");  // home at once
    ASSERT_EQ(state(), State::Idle);
    EXPECT_TRUE(loop->isPlaying()) << "only a cast stops it";
}

// Behind the sinking hook a trail that lasts the rod's time under water and a little more;
// on the way home the trail goes and the line runs from the firing point to the hook.
TEST_F(HookLauncherTest, TheTrailFollowsTheSinkingHookAndTheLineTheHookComingHome) {
    SetRodCounter(5);  // Rod2: 16 s under water
    StartGame();
    Cast();
    Frames(30);
    ASSERT_TRUE(launcher->currentHookTrail);
    HookTrailManager* trail = launcher->currentHookTrail.Get();
    ASSERT_TRUE(trail->trailRenderer && trail->lineRenderer);
    EXPECT_TRUE(trail->trailRenderer->enabled());
    EXPECT_FLOAT_EQ(trail->trailRenderer->time, 16.0f + static_cast<float>(trail->bufferTime));
    EXPECT_FLOAT_EQ(trail->trailRenderer->startWidth, trail->width);
    EXPECT_FLOAT_EQ(trail->lineRenderer->endWidth, trail->width);
    EXPECT_FALSE(trail->startpoint);

    launcher->currnetHook->transform()->SetPosition({3, -30, 0});
    Tap("r");
    ASSERT_EQ(state(), State::Retracting);
    engine.Step();
    EXPECT_FALSE(trail->trailRenderer->enabled());
    ASSERT_TRUE(trail->lineRenderer->enabled());
    ASSERT_EQ(trail->lineRenderer->positionCount(), 2);
    const eng::Vec3 start = trail->lineRenderer->GetPosition(0);
    const eng::Vec3 end = trail->lineRenderer->GetPosition(1);
    const eng::Vec3 home = launcher->firingPoint->position();
    const eng::Vec3 hook = launcher->currnetHook->transform()->position();
    EXPECT_NEAR(start.x, home.x, 1e-4f);
    EXPECT_NEAR(start.y, home.y, 1e-4f);
    EXPECT_NEAR(end.x, hook.x, 1e-4f);
    EXPECT_NEAR(end.y, hook.y, 1e-4f);
    EXPECT_LT(end.y, -29.0f);
}

TEST_F(HookLauncherTest, AFullStoreAndTheTimeLimitInOneFrameRetractOnce) {
    StartGame();
    Cast();
    engine.Step();
    ASSERT_TRUE(launcher->currnetHook);
    launcher->currnetHook->transform()->SetPosition({0, -40, 0});  // not home at once
    launcher->currentDepth = 100;  // well past any limit
    FillUnscaledStore();
    log.Clear();
    engine.Step();
    EXPECT_EQ(state(), State::Retracting);
    EXPECT_EQ(retractEntries, 1);
    EXPECT_EQ(hookExits, 2);
    EXPECT_FALSE(log.Contains("下水时间"));  // the full store ends the step first
}

// The frame whose firing step pulls the hook home also runs the homing check: a hook still at
// the boat is in at once.
TEST_F(HookLauncherTest, AFullStoreRightAfterTheCastTakesTheHookInThatFrame) {
    StartGame();
    Cast();
    FillUnscaledStore();
    engine.Step();
    EXPECT_EQ(state(), State::Idle);
    EXPECT_FALSE(launcher->currnetHook);
    EXPECT_TRUE(HookLauncher::isFiring) << "the firing step itself ended Firing";
    EXPECT_EQ(retractEntries, 1);
}

TEST_F(HookLauncherTest, ASecondSwitchToFiringCastsAnewAndTakesTheFirstHookIn) {
    StartGame();
    Cast();
    engine.Step();
    eng::Ref<eng::GameObject> first = launcher->currnetHook;
    Cast();
    engine.Step();
    EXPECT_FALSE(first);
    ASSERT_TRUE(launcher->currnetHook);
    EXPECT_EQ(hookEnters, 2);
    EXPECT_EQ(hookExits, 2);
    EXPECT_EQ(eng::FindObjectsOfType<HookMovement>().size(), 1u);
}

// A template without one of the three components, or none at all: the cast is given up.
TEST_F(HookLauncherTest, AHookThatCannotBeSetUpIsDestroyedAndTheLauncherStandsIdle) {
    struct Case {
        const char* name;
        bool movement, attacking, trail;
        const char* error;
    };
    const Case cases[] = {
        {"HookNoMovement", false, true, true, "HookLauncher could not find a HookMovement component in the current hook"},
        {"HookNoAttacking", true, false, true, "HookLauncher could not find a HookAttacking component in the current hook"},
        {"HookNoTrail", true, true, false, "HookLauncher could not find a HookTrail component in the current hook"},
        {"HookNotRegistered", true, true, true, "Template \"HookNotRegistered\" is not registered"},
    };
    StartGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) != "HookNotRegistered") {
            eng::Resources::RegisterTemplate(c.name, [c](eng::GameObject* root) {
                root->AddComponent<eng::Rigidbody2D>();
                if (c.movement) root->AddComponent<HookMovement>();
                if (c.attacking) root->AddComponent<HookAttacking>();
                if (c.trail) root->AddComponent<HookTrailManager>();
            });
        }
        auto item = std::make_shared<HookItem>(*PlayerStats::Instance->currentHook);
        item->gameObjectProjectile = c.name;
        PlayerStats::Instance->currentHook = item;
        const int enters = hookEnters, idles = idleEntries;

        Cast();
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.error));
        EXPECT_EQ(state(), State::Idle);
        EXPECT_EQ(hookEnters, enters);
        EXPECT_EQ(idleEntries, idles + 1);
        EXPECT_FALSE(launcher->currnetHook);
        EXPECT_FALSE(launcher->currentHookMovement);
        Frames(3);
        EXPECT_EQ(eng::GameObject::Find(std::string(c.name) + "(Clone)"), nullptr);
        EXPECT_FALSE(HookLauncher::isFiring);
    }
}

// The real thing: the hook sinks onto fish placed under the firing point.
TEST_F(HookLauncherTest, TheCastHookSparesAFishAtTheBoatAndHitsOneFurtherDown) {
    struct Probe : FishHealth {
        float health() const { return currentHealth; }
    };
    auto makeFish = [this](const char* name, float y) {
        engine.SuspendWakes();
        eng::GameObject* fish = eng::GameObject::Create(name);
        fish->SetTag("Fish");
        fish->transform()->SetPosition({0, y, 0});
        fish->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
        auto* health = fish->AddComponent<Probe>();
        health->MaxHealth = 100;
        engine.ResumeWakes();
        return eng::Ref<Probe>(health);
    };
    eng::Ref<Probe> nearFish = makeFish("NearFish", -10.5f);
    eng::Ref<Probe> farFish = makeFish("FarFish", -16.0f);  // about a second of sinking away

    StartGame();
    Cast();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(nearFish->health(), 100.0f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(nearFish->health(), 100.0f);
    EXPECT_FLOAT_EQ(farFish->health(), 90.0f);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "Hit a fish"));
}

}  // namespace
