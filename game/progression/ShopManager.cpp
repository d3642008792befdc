/*
 * Holds the upgrade tables and uses them in two ways. Equip answers an event by handing the
 * player's stats the item of the tier that ShopPanelModel selects. A direct purchase of a hook,
 * rod or knife starts at a button method, passes through Attempt and ends in the shared Buy, which
 * pays, equips and raises the track's counter, with the outcome announced through Prompt. The
 * counters live in ShopPanelModel, so both ways work from the same progress.
 */
#include "game/progression/ShopManager.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"
#include "game/core/SaveSystem.h"
#include "game/core/GameArchitecture.h"
#include "game/core/InventoryModel.h"
#include "game/core/MoneyModel.h"
#include "game/core/PlayerStats.h"
#include "game/progression/ShopPanelModel.h"

void ShopManager::Awake() {
    // A manager that does not get the claim stops here, so it neither adjusts the models nor
    // registers a handler.
    if (!Instance.Claim(this, {.keepAcrossLoads = true})) return;
    shopPanelModel_ = GameArchitecture::Interface()->GetModel<ShopPanelModel>();
    // The saved progress may have been loaded before these tables were known.
    shopPanelModel_->FitToTables();
    // This has to follow FitToTables: the ship count handed to the inventory is read from the
    // model once it has been fitted.
    GameArchitecture::Interface()->GetModel<InventoryModel>()->FitToShipLevels(shopPanelModel_->GetTotalShipCount());

    // A track without tiers has no item to equip and nothing to sell; say so once, here,
    // rather than at every reader.
    auto reportEmpty = [](size_t rows, const char* track) {
        if (rows == 0) eng::Log::Error("ShopManager: the {} upgrade track has no tiers", track);
    };
    reportEmpty(ShipUpgrades.size(), "ship");
    reportEmpty(KnifeUpgrades.size(), "knife");
    reportEmpty(RodUpgrades.size(), "rod");
    reportEmpty(HookUpgrades.size(), "hook");

    // The handler captures this, so its registration ends with the game object; otherwise a later
    // request would call into a destroyed manager.
    GameArchitecture::Interface()
        ->RegisterEvent<EquipTierRequest>([this](const EquipTierRequest& request) { Equip(request); })
        .UnRegisterWhenGameObjectDestroyed(gameObject());
}

namespace {
// The item of the tier the counter selects, or nullptr (logged) when there is none to take:
// the caller then keeps what is equipped.
template <class Row, class Item>
std::shared_ptr<Item> TierItem(const std::vector<Row>& rows, const UpgradeTier& tier,
                               std::shared_ptr<Item> Row::*item, const char* track) {
    if (tier.empty()) {
        eng::Log::Error("No {} tiers to equip from; the {} in use is kept", track, track);
        return nullptr;
    }
    // The pointer to member picks the item out of the row, which lets one function serve three row
    // types.
    std::shared_ptr<Item> chosen = rows[static_cast<size_t>(tier.entry)].*item;
    if (!chosen) eng::Log::Error("The {} tier {} has no item; the {} in use is kept", track, tier.entry, track);
    return chosen;
}
}  // namespace

void ShopManager::Equip(const EquipTierRequest& request) const {
    // Set before anything can return, so the sender learns that a manager heard the request even
    // when nothing gets equipped.
    request.answered = true;
    PlayerStats* stats = request.stats;
    if (!stats) return;
    switch (request.track) {
    case EquipTrack::Knife:
        if (auto knife = TierItem(KnifeUpgrades, Model()->KnifeTier(), &KnifeUpgrade::knife, "knife"))
            stats->EquipKnifeUpgrade(knife);
        break;
    case EquipTrack::Hook:
        if (auto hook = TierItem(HookUpgrades, Model()->HookTier(), &HookUpgrade::hook, "hook"))
            stats->EquipHookUpgrade(hook);
        break;
    case EquipTrack::Rod:
        if (auto rod = TierItem(RodUpgrades, Model()->RodTier(), &RodUpgrade::rod, "rod")) stats->EquipRodUpgrade(rod);
        break;
    }
}

// Awake stores the pointer only after a successful claim; until then the model is fetched from the
// architecture on each call.
ShopPanelModel* ShopManager::Model() const {
    return shopPanelModel_ ? shopPanelModel_ : GameArchitecture::Interface()->GetModel<ShopPanelModel>();
}

// These accessors go straight to the model. No copy is kept here that could drift from it.
int ShopManager::currentHookUpgradeIndex() const { return Model()->currentHookUpgradeIndex.Value(); }
void ShopManager::currentHookUpgradeIndex(int value) { Model()->currentHookUpgradeIndex.SetValue(value); }
int ShopManager::currentRodUpgradeIndex() const { return Model()->currentRodUpgradeIndex.Value(); }
void ShopManager::currentRodUpgradeIndex(int value) { Model()->currentRodUpgradeIndex.SetValue(value); }
int ShopManager::currentKnifeUpgradeIndex() const { return Model()->currentKnifeUpgradeIndex.Value(); }
void ShopManager::currentKnifeUpgradeIndex(int value) { Model()->currentKnifeUpgradeIndex.SetValue(value); }

