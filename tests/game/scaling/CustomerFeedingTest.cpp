// The real "Hub World" played with the keyboard: walk to the feeding station, press E with
// scaled fish in the store, and the customer standing there eats them and pays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Keyboard.h"
#include "game/content/Scenes.h"
#include "game/core/FishItem.h"
#include "game/core/MoneyModel.h"
#include "game/core/PlayerInventory.h"
#include "game/core/StateTestFixture.h"
#include "game/fishing/HookLauncher.h"
#include "game/scaling/Customer.h"
#include "game/scaling/CustomerManager.h"
#include "game/scaling/CustomerMovement.h"
#include "game/scaling/MeatChunkManager.h"
#include "game/world/InterationsHandler.h"
#include "game/world/MainMenu.h"
#include "game/world/PlayerMovement.h"
#include "support/BootToHub.h"

namespace {

// Plays the booted game from past the main menu, acting through simulated keys, so movement,
// station detection, inventory and queue are tested together.
class CustomerFeedingTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        ASSERT_TRUE(BootToHub(engine));
        engine.Step();
        player = eng::FindObjectOfType<PlayerMovement>();
        ASSERT_TRUE(player);
        ASSERT_TRUE(MainMenu::Instance);
        MainMenu::Instance->StartGameBtn->Click();
    }
    void TearDown() override {
        // A test that stops halfway may leave a key held down, and the keyboard has to be released
        // before the base fixture tears the game down.
        eng::Keyboard::current()->ReleaseAll();
        StateTest::TearDown();
    }

    // Rounds to whole frames at 60 a second; plain truncation could lose a frame when a product
    // such as 2.1 * 60 lands just below 126.
    void Run(float seconds) { engine.RunFrames(static_cast<int>(std::lround(seconds * 60))); }
    // Press and release each get a frame of their own, so the game sees both changes and a second
    // Tap counts as a new press.
    void Tap(const char* key) {
        eng::Keyboard::current()->SetKey(key, true);
        engine.Step();
        eng::Keyboard::current()->SetKey(key, false);
        engine.Step();
    }
    std::string Station() const { return player->interactionsHandler->lastInteraction; }
    void Stock(int value) {
        auto fish = std::make_shared<FishItem>();
        fish->fishName = "鲈鱼";
        fish->scaled = true;
        fish->value = value;
        ASSERT_TRUE(PlayerInventory::Instance->AddScaledFish(fish));
    }
    int Money() { return Model<MoneyModel>()->Money.Value(); }

    eng::Ref<PlayerMovement> player;
};

TEST_F(CustomerFeedingTest, PressingInteractAtTheFeedingStationFeedsTheCustomerWhoPaysWhenFull) {
    ASSERT_TRUE(player->customerManager) << "the player found the hub's queue";
    CustomerManager* queue = CustomerManager::Instance.Get();
    ASSERT_EQ(player->customerManager.Get(), queue);

    eng::Keyboard::current()->SetKey("d", true);
    // Capped at 300 frames, five seconds of walking, so a station that is never reached fails the
    // check below instead of looping for ever.
    for (int i = 0; i < 300 && Station() != InterationsHandler::kFeedingTrigger; ++i) engine.Step();
    eng::Keyboard::current()->SetKey("d", false);
    engine.Step();
    ASSERT_EQ(Station(), InterationsHandler::kFeedingTrigger);
    Run(3.0f);  // the first customer has walked in meanwhile
    ASSERT_TRUE(queue->instantiatedCustomer);
    EXPECT_EQ(queue->instantiatedCustomer->GetComponent<CustomerMovement>()->currentState,
              CustomerMovement::CustomerState::Idle);

    const int money = Money();
    const int hunger = queue->currentCustomerHunger;
    // With hunger at 150 this fish is worth 140 and leaves 10, one step short of full. The second,
    // worth 60, then overfills him.
    Stock(hunger - 10);
    Stock(60);
    Tap("e");
    EXPECT_EQ(queue->currentCustomerHunger, 10);
    EXPECT_TRUE(queue->meatChunkManager->currentMeatChunk) << "the meat is thrown";
    const std::vector<std::string> played = Played();
    EXPECT_NE(std::find(played.begin(), played.end(), "喂食"), played.end());

    Tap("e");  // still eating: the second fish stays in the store
    // A refused feeding must not use up the fish.
    EXPECT_EQ(PlayerInventory::Instance->scaledFish.size(), 1u);
    Run(2.0f);
    Tap("e");
    // The customer pays after he has finished eating, about two seconds after the key press, so
    // the wait runs slightly longer.
    Run(2.1f);
    EXPECT_TRUE(PlayerInventory::Instance->scaledFish.empty());
    // 200 was fed in all, yet the payment is the fisherman's 150.
    EXPECT_EQ(Money(), money + 150) << "the fisherman pays when full";
    EXPECT_EQ(queue->currentCustomer->customer_name, "厨师") << "and the cook comes next";
}

}  // namespace
