/*
 * Moves a player with a trigger box between three stations and a rock, and watches what
 * InterationsHandler makes of the contacts. The handler's results are seen in three places: the
 * architecture events gathered in a list, its lastInteraction string and the log. Positions are
 * set directly and take effect at the next step, so a test places an object, steps, and then
 * looks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/fishing/HookLauncher.h"
#include "game/world/InterationsHandler.h"
#include "support/GameTest.h"

namespace {

// The player's trigger with its tracker and the stations, nothing else: frames of one
// physics step each, so every step can be counted.
class InterationsHandlerTest : public GameTest {
protected:
    // The handler must exist before Place, which moves the player through it. The player leaves
    // the origin before the stations are made, because the fishing station stands at 0 and would
    // otherwise overlap it from the start.
    void SetUp() override {
        Listen<EnterFishingEvent>("EnterFishing");
        Listen<EnterScalingEvent>("EnterScaling");
        Listen<EnterFeedingEvent>("EnterFeeding");
        Listen<ExitFishingEvent>("ExitFishing");
        Listen<ExitScalingEvent>("ExitScaling");
        Listen<ExitFeedingEvent>("ExitFeeding");
        eng::GameObject* player = eng::GameObject::Create("Player");
        Box(player, true);
        handler = player->AddComponent<InterationsHandler>();
        Place(kAway);
        Station(InterationsHandler::kFishingTrigger, 0);
        Station(InterationsHandler::kScalingTrigger, 10);
        Station(InterationsHandler::kFeedingTrigger, 20);
        rock = Station("Rock", 30);
    }
    // Clear of everything: the boxes are 2 wide and the stations stand at 0, 10, 20 and 30, so the
    // player can touch one of them at a time.
    static constexpr float kAway = -50;

    static void Box(eng::GameObject* go, bool trigger) {
        auto* box = go->AddComponent<eng::BoxCollider2D>();
        box->SetSize({2, 2});
        box->SetIsTrigger(trigger);
    }
    eng::GameObject* Station(const std::string& name, float x) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition({x, 0, 0});
        Box(go, true);
        return go;
    }
    void Place(float x) { handler->transform()->SetPosition({x, 0, 0}); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Step(0.02f);
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& e : events) n += e == what;
        return n;
    }
    template <class E>
    void Listen(const char* what) {
        // The callback keeps the pointer and not a copy of the text, so what must outlive the
        // registration; the callers pass string literals.
        GameArchitecture::Interface()->RegisterEvent<E>([this, what](const E&) { events.push_back(what); });
    }

    eng::Engine engine;
    eng::LogCapture log;
    eng::Ref<InterationsHandler> handler;
    eng::Ref<eng::GameObject> rock;
    std::vector<std::string> events;
};

TEST_F(InterationsHandlerTest, EachStationIsRecordedAndReportedEveryStepUntilLeft) {
    struct Case {
        const std::string& name;
        float x;
        const char* enter;
        const char* exit;
    };
    const Case cases[] = {
        {InterationsHandler::kFishingTrigger, 0, "EnterFishing", "ExitFishing"},
        {InterationsHandler::kScalingTrigger, 10, "EnterScaling", "ExitScaling"},
        {InterationsHandler::kFeedingTrigger, 20, "EnterFeeding", "ExitFeeding"},
    };
    Steps(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        Place(c.x);
        Steps(1);
        // Comparing the whole list also shows that the other stations sent nothing.
        EXPECT_EQ(events, std::vector<std::string>{c.enter});
        EXPECT_EQ(handler->lastInteraction, c.name);
        Steps(3);  // the contact begins, then stays for three more steps
        EXPECT_EQ(Count(c.enter), 4);
        Place(kAway);
        Steps(1);
        EXPECT_EQ(events.back(), c.exit);
        EXPECT_EQ(handler->lastInteraction, "");
        Steps(2);
        // One event for the beginning, three while staying and one for leaving make 5. The two
        // further steps away add none.
        EXPECT_EQ(events.size(), 5u);
    }
    EXPECT_FALSE(log.Contains("Collision"));
}

TEST_F(InterationsHandlerTest, OtherCollidersAreLoggedAndTheirExitForgetsTheStation) {
    Place(20);
    Steps(2);
    ASSERT_EQ(handler->lastInteraction, InterationsHandler::kFeedingTrigger);
    log.Clear();
    // Raised by 1, the rock still overlaps the player's box, which now touches the rock and the
    // feeding station together.
    rock->transform()->SetPosition({20, 1, 0});
    Steps(1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "Enter Collision: Rock"));
    EXPECT_EQ(handler->lastInteraction, InterationsHandler::kFeedingTrigger);

    // In one step the feeding station stays (recorded) and the rock leaves (forgotten).
    events.clear();
    rock->transform()->SetPosition({30, 0, 0});
    Steps(1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "Exit Collision: Rock"));
    // Empty because the exit is handled after the stay within the step: the stay writes the
    // station's name and the rock's exit then wipes it. The next step's stay writes it again.
    EXPECT_EQ(handler->lastInteraction, "");
    // The rock's exit clears the record but sends no exit event, so the stay's event stands alone.
    EXPECT_EQ(events, std::vector<std::string>{"EnterFeeding"});
    Steps(1);
    EXPECT_EQ(handler->lastInteraction, InterationsHandler::kFeedingTrigger);
}

TEST_F(InterationsHandlerTest, TheFishingStationIsHeldBackWhileTheHookIsFiring) {
    HookLauncher::isFiring = true;
    Place(0);
    Steps(1);
    EXPECT_EQ(Count("EnterFishing"), 1);  // the contact's beginning is always told
    // Emptied by hand, since the beginning of the contact has filled it. If a held-back step still
    // recorded the station, the name would reappear.
    handler->lastInteraction.clear();
    Steps(3);
    EXPECT_EQ(Count("EnterFishing"), 1);
    EXPECT_EQ(handler->lastInteraction, "");

    HookLauncher::isFiring = false;
    Steps(3);
    // The first event plus three stays give 4. The player never left, so the reports resume
    // without a new contact.
    EXPECT_EQ(Count("EnterFishing"), 4);
    EXPECT_EQ(handler->lastInteraction, InterationsHandler::kFishingTrigger);
}

}  // namespace
