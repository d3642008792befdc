// The customer queue at the feeding station: hunger, payment, the next customer, the meat and
// bag sizes, and a feeding that has nobody to feed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/scaling/BagOfMoneyManager.h"
#include "game/scaling/MeatChunkManager.h"
#include "tests/game/scaling/CustomerFixture.h"

namespace {

using State = CustomerMovement::CustomerState;

// A missing label or object reads as "(none)", so a failed comparison prints something readable
// instead of following a null reference.
std::string Shown(const CustomerManager& queue) { return queue.hungerText ? queue.hungerText->text() : "(none)"; }

std::string NameOf(const eng::Ref<eng::GameObject>& go) { return go ? go->name() : "(none)"; }

// Follows one customer from hungry to gone. It must stay through two fish, pay once when the third
// takes its hunger to 0 or below, and make room for the next kind while it is still walking out.
TEST_F(CustomerTest, AFullCustomerPaysOnceLeavesAndTheNextWalksIn) {
    LoadHub({Kind("大胃王", 1000, 100), Kind("厨师", 400, 50)});
    engine.Step();
    LetTheCustomerArrive();
    CustomerManager& queue = *Queue();
    // Held for the whole test: the reference turns false once the object is destroyed, which is
    // how the end of the test knows the customer is gone.
    eng::Ref<eng::GameObject> first = queue.instantiatedCustomer;
    ASSERT_TRUE(first);
    ASSERT_EQ(Served()->currentState, State::Idle);
    const int money = Money();

    const int worth[] = {400, 400, 250};
    // Hunger 1000 less 400, 400 and 250 runs 600, 200, -50. The field keeps the overshoot, while
    // the label and slider are clamped and show 0.
    const int left[] = {600, 200, -50};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("fish " + std::to_string(i + 1));
        Feed(worth[i]);
        EXPECT_TRUE(queue.isFeeding);
        EXPECT_EQ(queue.currentCustomerHunger, left[i]);
        EXPECT_TRUE(PlayerInventory::Instance->scaledFish.empty()) << "the fish is used up";
        // Hunger and the fish change at once on feeding, but the label and slider are read only
        // after a frame has run.
        engine.Step();
        EXPECT_EQ(Shown(queue), "大胃王: " + std::to_string(std::max(left[i], 0)));
        EXPECT_EQ(queue.hungerSlider->maxValue(), 1000.0f);
        EXPECT_EQ(queue.hungerSlider->value(), static_cast<float>(std::max(left[i], 0)));
        if (i < 2) {
            // The wait lets the feeding end. Without it the next fish would be refused, because a
            // feeding in progress blocks another.
            Seconds(2.1f);
            EXPECT_FALSE(queue.isFeeding);
            EXPECT_EQ(queue.instantiatedCustomer, first) << "still hungry: it waits for more";
            EXPECT_EQ(Money(), money);
        }
    }
    // The third wait stands outside the loop because the customer is now full: the same 2.1 s that
    // changed nothing before must bring the payment, the bag and the next customer.
    Seconds(2.1f);
    EXPECT_EQ(Money(), money + 100);
    EXPECT_EQ(first->GetComponent<CustomerMovement>()->currentState, State::Leaving);
    EXPECT_EQ(NameOf(queue.bagOfMoneyManager->currentBagOfMoney), "BagOfMoney_Large(Clone)")
        << "the bag follows the kind's full hunger";
    EXPECT_EQ(queue.bagOfMoneyManager->startPos, queue.feedingPos->position()) << "from the customer...";
    EXPECT_EQ(queue.bagOfMoneyManager->targetPos, queue.meatStartPos->position()) << "...back to the thrower";
    ASSERT_NE(queue.instantiatedCustomer, first);
    EXPECT_EQ(queue.currentCustomer->customer_name, "厨师");
    EXPECT_EQ(queue.currentCustomerHunger, 400) << "what was fed past 0 is lost";
    EXPECT_EQ(Served()->currentState, State::Entering);

    // Long enough for the first customer to reach the exit. Money is read again afterwards to
    // catch a second payment on the way out or at removal.
    Seconds(4.0f);
    EXPECT_FALSE(first) << "gone at the exit";
    EXPECT_EQ(Money(), money + 100) << "paid once";
}

