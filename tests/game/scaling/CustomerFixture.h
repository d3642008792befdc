#pragma once
// A hub with the game's state objects and the customer queue as the content builds it, an
// empty "Scaling" scene to leave it for, and helpers to feed fish of a chosen worth.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/content/CustomerContent.h"
#include "game/content/StateObjects.h"
#include "game/core/FishItem.h"
#include "game/core/MoneyModel.h"
#include "game/core/PlayerInventory.h"
#include "game/core/StateTestFixture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/scaling/BagOfMoneyManager.h"
#include "game/scaling/Customer.h"
#include "game/scaling/CustomerManager.h"
#include "game/scaling/CustomerMovement.h"
#include "game/scaling/MeatChunkManager.h"

class CustomerTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        eng::Random::InitState(20240611);
        eng::SceneManager::AddToBuild("Hub World", [this] { BuildHub(); });
        eng::SceneManager::AddToBuild("Scaling", [] {});
    }

    // Loads the hub now; the queue starts (and sends its first customer) at the next frame.
    // kinds, when given, replace the content's customer kinds before the queue starts.
    void LoadHub(std::vector<std::shared_ptr<Customer>> replaceKinds = {}) {
        kinds_ = std::move(replaceKinds);
        Load("Hub World");
    }
    void Load(const std::string& scene) {
        eng::SceneManager::LoadScene(scene);
        engine.LoadPendingScene();
    }

    static std::shared_ptr<Customer> Kind(const std::string& name, int hunger, int money,
                                          const std::string& prefab = CustomerContent::kFishermanTemplate) {
        auto kind = std::make_shared<Customer>();
        kind->customer_name = name;
        kind->customerPrefab = prefab;
        kind->hunger = hunger;
        kind->moneyToGive = money;
        return kind;
    }

    CustomerManager* Queue() const { return CustomerManager::Instance.Get(); }
    CustomerMovement* Served() const {
        eng::GameObject* go = Queue() ? Queue()->instantiatedCustomer.Get() : nullptr;
        return go ? go->GetComponent<CustomerMovement>() : nullptr;
    }
    int Money() { return Model<MoneyModel>()->Money.Value(); }

    // A scaled fish of that worth in the store.
    void Stock(int value) {
        auto fish = std::make_shared<FishItem>();
        fish->fishName = "鲈鱼";
        fish->scaled = true;
        fish->value = value;
        ASSERT_TRUE(PlayerInventory::Instance->AddScaledFish(fish));
    }
    // Stocks one fish and feeds it, as the player's feeding interaction does.
    void Feed(int value) {
        Stock(value);
        Queue()->FeedCurrentCustomer();
    }
    void Seconds(float s) {
        const int frames = static_cast<int>(std::lround(s * 60.0f));
        for (int i = 0; i < frames; ++i) engine.Step();
    }
    // Long enough for a customer to walk in from the entrance and stand.
    void LetTheCustomerArrive() { Seconds(3.0f); }

    eng::Ref<eng::GameObject> boat;

private:
    void BuildHub() {
        StateObjects::BuildStateObjects();
        eng::GameObject* b = eng::GameObject::Create("Boat");
        boat = b;
        eng::GameObject* queue = CustomerContent::BuildCustomerQueue(b->transform());
        if (!kinds_.empty()) queue->GetComponent<CustomerManager>()->customers = kinds_;
    }

    std::vector<std::shared_ptr<Customer>> kinds_;
};
