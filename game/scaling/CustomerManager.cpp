/*
 * Runs the feeding as a loop around one served customer. InstantiateCurrentCustomer puts it in the
 * scene, FeedCurrentCustomer trades a fish for a drop in hunger and starts the mover's eating
 * timer, and the mover's notice leads back to OnCustomerFeedingComplete. That either leaves the
 * customer waiting for another fish or pays, sends it off and calls GetNextCustomer. isFeeding
 * covers the time from throw to notice and keeps feedings from overlapping. The hunger display
 * stands outside the loop: Update redraws it from currentCustomerHunger.
 */
#include "game/scaling/CustomerManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/FishItem.h"
#include "game/core/PlayerInventory.h"
#include "game/core/PlayerStats.h"
#include "game/core/SceneNames.h"
#include "game/scaling/BagOfMoneyManager.h"
#include "game/scaling/Customer.h"
#include "game/scaling/CustomerMovement.h"
#include "game/scaling/MeatChunkManager.h"

namespace {

// Meat by the fish's value, bag by the kind's full hunger: the lower bound of each size.
constexpr int kMediumMeatValue = 120;
constexpr int kLargeMeatValue = 240;
constexpr int kMediumBagHunger = 300;
constexpr int kLargeBagHunger = 650;

eng::Vec3 PositionOf(const eng::Ref<eng::Transform>& place, const char* what) {
    if (place) return place->position();
    eng::Log::Warning("CustomerManager has no {} object; the origin is used", what);
    return {};
}

// size indexes the array unchecked and must be 0, 1 or 2, as both Select methods ensure. An empty
// name counts as missing, and the caller must cope with nullptr.
eng::GameObject* LoadSized(const std::array<std::string, 3>& names, int size, const char* what) {
    const std::string& name = names[static_cast<size_t>(size)];
    if (name.empty() || !eng::Resources::HasTemplate(name)) {
        eng::Log::Warning("CustomerManager: the {} template [{}] \"{}\" is missing", what, size, name);
        return nullptr;
    }
    return eng::Resources::LoadTemplate(name);
}

int Subtract(int hunger, int value) {
    // A fish of absurd worth must not wrap a starving customer round to full.
    const int64_t left = static_cast<int64_t>(hunger) - value;
    // The difference is taken in 64 bits and then pinned to the int range: -2,000,000,000 less
    // 1,000,000,000 gives the lowest int, not a positive number.
    return static_cast<int>(std::clamp<int64_t>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void CustomerManager::Awake() {
    // The hub loaded again: the first queue goes on serving, this copy and its places go.
    if (!Instance.Claim(this, {.keepAcrossLoads = true})) return;
}

void CustomerManager::Start() {
    // A copy that lost the claim in Awake stops here, before it can bring a second customer into
    // the scene.
    if (Instance.Get() != this) return;
    if (customers.empty()) {
        eng::Log::Warning("CustomerManager has no customer kinds; nobody will come to be fed");
    } else {
        currentCustomer = customers.front();
        currentCustomerHunger = currentCustomer ? currentCustomer->hunger : 0;
    }
    playerStats = eng::FindObjectOfType<PlayerStats>();
    playerInventory = eng::FindObjectOfType<PlayerInventory>();
    meatChunkManager = eng::FindObjectOfType<MeatChunkManager>();
    bagOfMoneyManager = eng::FindObjectOfType<BagOfMoneyManager>();
    // Comes after currentCustomer is set, since the template name is read from it.
    InstantiateCurrentCustomer();
}

void CustomerManager::Update() { UpdateUI(); }

bool CustomerManager::InHubWorld() const { return eng::SceneManager::GetActiveScene().name() == Scenes::kHub; }

// When it returns early, instantiatedCustomer still refers to the previous customer. That one has
// been sent off, so ServedCustomer turns it down and no fish is taken for it.
void CustomerManager::InstantiateCurrentCustomer() {
    const std::string kindName = currentCustomer ? currentCustomer->customer_name : std::string("(none)");
    const std::string templateName = currentCustomer ? currentCustomer->customerPrefab : std::string();
    if (templateName.empty() || !eng::Resources::HasTemplate(templateName)) {
        eng::Log::Warning("Customer \"{}\" has no template (\"{}\" is missing); no customer is created", kindName,
                          templateName);
        return;
    }
    eng::GameObject* customerTemplate = eng::Resources::LoadTemplate(templateName);
    if (!customerTemplate) return;

    eng::GameObject* customer = eng::Instantiate(customerTemplate, PositionOf(customerStartPos, "customerStartPos"), 0.0f);
    if (!customer) return;
    // The customer is a separate object, so it needs its own protection from scene loads; the
    // queue being kept does not cover it.
    eng::DontDestroyOnLoad(customer);
    instantiatedCustomer = customer;

    // The display belongs to the customer's own object, so these references change with each new
    // customer. If there is no canvas, text and slider keep their old references, but UpdateUI
    // stops at the missing canvas.
    hungerCanvas = customer->GetComponentInChildren<eng::ui::Canvas>(true);
    if (eng::ui::Canvas* canvas = hungerCanvas.Get()) {
        hungerText = canvas->GetComponentInChildren<eng::ui::Text>(true);
        hungerSlider = canvas->GetComponentInChildren<eng::ui::Slider>(true);
    }

    if (auto* movement = customer->GetComponent<CustomerMovement>()) {
        // Both places must be set before SetEntering, which copies feedingPos into the walk's
        // target.
        movement->SetFeedingPos(PositionOf(feedingPos, "feedingPos"));
        movement->SetLeavePos(PositionOf(customerEndPos, "customerEndPos"));
        movement->SetEntering();
    } else {
        eng::Log::Warning("Customer \"{}\" has no CustomerMovement; it can never finish eating", kindName);
    }
}

void CustomerManager::UpdateUI() {
    eng::ui::Canvas* canvas = hungerCanvas.Get();
    eng::ui::Text* text = hungerText.Get();
    eng::ui::Slider* slider = hungerSlider.Get();
    if (!canvas || !text || !slider) return;
    // Outside the hub just the canvas is switched off; the customer and its hunger stay as they
    // are.
    if (!InHubWorld()) {
        canvas->SetEnabled(false);
        return;
    }
    canvas->SetEnabled(true);
    // Overfeeding leaves a negative hunger, which is shown as 0: 50 left less a fish worth 120 is
    // -70 inside and 0 on the bar.
    const int shown = std::max(currentCustomerHunger, 0);
    const std::string name = currentCustomer ? currentCustomer->customer_name : std::string();
    text->SetText(fmt::format("{0}: {1}", name, shown));
    slider->SetMaxValue(static_cast<float>(currentCustomer ? currentCustomer->hunger : 0));
    slider->SetValue(static_cast<float>(shown));
}

// A customer still walking in counts as served, so it can be fed before it reaches the feeding
// place. An object already marked for destruction can still be reached through its Ref, hence the
// separate test.
CustomerMovement* CustomerManager::ServedCustomer() const {
    eng::GameObject* customer = instantiatedCustomer.Get();
    if (!customer || customer->isDestroyPending()) return nullptr;
    CustomerMovement* movement = customer->GetComponent<CustomerMovement>();
    if (!movement || movement->currentState == CustomerMovement::CustomerState::Leaving) return nullptr;
    return movement;
}

// Refusals come first and change nothing. Once a fish is in hand, the meat is thrown, the hunger
// drops and the eating timer starts, all in this one call.
void CustomerManager::FeedCurrentCustomer() {
    if (isFeeding) return;
    if (customers.empty() || !currentCustomer) {
        eng::Log::Warning("CustomerManager has no customer kinds; the fish is kept");
        return;
    }
    // Checked before the fish is taken: a fish thrown at nobody would be lost, and a feeding
    // nobody finishes would shut the station for good.
    CustomerMovement* movement = ServedCustomer();
    if (!movement) {
        eng::Log::Warning("No customer is waiting to be fed; the fish is kept");
        return;
    }
    if (!playerInventory) {
        eng::Log::Warning("CustomerManager has no PlayerInventory to take fish from");
        return;
    }
    std::shared_ptr<FishItem> fish = playerInventory->getNextScaledFish();
    if (!fish) return;

    eng::GameObject* meat = SelectMeatChunk(*fish);
    if (meatChunkManager)
        meatChunkManager->InstantiateMeatChunk(meat, PositionOf(meatStartPos, "meatStartPos"),
                                               PositionOf(feedingPos, "feedingPos"));
    else
        eng::Log::Warning("CustomerManager has no MeatChunkManager; the meat is not thrown");

    isFeeding = true;
    // The hunger drops at the throw, so the bar moves at once, but whether the customer is full is
    // judged when eating ends. With 100 left and a fish worth 120 it reads -20 now and pays 2
    // seconds later.
    currentCustomerHunger = Subtract(currentCustomerHunger, fish->value);

    eng::Ref<CustomerManager> self(this);
    // Registered under this queue, so a customer that eats several fish still holds one handler;
    // stacked handlers would pay and advance the queue more than once. The Ref covers a queue
    // destroyed before the eating ends.
    movement->OnFeedingComplete.Add(this, [self] {
        if (self) self->OnCustomerFeedingComplete();
    });
    movement->SetFeeding(feedingTime);
}

eng::GameObject* CustomerManager::SelectMeatChunk(const FishItem& fish) const {
    // Tested from the largest bound down, each bound belonging to the larger size: 119 is small,
    // 120 and 239 are medium, 240 is large.
    const int size = fish.value >= kLargeMeatValue ? 2 : fish.value >= kMediumMeatValue ? 1 : 0;
    return LoadSized(meatChunkPrefabs, size, "meat chunk");
}

eng::GameObject* CustomerManager::SelectMoneyBag(const Customer& customer) const {
    // Uses the kind's full hunger, because the remaining hunger is 0 or less by the time a bag is
    // chosen. 299 gives small, 300 medium, 650 large.
    const int size = customer.hunger >= kLargeBagHunger ? 2 : customer.hunger >= kMediumBagHunger ? 1 : 0;
    return LoadSized(moneyBagPrefabs, size, "money bag");
}

void CustomerManager::OnCustomerFeedingComplete() {
    // Cleared before the hunger test, so a customer that is still hungry can be fed again.
    isFeeding = false;
    if (currentCustomerHunger > 0) return;

    if (currentCustomer) {
        // A missing template gives nullptr, which the bag mover logs and ignores; the payment
        // below does not depend on it.
        eng::GameObject* bag = SelectMoneyBag(*currentCustomer);
        if (bagOfMoneyManager)
            bagOfMoneyManager->InstantiateBagOfMoney(bag, PositionOf(meatStartPos, "meatStartPos"),
                                                     PositionOf(feedingPos, "feedingPos"));
        else
            eng::Log::Warning("CustomerManager has no BagOfMoneyManager; the money bag is not sent");
    }
    // The order matters: paying reads currentCustomer and removing reads instantiatedCustomer, and
    // GetNextCustomer replaces both. The money is added now, not when the bag lands.
    AddMoneyToPlayer();
    RemoveCustomer();
    GetNextCustomer();
}

void CustomerManager::AddMoneyToPlayer() {
    if (!currentCustomer) return;
    if (!playerStats) {
        eng::Log::Warning("CustomerManager has no PlayerStats; {} money is not paid", currentCustomer->moneyToGive);
        return;
    }
    playerStats->AddFunds(currentCustomer->moneyToGive);
}

void CustomerManager::RemoveCustomer() {
    eng::GameObject* customer = instantiatedCustomer.Get();
    CustomerMovement* movement = customer ? customer->GetComponent<CustomerMovement>() : nullptr;
    if (!movement) {
        eng::Log::Warning("No instantiated customer found to remove.");
        return;
    }
    // This just starts the walk out. The mover destroys its object at the exit, so the old and the
    // new customer can be in the scene together for a while.
    movement->SetLeaving();
}

void CustomerManager::GetNextCustomer() {
    currCustomerIndex += 1;
    if (customers.empty()) {
        eng::Log::Warning("CustomerManager has no customer kinds; nobody comes next");
        return;
    }
    const int count = static_cast<int>(customers.size());
    // With 3 kinds, the counter values 1 and 2 pick the second and third; from 3 on the pick is
    // random, so a kind may come twice in a row. The counter is not wound back, so the list order
    // does not return.
    const int index = currCustomerIndex < count ? currCustomerIndex : eng::Random::Range(0, count);
    currentCustomer = customers[static_cast<size_t>(index)];
    // Starts from the new kind's full hunger; what the last customer was overfed is not carried
    // over.
    currentCustomerHunger = currentCustomer ? currentCustomer->hunger : 0;
    InstantiateCurrentCustomer();
}