// Each threshold is tried on both sides: meat grows at a worth of 120 and 240, the bag at a hunger
// of 300 and 650. The limits themselves belong to the larger size.
TEST_F(CustomerTest, MeatFollowsTheFishsWorthAndTheBagTheKindsFullHunger) {
    LoadHub();
    engine.Step();
    const CustomerManager& queue = *Queue();
    // The size is an index into the template lists, 0 for the smallest and 2 for the largest.
    auto meat = [](int i) { return eng::Resources::LoadTemplate(CustomerContent::kMeatTemplates[i]); };
    auto bag = [](int i) { return eng::Resources::LoadTemplate(CustomerContent::kBagTemplates[i]); };

    const struct {
        int worth;
        int size;
    } fish[] = {{1000, 2}, {240, 2}, {239, 1}, {120, 1}, {119, 0}, {5, 0}};
    for (const auto& c : fish) {
        FishItem item;
        item.value = c.worth;
        EXPECT_EQ(queue.SelectMeatChunk(item), meat(c.size)) << "fish worth " << c.worth;
    }
    const struct {
        int hunger;
        int size;
    } kinds[] = {{1000, 2}, {650, 2}, {649, 1}, {300, 1}, {299, 0}, {1, 0}};
    // The payment stays at 10 throughout, so only hunger can be what picks the bag.
    for (const auto& c : kinds)
        EXPECT_EQ(queue.SelectMoneyBag(*Kind("客人", c.hunger, 10)), bag(c.size)) << "hunger " << c.hunger;
}

TEST_F(CustomerTest, KindsComeInListOrderThenAtRandom) {
    LoadHub({Kind("甲", 10, 1), Kind("乙", 10, 1), Kind("丙", 10, 1)});
    engine.Step();
    // The random draws go round the kinds from the first, so a draw made too early shows.
    int draws = 0;
    // For the range 0 to 3 this gives 0, 1, 2, 0 and so on. A draw used for the second customer
    // would bring 甲 again instead of 乙. The range must not be empty, or the remainder would divide
    // by zero.
    eng::Random::SetIntOverride([&draws](int lo, int hi) { return lo + draws++ % (hi - lo); });
    std::vector<std::string> served;
    // Every kind has hunger 10, so one fish of 10 fills it and each pass moves the queue on by one
    // customer: three in list order, then twelve drawn.
    for (int i = 0; i < 15; ++i) {
        served.push_back(Queue()->currentCustomer->customer_name);
        Feed(10);  // fed on its way in: it eats where it stands
        Seconds(2.1f);
    }
    EXPECT_EQ(std::vector<std::string>(served.begin(), served.begin() + 3), (std::vector<std::string>{"甲", "乙", "丙"}));
    const std::set<std::string> later(served.begin() + 3, served.end());
    EXPECT_GE(later.size(), 2u) << "random kinds, not the last one again";
    for (const auto& name : later) EXPECT_TRUE(name == "甲" || name == "乙" || name == "丙") << name;
    // The counter runs on past the three kinds instead of wrapping, so by now it is no longer a
    // position in the list.
    EXPECT_EQ(Queue()->currCustomerIndex, 15);
    // The override refers to the local draw counter, so it must be removed before the test
    // returns.
    eng::Random::SetIntOverride(nullptr);
}

// Two fish are in stock so that a second press would have something to take. Only the first, worth
// 50, may go: 150 - 50 = 100.
TEST_F(CustomerTest, AFeedingIsOneFishAtATimeAndTheBiteSoundsAfter400ms) {
    LoadHub();  // the first kind is the fisherman, hunger 150
    engine.Step();
    LetTheCustomerArrive();
    Stock(50);
    Stock(60);
    AudioManager::Instance()->PlayEffect("wave", true, false);  // 0.6 s long, still playing at the bite
    // Forgets the effect just started, so that the list holds only what the feeding plays.
    eng::Audio::ClearPlayed();

    Queue()->FeedCurrentCustomer();
    Seconds(0.3f);
    Queue()->FeedCurrentCustomer();  // pressed again while it eats
    EXPECT_EQ(PlayerInventory::Instance->scaledFish.size(), 1u);
    EXPECT_EQ(Queue()->currentCustomerHunger, 100);
    // Reads the played list afresh on each call, so the same count can be taken just before and
    // just after the bite.
    auto eats = [this] {
        const std::vector<std::string> played = Played();
        return static_cast<int>(std::count(played.begin(), played.end(), "eat"));
    };
    Seconds(0.08f);  // 0.38 s
    EXPECT_EQ(eats(), 0);
    Seconds(0.04f);  // 0.42 s
    EXPECT_EQ(eats(), 1) << "the bite cuts the playing effect off";

    // Brings the time since the first press to 2.12 s. The feeding is over, and the next press
    // takes the fish worth 60, leaving 100 - 60 = 40.
    Seconds(1.7f);
    EXPECT_FALSE(Queue()->isFeeding);
    Queue()->FeedCurrentCustomer();
    EXPECT_TRUE(PlayerInventory::Instance->scaledFish.empty());
    EXPECT_EQ(Queue()->currentCustomerHunger, 40);
}

