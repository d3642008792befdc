// The real "Hub World" at sea: the coin bags roll at each cast, one under the hook pays once,
// the spool shows the hook's time and the splashes sound as the hook goes in and comes out.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Keyboard.h"
#include "game/content/FishingExtrasContent.h"
#include "game/content/HudContent.h"
#include "game/content/Scenes.h"
#include "game/core/Events.h"
#include "game/core/MoneyModel.h"
#include "game/core/SaveSystem.h"
#include "game/core/StateTestFixture.h"
#include "game/fishing/HookLauncher.h"
#include "game/fishing/MoneyBag.h"
#include "game/fishing/UISpool.h"
#include "game/world/InterationsHandler.h"
#include "game/world/MainMenu.h"
#include "game/world/PlayerMovement.h"
#include "support/BootToHub.h"

namespace {

using State = HookLauncher::HookLauncherState;

// Boots the game into the hub for each test, with random draws under control and every
// notification text recorded. The player and launcher are looked up after the boot, because they
// belong to the loaded scene.
class CoinBagTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // The bags' roll answers bagDraw; every other integer draw is left to a seeded chance.
        eng::Random::SetIntOverride([this](int lo, int hi) {
            if (lo == 0 && hi == 100) return bagDraw;
            // The upper end is exclusive: 2 and 5 give 2, 3 or 4. An empty range returns lo, which
            // also avoids a modulo by zero.
            return hi <= lo ? lo : lo + static_cast<int>(others() % static_cast<unsigned>(hi - lo));
        });
        Arch()->RegisterEvent<ShowNotificationEvent>(
            [this](const ShowNotificationEvent& e) { notices.push_back(e.content); });

        // A failed fatal assertion in SetUp keeps the test body from running, so the body can use
        // player and launcher unchecked.
        ASSERT_TRUE(BootToHub(engine));
        engine.Step();
        player = eng::FindObjectOfType<PlayerMovement>();
        ASSERT_TRUE(player);
        launcher = player->HookLauncher;
        ASSERT_TRUE(launcher);
    }
    void TearDown() override {
        // A failed ASSERT leaves the test body early, possibly with a key still down; releasing
        // all keys here keeps that from reaching the next test.
        eng::Keyboard::current()->ReleaseAll();
        StateTest::TearDown();
    }
    void Run(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Steps one frame with the key down and one with it up, so that a following tap counts as a
    // new press.
    void Tap(const char* key) {
        eng::Keyboard::current()->SetKey(key, true);
        engine.Step();
        eng::Keyboard::current()->SetKey(key, false);
        engine.Step();
    }
    // Passing true includes inactive objects; without it the hidden bags would be missing from the
    // list.
    std::vector<MoneyBag*> Bags() const { return eng::FindObjectsOfType<MoneyBag>(true); }
    int ShownBags() const {
        const auto bags = Bags();
        return static_cast<int>(
            std::count_if(bags.begin(), bags.end(), [](MoneyBag* b) { return b->gameObject()->activeSelf(); }));
    }
    // Counts over the whole list of played sounds, so expected numbers grow through a test. The
    // name has to match in full: "pulloutSplash" does not count as "splash".
    int Played(const char* clip) const {
        int n = 0;
        for (const auto& sound : eng::Audio::played()) n += sound.clip == clip;
        return n;
    }

    // The lowest roll, at which every bag shows.
    int bagDraw = 0;
    // The fixed seed makes the other draws repeat from run to run.
    std::mt19937 others{7};
    std::vector<std::string> notices;
    eng::Ref<PlayerMovement> player;
    eng::Ref<HookLauncher> launcher;
};

// Plays two casts in one session: the first with every bag shown and one placed under the hook,
// the second with a roll that shows none. The game must be started and the player walked to the
// fishing station before the first cast, since an interaction needs an idle launcher and a
// station.
TEST_F(CoinBagTest, ABagUnderTheHookPaysOnceWhileTheSpoolRunsAndTheSplashesSound) {
    const std::vector<MoneyBag*> bags = Bags();
    ASSERT_EQ(bags.size(), FishingExtrasContent::HubBags().size());
    EXPECT_EQ(ShownBags(), 0) << "every bag hides until the first cast";

    MainMenu::Instance->StartGameBtn->Click();
    ASSERT_EQ(launcher->launcherState(), State::Idle);
    EXPECT_EQ(Played("pulloutSplash"), 1) << "starting the game makes the launcher idle";

    eng::Keyboard::current()->SetKey("a", true);
    // The limit of 300 frames ends the walk if the station is never reached; the cast below then
    // fails its assertion.
    for (int i = 0; i < 300 && player->interactionsHandler->lastInteraction != InterationsHandler::kFishingTrigger; ++i)
        engine.Step();
    eng::Keyboard::current()->SetKey("a", false);
    engine.Step();

    // The first bag lies right under the firing point, where the hook sinks.
    MoneyBag* bag = bags.front();
    const eng::Vec2 firingPoint = launcher->firingPoint->position().xy();
    bag->transform()->SetPosition({firingPoint.x, -12.0f, 0});
    // Read before the cast, so that the later check measures only what the bag paid.
    const int money = Model<MoneyModel>()->Money.Value();

    Tap("space");  // Interact: cast
    ASSERT_EQ(launcher->launcherState(), State::Firing);
    EXPECT_EQ(Played("splash"), 1);
    EXPECT_EQ(ShownBags(), static_cast<int>(bags.size()));
    eng::GameObject* spool = eng::GameObject::Find(HudContent::kSpool);
    ASSERT_TRUE(spool && spool->activeInHierarchy());
    EXPECT_EQ(spool->GetComponent<UISpool>()->SegmentRow()->childCount(), 3);

    // Stops as soon as the bag hides or after 180 frames, so the expectation after it tells which
    // of the two happened.
    for (int i = 0; i < 180 && bag->gameObject()->activeSelf(); ++i) engine.Step();
    EXPECT_FALSE(bag->gameObject()->activeSelf());
    EXPECT_EQ(Model<MoneyModel>()->Money.Value(), money + bag->value);
    // Comparing the whole list also fails on an extra notice. A bag worth 50 would give "获得50金币".
    EXPECT_EQ(notices, std::vector<std::string>{"获得" + std::to_string(bag->value) + "金币"});
    // Only a bag with needSave leaves a stored 1; for the others the key is absent and the default
    // 0 comes back.
    EXPECT_EQ(Arch()->GetSystem<SaveSystem>()->GetInt(MoneyBag::PrefsKey(bag->id), 0), bag->needSave ? 1 : 0);

    Tap("r");  // StopFishing: the hook flies home past where the bag was
    for (int i = 0; i < 600 && launcher->launcherState() != State::Idle; ++i) engine.Step();
    ASSERT_EQ(launcher->launcherState(), State::Idle);
    // One from starting the game and one from this return to idle.
    EXPECT_EQ(Played("pulloutSplash"), 2);
    EXPECT_FALSE(spool->activeInHierarchy());
    EXPECT_EQ(notices.size(), 1u) << "paid once";

    bagDraw = 99;  // no bag is rare enough to show on this roll
    Tap("space");
    ASSERT_EQ(launcher->launcherState(), State::Firing);
    // The bags shown by the first cast are hidden again, so a new cast rolls them afresh instead
    // of adding to what is there.
    EXPECT_EQ(ShownBags(), 0);
    EXPECT_EQ(Played("splash"), 2);
}

}  // namespace