// ---- Direct purchases ----

namespace {

// A counter below 0 (only a damaged store holds one) reads as 0.
int EntryOf(int counter) { return std::max(counter, 0); }

// The counter is both the number of rows already bought and the index of the next one: with 3
// rows, 0 to 2 leave something to buy and 3 does not. An empty table never has anything available.
template <class Row>
bool Available(const std::vector<Row>& rows, int counter) {
    return static_cast<size_t>(EntryOf(counter)) < rows.size();
}

// The row returned is the one to buy next, not the last one bought. Past the end, at throws
// std::out_of_range, so availability has to be checked first.
template <class Row>
const Row& Current(const std::vector<Row>& rows, int counter) {
    return rows.at(static_cast<size_t>(EntryOf(counter)));
}

template <class Row>
float Progress(const std::vector<Row>& rows, int counter) {
    if (rows.empty()) return 1.0f;  // nothing to buy: shown as complete
    // With 4 rows a counter of 1 gives 0.25. The clamp holds a counter of -1 at 0 and one of 6 at
    // 1.
    return std::clamp(static_cast<float>(counter) / static_cast<float>(rows.size()), 0.0f, 1.0f);
}

// The price in whole coins, the fraction dropped; prices past the int range pay all there is.
int WholeCoins(float cost) {
    // Converting a float outside the int range is undefined, so both ends are tested before the
    // cast. Comparisons with NaN are false, which is why this test is written negated. A cost of
    // 99.9 passes both and gives 99.
    if (!(cost > static_cast<float>(std::numeric_limits<int>::min()))) return 0;  // also NaN
    // The int maximum becomes 2147483648 as a float, a value that no longer fits an int, so
    // equality must be caught here as well.
    if (cost >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(cost);
}

// One purchase attempt: whatever goes wrong in taking the entry or buying it ends as a failure
// without an item.
template <class BuyNext>
void Attempt(ShopManager& shop, bool available, const char* track, BuyNext buyNext) {
    // A finished track has no next row, so the failure is announced without an item.
    if (!available) {
        shop.PromptPurchaseFailed(nullptr);
        return;
    }
    try {
        buyNext();
    } catch (const std::exception& e) {
        eng::Log::Error("ShopManager: buying the next {} failed: {}", track, e.what());
        shop.PromptPurchaseFailed(nullptr);
    }
}

// Pays, equips at once and moves the counter on; the tier rule is applied again at the next
// re-equip of PlayerStats.
template <class T, class Get, class Set>
void Buy(ShopManager& shop, const std::shared_ptr<T>& item, float cost, std::shared_ptr<T> PlayerStats::*slot,
         const char* track, Get counter, Set setCounter) {
    if (!item) {
        // Equipping nothing would leave the player without a tool: sell nothing instead.
        eng::Log::Error("ShopManager: the next {} entry has no item; nothing is sold", track);
        shop.PromptPurchaseFailed(nullptr);
        return;
    }
    // The full price is compared although only whole coins are taken: at 99.9 a balance of 99 is
    // refused, while 100 is accepted and pays 99. From here on failures name the item.
    if (!shop.IsFundsAvailable(cost)) {
        shop.PromptPurchaseFailed(item.get());
        return;
    }
    // The last check before the batch: past this point the purchase goes ahead, so a refusal has
    // changed neither money nor counter.
    PlayerStats* stats = PlayerStats::Instance.Get();
    if (!stats) {
        eng::Log::Error("ShopManager: no PlayerStats to pay with; nothing is sold");
        shop.PromptPurchaseFailed(item.get());
        return;
    }
    {
        // The money and the level reach the save file together.
        SaveSystem::Batch purchase;
        stats->RemoveFunds(WholeCoins(cost));
        // The slot names the PlayerStats member of this track, and the new item replaces the old
        // one there directly.
        stats->*slot = item;
        // A negative counter is lifted to 0 before the step, so -2 becomes 1. That matches the
        // sale, since Current also read it as row 0.
        setCounter(EntryOf(counter()) + 1);
    }
    // Announced after the batch has closed, so listeners find the money, the tool and the counter
    // already changed.
    shop.PromptPurchaseSuccessful(item.get());
}

}  // namespace

bool ShopManager::IsHookUpgradeAvailable() const { return Available(HookUpgrades, currentHookUpgradeIndex()); }
bool ShopManager::IsRodUpgradeAvailable() const { return Available(RodUpgrades, currentRodUpgradeIndex()); }
bool ShopManager::IsKnifeUpgradeAvailable() const { return Available(KnifeUpgrades, currentKnifeUpgradeIndex()); }

// Also true for a track without rows, which agrees with Progress showing it as complete.
bool ShopManager::IsHookMaxUpgraded() const { return !IsHookUpgradeAvailable(); }
bool ShopManager::IsRodMaxUpgraded() const { return !IsRodUpgradeAvailable(); }
bool ShopManager::IsKnifeMaxUpgraded() const { return !IsKnifeUpgradeAvailable(); }

// The reference points into the table itself and holds only while that vector is unchanged. On a
// completed track the call throws instead of returning a row.
const HookUpgrade& ShopManager::GetCurrentHookUpgrade() const {
    return Current(HookUpgrades, currentHookUpgradeIndex());
}
const RodUpgrade& ShopManager::GetCurrentRodUpgrade() const { return Current(RodUpgrades, currentRodUpgradeIndex()); }
const KnifeUpgrade& ShopManager::GetCurrentKnifeUpgrade() const {
    return Current(KnifeUpgrades, currentKnifeUpgradeIndex());
}

float ShopManager::GetHookUpgradeProgress() const { return Progress(HookUpgrades, currentHookUpgradeIndex()); }
float ShopManager::GetRodUpgradeProgress() const { return Progress(RodUpgrades, currentRodUpgradeIndex()); }
float ShopManager::GetKnifeUpgradeProgress() const { return Progress(KnifeUpgrades, currentKnifeUpgradeIndex()); }

// The counter's reader and writer are overloads of one name; a lambda around each gives Buy a
// separate callable for either direction.
void ShopManager::BuyHookUpgrade(std::shared_ptr<HookItem> item, float cost) {
    Buy(*this, item, cost, &PlayerStats::currentHook, "hook", [this] { return currentHookUpgradeIndex(); },
        [this](int value) { currentHookUpgradeIndex(value); });
}

void ShopManager::BuyRodUpgrade(std::shared_ptr<RodItem> item, float cost) {
    Buy(*this, item, cost, &PlayerStats::currentRod, "rod", [this] { return currentRodUpgradeIndex(); },
        [this](int value) { currentRodUpgradeIndex(value); });
}

void ShopManager::BuyKnifeUpgrade(std::shared_ptr<Knife> item, float cost) {
    Buy(*this, item, cost, &PlayerStats::currentKnife, "knife", [this] { return currentKnifeUpgradeIndex(); },
        [this](int value) { currentKnifeUpgradeIndex(value); });
}

// Attempt runs the lambda before it returns, and only if the availability passed in is true, so
// the lookup inside finds a row.
void ShopManager::OnHookUpgradeButtonPressed() {
    Attempt(*this, IsHookUpgradeAvailable(), "hook", [this] {
        const HookUpgrade& row = GetCurrentHookUpgrade();
        BuyHookUpgrade(row.hook, row.cost);
    });
}

void ShopManager::OnRodUpgradeButtonPressed() {
    Attempt(*this, IsRodUpgradeAvailable(), "rod", [this] {
        const RodUpgrade& row = GetCurrentRodUpgrade();
        BuyRodUpgrade(row.rod, row.cost);
    });
}

void ShopManager::OnKnifeUpgradeButtonPressed() {
    Attempt(*this, IsKnifeUpgradeAvailable(), "knife", [this] {
        const KnifeUpgrade& row = GetCurrentKnifeUpgrade();
        BuyKnifeUpgrade(row.knife, row.cost);
    });
}

// A price equal to the balance is affordable. A NaN price is not, because the comparison is then
// false.
bool ShopManager::IsFundsAvailable(float cost) const {
    return static_cast<float>(GameArchitecture::Interface()->GetModel<MoneyModel>()->Money.Value()) >= cost;
}

void ShopManager::PromptPurchaseSuccessful(const Item* item) { Prompt(item, true); }
void ShopManager::PromptPurchaseFailed(const Item* item) { Prompt(item, false); }

// Without an item the log line drops its "of ..." part and the listeners receive nullptr, which
// they have to allow for.
void ShopManager::Prompt(const Item* item, bool successful) {
    const std::string itemPart = item ? "of " + item->ToString() + " " : "";
    const int balance = GameArchitecture::Interface()->GetModel<MoneyModel>()->Money.Value();
    eng::Log::Info("Purchase {}{}! | Player Balance: ${}", itemPart, successful ? "Successful" : "Failed", balance);
    (successful ? PurchaseSuccessful : PurchaseFailed).Invoke(item);
}

void ShopManager::Update() {
    eng::Keyboard* keyboard = eng::Keyboard::current();
    if (!keyboard) return;  // phones
    // The three keys are tested independently, so pressing several in one frame makes several
    // attempts, in the order hook, rod, knife. A later one sees the balance the earlier ones left.
    if (keyboard->key("j").wasPressedThisFrame()) OnHookUpgradeButtonPressed();
    if (keyboard->key("k").wasPressedThisFrame()) OnRodUpgradeButtonPressed();
    if (keyboard->key("l").wasPressedThisFrame()) OnKnifeUpgradeButtonPressed();
}
