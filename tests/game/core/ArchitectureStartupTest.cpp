/*
 * Starts the game's container under different stored preferences and assets, then checks what its
 * models hold, what they log and how events travel through it. The first Arch() or Model call in a
 * test brings the container up and initialises the models, so preferences and the asset root have
 * to be prepared before it. From then on, calls reach the same container, and changes made through
 * one model or event can be seen by the next check. Results are read from the models, from the
 * preference store directly, from the captured log and from the list of played sounds.
 */
#include <gtest/gtest.h>

#include "game/core/Events.h"

#include "game/core/InventoryModel.h"
#include "game/core/MoneyModel.h"
#include "game/core/SaveSystem.h"
#include "game/core/StateTestFixture.h"
#include "game/progression/HandBookModel.h"
#include "game/progression/ShopPanelModel.h"
#include "game/progression/SkinPanelModel.h"
#include "game/world/MapModel.h"

namespace {

using StartupTest = StateTest;

TEST_F(StartupTest, FirstLaunchGivesTheDefaultsAndWritesNothing) {
    auto* arch = Arch();
    ASSERT_NE(arch->GetSystem<SaveSystem>(), nullptr);
    EXPECT_EQ(arch->GetModel<MoneyModel>()->Money.Value(), 100);
    EXPECT_EQ(arch->GetModel<InventoryModel>()->capability.Value(), 10);
    EXPECT_EQ(arch->GetModel<InventoryModel>()->InitCapability, 10);

    auto* shop = arch->GetModel<ShopPanelModel>();
    EXPECT_EQ(shop->currentIndex, 0);
    EXPECT_EQ(shop->currentShipUpgradeIndex.Value(), 0);
    EXPECT_EQ(shop->currentKnifeUpgradeIndex.Value(), 0);
    EXPECT_EQ(shop->currentRodUpgradeIndex.Value(), 0);
    EXPECT_EQ(shop->currentHookUpgradeIndex.Value(), 0);

    auto* book = arch->GetModel<HandBookModel>();
    EXPECT_TRUE(book->FishKillCountDic().empty());
    EXPECT_TRUE(book->BoxStatusDic().empty());
    EXPECT_EQ(book->GetFishKilledCount(), 0);

    EXPECT_EQ(arch->GetModel<MapModel>()->currentMapId.Value(), 101);

    auto* skins = arch->GetModel<SkinPanelModel>();
    ASSERT_NE(skins->skinSO, nullptr);
    EXPECT_FALSE(skins->skinSO->SkinUnitModelList.empty());
    // Equal sizes mean each listed skin got its own entry; two skins sharing an ID would collapse
    // into one and fail here.
    EXPECT_EQ(skins->skinDataDic.size(), skins->skinSO->SkinUnitModelList.size());
    EXPECT_TRUE(skins->currentSelectedSkinID.empty());
    EXPECT_TRUE(skins->currentEquipedSkinID.Value().empty());

    // Reading a default must not store it: a key present now would mean that initialisation itself
    // had written to the preferences.
    for (const char* key : {"Money", "capability", "currentShipUpgradeIndex", "currentKnifeUpgradeIndex",
                            "currentRodUpgradeIndex", "currentHookUpgradeIndex", "fishKillCountDic", "boxStatusDic"})
        EXPECT_FALSE(eng::PlayerPrefs::HasKey(key)) << key;
    EXPECT_TRUE(Played().empty());
}

TEST_F(StartupTest, StoredValuesAreLoadedWithoutWritingBackOrSounding) {
    // Each number differs from its first-launch default (100, 10 and 0), so a model that ignored
    // the store could not pass.
    eng::PlayerPrefs::SetInt("Money", 250);
    eng::PlayerPrefs::SetInt("capability", 13);
    eng::PlayerPrefs::SetInt("currentRodUpgradeIndex", 7);
    // An audio manager is present so that a sound set off by loading the values would have
    // something to play it.
    MakeAudioManager();
    engine.Step();

    EXPECT_EQ(Model<MoneyModel>()->Money.Value(), 250);
    EXPECT_EQ(Model<InventoryModel>()->capability.Value(), 13);
    EXPECT_EQ(Model<ShopPanelModel>()->currentRodUpgradeIndex.Value(), 7);
    EXPECT_TRUE(Played().empty());
}

TEST_F(StartupTest, SecondAccessFindsTheSameStartedContainer) {
    auto* first = Arch();
    Model<MoneyModel>()->Money.SetValue(140);
    auto* second = Arch();
    EXPECT_EQ(first, second);
    // Initialising again would reload 100 over the change.
    EXPECT_EQ(second->GetModel<MoneyModel>()->Money.Value(), 140);
    EXPECT_TRUE(second->started());
}

// Every model and the system run against the container the game's access point hands out.
class ProbeModel : public eng::arch::AbstractModel {
public:
    // Both pointers stay null until OnInit fills them, so a probe that was never initialised fails
    // the comparisons in the test below.
    GameArchitecture* seen = nullptr;
    SaveSystem* save = nullptr;

protected:
    // Asks for the container and the system from inside initialisation, the moment when a model
    // could be handed a different or half-built container.
    void OnInit() override {
        seen = GameArchitecture::Interface();
        save = GetSystem<SaveSystem>();
    }
};

TEST_F(StartupTest, ModelsReachTheOneContainer) {
    auto* arch = Arch();
    const eng::arch::IArchitecture* expected = arch;
    EXPECT_EQ(arch->GetModel<MoneyModel>()->GetArchitecture(), expected);
    EXPECT_EQ(arch->GetModel<SkinPanelModel>()->GetArchitecture(), expected);
    EXPECT_EQ(arch->GetModel<ShopPanelModel>()->GetArchitecture(), expected);
    EXPECT_EQ(arch->GetModel<InventoryModel>()->GetArchitecture(), expected);
    EXPECT_EQ(arch->GetModel<HandBookModel>()->GetArchitecture(), expected);
    EXPECT_EQ(arch->GetModel<MapModel>()->GetArchitecture(), expected);
    EXPECT_EQ(arch->GetSystem<SaveSystem>()->GetArchitecture(), expected);

    // The container has already started, so registering a model now must initialise it on the
    // spot: the probe is read straight afterwards, with no frame in between.
    arch->RegisterModel(std::make_unique<ProbeModel>());
    auto* probe = arch->GetModel<ProbeModel>();
    EXPECT_EQ(probe->seen, arch);
    EXPECT_EQ(probe->save, arch->GetSystem<SaveSystem>());
}

TEST_F(StartupTest, ModelsInitialiseInRegistrationOrder) {
    // Three models that report at initialisation: the money model (first) finds a balance
    // below 0, the skin model (second) cannot find its table in an empty asset folder, the
    // handbook (fifth) finds unreadable stored text.
    eng::Resources::SetRoot(TempDir().string());
    // All the bad data is in place before Arch(), because the models report on it while they
    // initialise.
    eng::PlayerPrefs::SetInt("Money", -5);
    eng::PlayerPrefs::SetString("fishKillCountDic", "{broken");
    Arch();

    int moneyLine = -1;
    int skinLine = -1;
    int bookLine = -1;
    const auto& lines = log.lines();
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        // The quotes are part of the search, so a line that merely mentions MoneyModel does not
        // count as the report about the stored key.
        if (moneyLine < 0 && lines[i].text.find("\"Money\"") != std::string::npos) moneyLine = i;
        if (skinLine < 0 && lines[i].text.find("SkinData") != std::string::npos) skinLine = i;
        if (bookLine < 0 && lines[i].text.find("fishKillCountDic") != std::string::npos) bookLine = i;
    }
    // These have to come before the order checks: a missing money line would leave -1, which is
    // less than any index and would pass as "first".
    ASSERT_GE(moneyLine, 0);
    ASSERT_GE(skinLine, 0);
    ASSERT_GE(bookLine, 0);
    EXPECT_LT(moneyLine, skinLine);
    EXPECT_LT(skinLine, bookLine);
    // Both models are initialised and usable despite the bad data.
    EXPECT_TRUE(Model<SkinPanelModel>()->skinDataDic.empty());
    EXPECT_TRUE(Model<HandBookModel>()->FishKillCountDic().empty());
}

