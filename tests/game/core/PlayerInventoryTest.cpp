/*
 * Exercises the two fish stores, caught and scaled, which share one capacity taken from
 * InventoryModel. Adding a caught fish also raises its species' count in HandBookModel, and taking
 * a fish out sends an event that the fixture counts. Fish are handled through shared pointers, so
 * a test can change a fish after storing it and see the change in the store.
 */
#include <gtest/gtest.h>

#include "game/core/Events.h"
#include "game/core/FishItem.h"
#include "game/core/InventoryModel.h"
#include "game/core/PlayerInventory.h"
#include "game/core/StateTestFixture.h"
#include "game/progression/HandBookModel.h"

namespace {

class PlayerInventoryTest : public StateTest {
protected:
    // The base set-up comes first, since the steps after it use the engine and the architecture.
    // The listener goes in last and counts events for the whole of each test.
    void SetUp() override {
        StateTest::SetUp();
        engine.SuspendWakes();
        inventory = eng::GameObject::Create("PlayerInventory")->AddComponent<PlayerInventory>();
        engine.ResumeWakes();
        Arch()->RegisterEvent<OnGetNextFishEvent>([this](const OnGetNextFishEvent&) { ++nextFishEvents; });
    }

    // Makes the least a store looks at: id, scaled flag and name. The value stays at its default
    // unless a test sets it.
    static std::shared_ptr<FishItem> Fish(int id, bool scaled = false, const char* name = "鲤鱼") {
        auto fish = std::make_shared<FishItem>();
        fish->id = id;
        fish->scaled = scaled;
        fish->fishName = name;
        return fish;
    }

    // Uses find, so asking about a species never caught gives 0 and adds no entry to the table.
    int Kills(int id) {
        const auto& table = Model<HandBookModel>()->FishKillCountDic();
        auto it = table.find(id);
        return it == table.end() ? 0 : it->second;
    }

    PlayerInventory* inventory = nullptr;
    int nextFishEvents = 0;
};

// The catch is counted before the store decides, so the handbook and the store drift apart: after
// eleven catches the count is 11 with 10 fish stored.
TEST_F(PlayerInventoryTest, FullAtAndAboveCapacityAndARefusedCatchStillCounts) {
    EXPECT_EQ(inventory->maxFishInInventory(), 10);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(inventory->AddUnScaledFish(Fish(3)));
    EXPECT_TRUE(inventory->isUnscaledFishFull());
    EXPECT_EQ(Kills(3), 10);

    EXPECT_FALSE(inventory->AddUnScaledFish(Fish(3)));
    EXPECT_EQ(Kills(3), 11);
    EXPECT_EQ(inventory->unscaledFish.size(), 10u);

    Model<InventoryModel>()->capability.SetValue(11);  // a ship level was bought
    EXPECT_FALSE(inventory->isUnscaledFishFull());
    EXPECT_TRUE(inventory->AddUnScaledFish(Fish(3)));

    // A capacity below the count (an older save, a smaller stored value) still refuses.
    Model<InventoryModel>()->capability.SetValue(5);
    // Eleven fish are held against a capacity of 5. The test for full must be "at least", not
    // "equal", or an overfilled store would go on accepting.
    EXPECT_TRUE(inventory->isUnscaledFishFull());
    EXPECT_FALSE(inventory->AddUnScaledFish(Fish(4)));
    EXPECT_EQ(Kills(4), 1);
    // The scaled store fills on its own count: five fish go in although the unscaled store already
    // holds eleven, and the sixth is refused.
    for (int i = 0; i < 5; ++i) {
        auto fish = Fish(3, true);
        fish->value = i;
        ASSERT_TRUE(inventory->AddScaledFish(fish));
    }
    EXPECT_TRUE(inventory->isScaledFishFull());
    EXPECT_FALSE(inventory->AddScaledFish(Fish(3, true)));
    EXPECT_EQ(inventory->scaledFish.size(), 5u);
}

// Each store accepts one state of the scaled flag. A mismatch or a null fish is refused with
// false, and neither store gains an entry.
TEST_F(PlayerInventoryTest, FishInTheWrongStoreIsRefusedWithTheLog) {
    EXPECT_FALSE(inventory->AddUnScaledFish(Fish(1, true)));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Tried to add a scaled fish to unscaled inventory"));
    EXPECT_EQ(Kills(1), 1);  // counted before the tests
    EXPECT_FALSE(inventory->AddScaledFish(Fish(1, false)));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Tried to add a UnScaled fish to Scaled inventory"));
    EXPECT_FALSE(inventory->AddUnScaledFish(nullptr));
    EXPECT_FALSE(inventory->AddScaledFish(nullptr));
    EXPECT_TRUE(inventory->unscaledFish.empty());
    EXPECT_TRUE(inventory->scaledFish.empty());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "捕鱼成功，尝试添加到仓库"));
}