TEST_F(CustomerTest, FedInTheFrameItAppearsItStillFinishesEating) {
    LoadHub();
    engine.Step();  // the queue's first frame sends the first customer
    ASSERT_TRUE(Queue()->instantiatedCustomer);
    // 50 of the fisherman's 150 leaves it hungry, so it should end up idle and not leaving.
    Feed(50);  // before the customer's own first frame
    Seconds(2.1f);
    EXPECT_FALSE(Queue()->isFeeding) << "a feeding that never ends would shut the station";
    EXPECT_EQ(Served()->currentState, State::Idle);
    // A customer still walking in would change its x within the next second, even though its state
    // reads idle.
    const eng::Vec3 where = Served()->transform()->position();
    Seconds(1.0f);
    EXPECT_EQ(Served()->transform()->position().x, where.x) << "it stays where it was fed";
}

TEST_F(CustomerTest, WithNobodyToFeedTheFishIsKept) {
    // The second kind's template is missing: once the first walks off nobody takes its place.
    LoadHub({Kind("甲", 10, 5), Kind("乙", 10, 5, "NoSuchTemplate")});
    engine.Step();
    // 20 against a hunger of 10 fills the first customer, which sends it off and makes the queue
    // try the second kind.
    Feed(20);
    Seconds(2.1f);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "has no template"));
    ASSERT_TRUE(Queue()->instantiatedCustomer) << "the queue still points at the leaving customer";
    EXPECT_EQ(Served()->currentState, State::Leaving);

    // The reference to the customer is still set here, so its presence alone must not be enough to
    // accept a fish.
    Feed(30);
    EXPECT_EQ(PlayerInventory::Instance->scaledFish.size(), 1u) << "a leaving customer eats nothing";
    EXPECT_FALSE(Queue()->isFeeding);
    // By now the leaving customer has been destroyed and the reference is empty. Removing and
    // feeding must both cope with that, and the fish worth 30 is still there for the last try.
    Seconds(4.0f);
    ASSERT_FALSE(Queue()->instantiatedCustomer);
    Queue()->RemoveCustomer();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "No instantiated customer found to remove."));
    Queue()->FeedCurrentCustomer();
    EXPECT_EQ(PlayerInventory::Instance->scaledFish.size(), 1u);
    EXPECT_FALSE(Queue()->isFeeding);
}

TEST_F(CustomerTest, WithoutKindsTheQueueSaysSoAndFeedsNobody) {
    LoadHub();
    // The first frame sends the first customer, so clearing the list any later would leave
    // somebody to feed.
    Queue()->customers.clear();  // before its first frame
    engine.Step();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no customer kinds"));
    EXPECT_FALSE(Queue()->instantiatedCustomer);
    Feed(50);
    EXPECT_EQ(PlayerInventory::Instance->scaledFish.size(), 1u);
    EXPECT_FALSE(Queue()->isFeeding);
}

// A field left out takes its default, 1000 hunger or 100 money, without a word. Values of 0 and -5
// are replaced by the same defaults, but that case must log something.
TEST_F(CustomerTest, CustomerKindAssetsAreReadStrictly) {
    const struct {
        const char* json;
        int hunger;
        int money;
        bool warned;
    } cases[] = {
        {R"({"customer_name": "甲", "customerPrefab": "P", "hunger": 300, "moneyToGive": 40})", 300, 40, false},
        {R"({"customer_name": "甲"})", 1000, 100, false},
        {R"({"hunger": 0, "moneyToGive": -5})", 1000, 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // A new capture for each case keeps one case's log lines from counting in the next.
        eng::LogCapture capture;
        auto kind = Customer::FromJson(nlohmann::json::parse(c.json), "customers/Test");
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->hunger, c.hunger);
        EXPECT_EQ(kind->moneyToGive, c.money);
        EXPECT_EQ(!capture.lines().empty(), c.warned);
    }
    // JSON that is not an object gives no kind at all, rather than one made of defaults.
    EXPECT_EQ(Customer::FromJson(nlohmann::json::array(), "customers/Test"), nullptr);
}

}  // namespace
