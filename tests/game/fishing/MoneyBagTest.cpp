/*
 * Checks when a money bag appears, how much it pays and what it leaves in the save. The fixture
 * pins the integer draw to a chosen number and records the bounds asked for, so a cast sent as an
 * event has a known outcome. The tests then collect the bag, directly or through the hook's
 * trigger, and read the money model, the save keys and the notices. A showing lasts from a
 * successful roll to a collection or a failed roll, and it pays once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "game/content/FishingExtrasContent.h"
#include "game/core/Events.h"
#include "game/core/MoneyModel.h"
#include "game/core/SaveSystem.h"
#include "game/core/StateTestFixture.h"
#include "game/fishing/HookAttacking.h"
#include "game/fishing/MoneyBag.h"

namespace {

class MoneyBagTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        Arch()->RegisterEvent<ShowNotificationEvent>(
            [this](const ShowNotificationEvent& e) { notices.push_back(e.content); });
        // Every roll shows the bag unless a test says otherwise.
        eng::Random::SetIntOverride([this](int lo, int hi) {
            draws.push_back({lo, hi});
            return draw;
        });
    }
    // The frame after the build lets the bag wake and hide itself before a test casts.
    MoneyBag* Bag(int id, int value, bool needSave, int rarity = 50) {
        MoneyBag* bag =
            FishingExtrasContent::BuildMoneyBag(nullptr, {id, value, needSave, {50, 50}, rarity});
        engine.Step();
        return bag;
    }
    void Cast() { Arch()->SendEvent<OnHookEnter>(); }
    int Money() { return Model<MoneyModel>()->Money.Value(); }
    SaveSystem* Saves() { return Arch()->GetSystem<SaveSystem>(); }
    static bool Shown(const MoneyBag* bag) { return bag->gameObject()->activeSelf(); }

    // A bag shows when this number is below its rarity, so the default 0 shows a bag of any rarity
    // above 0.
    int draw = 0;
    std::vector<std::pair<int, int>> draws;
    std::vector<std::string> notices;
};

TEST_F(MoneyBagTest, HiddenUntilACastRollsItsRarity) {
    struct Case {
        int rarity, draw;
        bool shown;
    };
    // The comparison is strict: with rarity 50 a draw of 49 shows the bag and a draw of 50 does
    // not. Rarity 100 shows it even at the highest draw, 99.
    const Case cases[] = {
        {0, 0, false}, {100, 99, true}, {50, 49, true}, {50, 50, false}, {1, 0, true}, {1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("rarity " + std::to_string(c.rarity) + ", draw " + std::to_string(c.draw));
        MoneyBag* bag = Bag(1, 10, false, c.rarity);
        EXPECT_FALSE(Shown(bag)) << "a bag hides itself when it wakes";
        // Emptied after the build so that the count below covers the cast alone.
        draws.clear();
        draw = c.draw;
        Cast();
        EXPECT_EQ(Shown(bag), c.shown);
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0], std::make_pair(0, 100));  // 0 to 99
        // Removed at once, or this bag would roll too at the next case's cast and the draw count
        // would be 2.
        eng::DestroyImmediate(bag->gameObject());
    }
}

TEST_F(MoneyBagTest, AShowingBagIsRolledAgainAtEachCastAndAGoneBagNoLonger) {
    MoneyBag* bag = Bag(1, 10, false);
    Cast();
    ASSERT_TRUE(Shown(bag));
    draw = 50;
    Cast();
    EXPECT_FALSE(Shown(bag));

    eng::Destroy(bag->gameObject());
    // Destruction waits for the end of a frame, so one is run before the cast.
    engine.Step();
    draws.clear();
    Cast();
    EXPECT_TRUE(draws.empty());
}

// The stored mark makes the first showing worth 100 / 2 = 50 and the next one 25, which adds up to
// 75. The value is halved when a hidden bag appears, not at each cast.
TEST_F(MoneyBagTest, ASavedBagPaysHalfAtEachShowingAfterItsCollection) {
    Saves()->SetInt("MoneyBag3", 1);  // collected in an earlier run
    MoneyBag* bag = Bag(3, 100, true);
    const int start = Money();

    Cast();
    bag->GetMoney();
    EXPECT_EQ(Money(), start + 50);
    EXPECT_FALSE(Shown(bag));

    Cast();
    Cast();  // still showing: not a new showing, no second halving
    bag->GetMoney();
    EXPECT_EQ(Money(), start + 75);
    EXPECT_EQ(notices, (std::vector<std::string>{"获得50金币", "获得25金币"}));
    EXPECT_EQ(Saves()->GetInt("MoneyBag3", 0), 1);
}

TEST_F(MoneyBagTest, AFreshSavedBagPaysInFullOnceThenRemembersIt) {
    MoneyBag* bag = Bag(7, 100, true);
    const int start = Money();
    Cast();
    bag->GetMoney();
    EXPECT_EQ(Money(), start + 100);
    EXPECT_EQ(Saves()->GetInt("MoneyBag7", 0), 1);
    EXPECT_EQ(Saves()->GetInt("MoneyBag3", 0), 0);  // only its own key

    Cast();
    bag->GetMoney();
    EXPECT_EQ(Money(), start + 150);
}

TEST_F(MoneyBagTest, AnUnsavedBagPaysInFullEveryTimeAndWritesNothing) {
    Saves()->SetInt("MoneyBag5", 1);  // a mark under its id means nothing to a bag that keeps none
    MoneyBag* bag = Bag(4, 40, false);
    MoneyBag* marked = Bag(5, 10, false);
    const int start = Money();
    for (int i = 0; i < 3; ++i) {
        Cast();
        bag->GetMoney();
        marked->GetMoney();
    }
    EXPECT_EQ(Money(), start + 120 + 30);
    // The default of -1 tells a key that was never written from one that holds 0.
    EXPECT_EQ(Saves()->GetInt("MoneyBag4", -1), -1);
}

// Paying hides the bag and a hidden bag pays nothing, so of the three GetMoney calls only the
// middle one counts.
TEST_F(MoneyBagTest, AHiddenBagHasNothingToPay) {
    MoneyBag* bag = Bag(5, 40, false);
    const int start = Money();
    bag->GetMoney();  // never shown
    Cast();
    bag->GetMoney();
    bag->GetMoney();  // a second contact in the same step
    EXPECT_EQ(Money(), start + 40);
    EXPECT_EQ(notices, std::vector<std::string>{"获得40金币"});
}

TEST_F(MoneyBagTest, TheHookCollectsABagAlsoOnTheWayHome) {
    MoneyBag* bag = Bag(6, 30, false);
    auto* hook = eng::GameObject::Create("Hook")->AddComponent<HookAttacking>();
    engine.Step();
    const int start = Money();

    Cast();
    ASSERT_EQ(bag->gameObject()->tag(), "Collectable");
    hook->isRetracting = true;
    // The trigger is called by hand, so the result does not depend on the physics finding an
    // overlap.
    hook->OnTriggerEnter2D(bag->GetComponent<eng::Collider2D>());
    EXPECT_EQ(Money(), start + 30);
    EXPECT_FALSE(Shown(bag));
}

}  // namespace
