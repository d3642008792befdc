#pragma once
// The customer queue at the feeding station. One customer at a time stands at the feeding
// place; each scaled fish fed to it is thrown over as meat and takes its value off the
// customer's hunger. A full customer pays, a money bag flies back, it walks off and the next
// kind in the list walks in (random kinds once the list has been gone through).
//
// A scene singleton kept across loads, with every customer it creates, so a trip to the
// scaling scene leaves the feeding where it was. The four places and the two flight movers
// must live as long as the queue: the hub builds them below it.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/SceneSingleton.h"

namespace eng {
class GameObject;
class Transform;
namespace ui {
class Canvas;
class Slider;
class Text;
}  // namespace ui
}  // namespace eng

class BagOfMoneyManager;
class Customer;
class CustomerMovement;
class FishItem;
class MeatChunkManager;
class PlayerInventory;
class PlayerStats;

class CustomerManager : public eng::Component {
public:
    static inline SceneSingleton<CustomerManager> Instance;

    static constexpr float feedingTime = 2.0f;  // seconds a customer eats one chunk

    std::vector<std::shared_ptr<Customer>> customers;  // the kinds, in queue order
    std::shared_ptr<Customer> currentCustomer;
    int currentCustomerHunger = 0;  // may go below 0
    int currCustomerIndex = 0;      // customers served so far
    eng::Ref<eng::GameObject> instantiatedCustomer;

    // Looked up once, at the first frame.
    eng::Ref<PlayerStats> playerStats;
    eng::Ref<PlayerInventory> playerInventory;
    eng::Ref<MeatChunkManager> meatChunkManager;
    eng::Ref<BagOfMoneyManager> bagOfMoneyManager;

    // Template names: small, medium, large.
    std::array<std::string, 3> meatChunkPrefabs;
    std::array<std::string, 3> moneyBagPrefabs;

    eng::Ref<eng::Transform> meatStartPos;      // where meat leaves and money bags land
    eng::Ref<eng::Transform> feedingPos;        // where the customer eats
    eng::Ref<eng::Transform> customerStartPos;  // where a new customer appears
    eng::Ref<eng::Transform> customerEndPos;    // where a leaving customer goes

    // The served customer's hunger display.
    eng::Ref<eng::ui::Canvas> hungerCanvas;
    eng::Ref<eng::ui::Text> hungerText;
    eng::Ref<eng::ui::Slider> hungerSlider;

    bool isFeeding = false;

    // The player's feeding interaction, which has already checked the scaled store. Feeds the
    // next scaled fish to the customer at the feeding place, unless a feeding is under way or
    // nobody stands there to eat it.
    void FeedCurrentCustomer();

    void InstantiateCurrentCustomer();
    void UpdateUI();
    bool InHubWorld() const;

    // Templates by the fish's value and by the kind's full hunger; nullptr (logged) when the
    // chosen one is not registered.
    eng::GameObject* SelectMeatChunk(const FishItem& fish) const;
    eng::GameObject* SelectMoneyBag(const Customer& customer) const;

    void OnCustomerFeedingComplete();
    void AddMoneyToPlayer();
    void RemoveCustomer();
    void GetNextCustomer();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The served customer's mover when it is there to eat: alive and not on its way out.
    CustomerMovement* ServedCustomer() const;
};