TEST_F(StartupTest, EventsWithoutListenersAndListenersOfDestroyedObjects) {
    struct Unheard {};
    // The type is local to this test, so no other code can have a listener for it.
    Arch()->SendEvent<Unheard>();  // nobody listens: nothing happens

    int heard = 0;
    eng::GameObject* listener = eng::GameObject::Create("Listener");
    Arch()->RegisterEvent<OnGetNextFishEvent>([&](const OnGetNextFishEvent&) { ++heard; })
        .UnRegisterWhenGameObjectDestroyed(listener);
    Arch()->SendEvent<OnGetNextFishEvent>();
    EXPECT_EQ(heard, 1);

    eng::Destroy(listener);
    // Destruction takes effect during the step, and the registration goes with the object; the
    // count then stays at 1 when the event is sent again.
    engine.Step();
    Arch()->SendEvent<OnGetNextFishEvent>();
    EXPECT_EQ(heard, 1);

    // The models' own listeners are tied to nothing and keep working.
    Model<MoneyModel>()->Money.SetValue(120);
    // The fallback of -1 tells a missing key from a stored amount. No frame runs after SetValue,
    // so the model's listener must write 120 at once.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Money", -1), 120);
}

TEST_F(StartupTest, TheSaveSystemGivesTheStoredValueOrTheCallersDefault) {
    SaveSystem* save = Arch()->GetSystem<SaveSystem>();
    // The fallback is 3 rather than 0, so a result of 3 can only be the caller's own default. The
    // same call after SetInt gives 1, which shows that a stored value wins over the default.
    EXPECT_EQ(save->GetInt("Key7", 3), 3);
    EXPECT_EQ(save->GetString("boxStatusDic", "{}"), "{}");
    save->SetInt("Key7", 1);
    save->SetString("boxStatusDic", "{\"1\":true}");
    EXPECT_EQ(save->GetInt("Key7", 3), 1);
    EXPECT_EQ(save->GetString("boxStatusDic", "{}"), "{\"1\":true}");
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Key7", 3), 1) << "written to the preference store itself";
}

TEST_F(StartupTest, PayloadEventsCarryTheirValue) {
    std::string toast;
    int map = 0;
    Arch()->RegisterEvent<ShowNotificationEvent>([&](const ShowNotificationEvent& e) { toast = e.content; });
    Arch()->RegisterEvent<OnMapLoadEvent>([&](const OnMapLoadEvent& e) { map = e.mapID; });
    Arch()->SendEvent(ShowNotificationEvent{"购买成功"});
    Arch()->SendEvent(OnMapLoadEvent{102});
    // Sending is synchronous: both handlers have already run when SendEvent returns, so their
    // values are checked without stepping the engine.
    EXPECT_EQ(toast, "购买成功");
    EXPECT_EQ(map, 102);
}

}  // namespace
