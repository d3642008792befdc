/*
 * Builds the shop that the purchase tests run against and gives them short ways to read and set
 * money, capacity and track counters. SetUp makes the shop and then subscribes the recorders,
 * which append to one shared list, so tests can check the order of events as well as their
 * presence. Relaunch makes the shop again over the same store, for tests of what is loaded after a
 * restart.
 */
#pragma once
// A shop with two tiers on every track (ship 100 and 300 a level, knife 99.9 and 120, rod 60
// and 180, hook 50 and 150), and a record, in order, of what the shop tells the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/Events.h"
#include "game/core/InventoryModel.h"
#include "game/core/MoneyModel.h"
#include "game/core/StateTestFixture.h"
#include "game/progression/ShopManager.h"
#include "game/progression/ShopPanelModel.h"

class ShopTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        MakeShop();

        Record<OnShopUpgradEvent>("upgrade");
        Record<ChangeShipEvent>("ship");
        Record<RefreshEquipKnifeEvent>("knife");
        Record<HideMainUIEvent>("hideMain");
        Record<ShowMainUIEvent>("showMain");
        Arch()->RegisterEvent<ShowNotificationEvent>(
            [this](const ShowNotificationEvent& e) { events.push_back("toast:" + e.content); });
    }

    void MakeShop() {
        // Wakes are held back while the tables are filled, because saved counters are held to the
        // length of their tracks; a shop woken with empty tables would have no lengths to go by.
        engine.SuspendWakes();
        shop = eng::GameObject::Create("ShopManager")->AddComponent<ShopManager>();
        shop->ShipUpgrades = {Ship("小渔船", "一条小船", 100, "ship_1", "TestShip1"),
                              Ship("中型渔船", "", 300, "ship_2", "TestShip2")};
        shop->KnifeUpgrades = {{Named<Knife>("小刀", "knife_1"), 99.9f}, {Named<Knife>("剔鳞刀", "knife_2"), 120}};
        shop->RodUpgrades = {{Named<RodItem>("竹竿", "rod_1"), 60}, {Named<RodItem>("碳素竿", "rod_2"), 180}};
        shop->HookUpgrades = {{Named<HookItem>("铁钩", "hook_1"), 50}, {Named<HookItem>("钢钩", "hook_2"), 150}};
        engine.ResumeWakes();
    }

    // The program starts again on what the store holds: a new container, and the shop
    // object of the first scene made afresh.
    void Relaunch() {
        // The container is replaced and Instance cleared before MakeShop, so the new shop meets
        // neither the old models nor the old object. Model pointers fetched before this call
        // belong to the previous run.
        GameArchitecture::ResetInstance();
        eng::DestroyImmediate(shop->gameObject());
        ShopManager::Instance.Reset();
        MakeShop();
    }

    static std::shared_ptr<ShipSo> Ship(const char* name, const char* desc, int cost, const char* sprite,
                                        const char* prefab) {
        auto ship = std::make_shared<ShipSo>();
        ship->name = name;
        ship->desc = desc;
        ship->cost = cost;
        ship->Sprite = sprite;
        ship->shipPrefab = prefab;
        return ship;
    }
    template <class T>
    static std::shared_ptr<T> Named(const char* name, const char* image) {
        auto item = std::make_shared<T>();
        item->DisplayName = name;
        item->Desc = std::string(name) + "的说明";
        item->DisplayImage = image;
        return item;
    }
    template <class E>
    void Record(const char* what) {
        Arch()->RegisterEvent<E>([this, what](const E&) { events.push_back(what); });
    }

    // The models are looked up on each call and not kept, so after Relaunch these helpers reach
    // the new container.
    ShopPanelModel* Shop() { return Model<ShopPanelModel>(); }
    int Money() { return Model<MoneyModel>()->Money.Value(); }
    void SetMoney(int value) { Model<MoneyModel>()->Money.SetValue(value); }
    int Capacity() { return Model<InventoryModel>()->capability.Value(); }
    // Returns the live property, so a SetValue on it changes the game's own counter. A tab other
    // than 0, 1 or 2 yields the hook counter and does not fail here.
    eng::arch::BindableProperty<int>& Counter(int tab) {
        switch (tab) {
            case 0: return Shop()->currentShipUpgradeIndex;
            case 1: return Shop()->currentKnifeUpgradeIndex;
            case 2: return Shop()->currentRodUpgradeIndex;
            default: return Shop()->currentHookUpgradeIndex;
        }
    }

    ShopManager* shop = nullptr;
    std::vector<std::string> events;
};