// A selection only takes effect while that fish is in the store being asked; it is neither cleared
// by taking the fish nor an error when the fish is absent.
TEST_F(PlayerInventoryTest, TheSelectedFishIsTakenFirstOtherwiseTheOldest) {
    auto a = Fish(1, false, "鲫鱼");
    auto b = Fish(2, false, "鲤鱼");
    auto c = Fish(3, false, "鲈鱼");
    for (const auto& f : {a, b, c}) inventory->AddUnScaledFish(f);

    inventory->currentSelectedFish = b;
    // b was added second, so getting it ahead of a shows that the selection beats the order of
    // arrival.
    EXPECT_EQ(inventory->getNextUnScaledFish(), b);
    EXPECT_EQ(nextFishEvents, 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "Top fish: 鲤鱼"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "unscaledFish fish count after: 2"));

    // b is no longer in the store: the oldest comes next; the selection stays as it was.
    EXPECT_EQ(inventory->getNextUnScaledFish(), a);
    EXPECT_EQ(inventory->currentSelectedFish, b);
    EXPECT_EQ(nextFishEvents, 2);

    // Scaled, the selected fish is fed first.
    b->scaled = true;
    auto d = Fish(4, true);
    // d goes in ahead of b, so d is the oldest while b is still the selected fish; the two rules
    // now point at different fish.
    inventory->AddScaledFish(d);
    inventory->AddScaledFish(b);
    b->value = 30;
    d->value = 12;
    // GetTopFishValue goes by age and ignores the selection: it gives d's 12, although the next
    // fish handed out is b, worth 30.
    EXPECT_EQ(inventory->GetTopFishValue(), 12);
    EXPECT_EQ(inventory->getNextScaledFish(), b);
    EXPECT_EQ(nextFishEvents, 3);
    EXPECT_EQ(inventory->getNextScaledFish(), d);
    // With both fish gone the value is 0, so callers need no check for an empty store first.
    EXPECT_EQ(inventory->GetTopFishValue(), 0);
}

// Null is the normal answer of an empty store. The event and the "Top fish" line belong to a fish
// really handed out, so neither may appear.
TEST_F(PlayerInventoryTest, AnEmptyStoreGivesNothingAndSendsNothing) {
    EXPECT_FALSE(inventory->UnscaledHasFish());
    EXPECT_EQ(inventory->getNextUnScaledFish(), nullptr);
    EXPECT_EQ(inventory->getNextScaledFish(), nullptr);
    EXPECT_EQ(nextFishEvents, 0);
    EXPECT_FALSE(log.Contains("Top fish"));
}

TEST_F(PlayerInventoryTest, ALaterCopyDestroysItselfAndKeepsTheFirstStores) {
    inventory->AddUnScaledFish(Fish(1));
    engine.Step();
    engine.SuspendWakes();
    eng::GameObject* scene = eng::GameObject::Create("PlayerInventory");
    scene->AddComponent<PlayerInventory>();
    // The Ref is taken before the step that destroys the copy; a raw pointer could not be tested
    // afterwards.
    eng::Ref<eng::GameObject> copy = scene;
    engine.ResumeWakes();
    engine.Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(PlayerInventory::Instance.Get(), inventory);
    // The fish added before the copy appeared is still there, so the copy neither replaced nor
    // emptied the first store.
    EXPECT_EQ(inventory->unscaledFish.size(), 1u);
}

}  // namespace
