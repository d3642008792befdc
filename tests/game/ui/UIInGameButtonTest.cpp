/*
 * Checks the in-game HUD against the state it shows and the panels it opens. The fixture builds
 * the game-state objects and the panel root before the HUD, which stays hidden until EnableMenu.
 * From there state reaches it in two ways: counts, money and the save mark are read after a frame
 * has run, while station and hook events, handlers and buttons act at once. Advertisements are
 * followed through the lines the desktop host writes to the log.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/HudContent.h"
#include "game/content/StateObjects.h"
#include "game/content/UIContent.h"
#include "game/core/Events.h"
#include "game/core/FishItem.h"
#include "game/core/MoneyModel.h"
#include "game/core/PlayerInventory.h"
#include "game/core/StateTestFixture.h"
#include "game/progression/UIHandBookPanel.h"
#include "game/progression/UIShopPanel.h"
#include "game/progression/UISkinPanel.h"
#include "game/ui/hud/UIInGameButton.h"
#include "game/ui/UIManager.h"
#include "support/KitRoot.h"

namespace {

using Ostrelle::UI::UIManager;

// The game's HUD in a scene with the game-state objects and the panel root.
class UIInGameButtonTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        BuildKitRoot(false);
        StateObjects::BuildStateObjects();
        UIContent::BuildUIRoot();
        hud = HudContent::BuildHud();
        engine.Step();
    }
    static std::shared_ptr<FishItem> Fish(bool scaled) {
        auto fish = std::make_shared<FishItem>();
        fish->scaled = scaled;
        return fish;
    }
    // Reads the object's own active flag, whatever its parents do. The station test needs this,
    // since it never enables the menu.
    static bool Shown(eng::GameObject* object) { return object->activeSelf(); }
    bool HudShown() const { return hud->gameObject()->activeSelf(); }
    template <class E>
    void Send() {
        Arch()->SendEvent<E>();
    }

    UIInGameButton* hud = nullptr;
};

TEST_F(UIInGameButtonTest, HiddenUntilTheMenuIsEnabled) {
    EXPECT_FALSE(HudShown());
    EXPECT_FALSE(hud->shopButton->interactable);
    EXPECT_FALSE(hud->exitButton->interactable);
    EXPECT_FALSE(Shown(hud->InteractBtnGameObject()));

    hud->EnableMenu();
    engine.Step();  // its first frame
    EXPECT_TRUE(HudShown());
    EXPECT_TRUE(hud->shopButton->interactable);
    EXPECT_TRUE(hud->exitButton->interactable);
    EXPECT_FALSE(Shown(hud->instructions.Get()));
    EXPECT_FALSE(Shown(hud->UISpoolGameObject()));
    // By the end of its first frame the HUD has found the inventory.
    EXPECT_EQ(hud->playerInventory.Get(), PlayerInventory::Instance.Get());
}

// The notice toast passes in seconds; the mark stays while progress is not being saved.
TEST_F(UIInGameButtonTest, AMarkStaysWhileProgressCannotBeSavedAndGoesWhenWritesWork) {
    hud->EnableMenu();
    engine.Step();
    ASSERT_TRUE(hud->cannotSaveMark);
    EXPECT_FALSE(Shown(hud->cannotSaveMark.Get())) << "a store that saves shows nothing";
    eng::Transform* label = hud->cannotSaveMark->transform()->Find("Text");
    ASSERT_NE(label, nullptr);
    const auto* text = label->gameObject()->GetComponent<eng::ui::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "无法保存进度");

    // No store could be opened: this run keeps nothing.
    std::filesystem::path blocked = TempDir() / "file";
    // A plain file stands where the store's folder would have to be, so Open cannot create the
    // database beneath it. The temporary stream closes at the end of the statement, which puts the
    // file in place before the call.
    std::ofstream(blocked) << "not a folder";
    EXPECT_FALSE(eng::PlayerPrefs::Open((blocked / "prefs.sqlite3").string()));
    engine.Step();
    EXPECT_TRUE(Shown(hud->cannotSaveMark.Get()));

    // A store that works, whose writes fail for a while (another program holds it).
    const std::string db = (TempDir() / "prefs.sqlite3").string();
    ASSERT_TRUE(eng::PlayerPrefs::Open(db));
    engine.Step();
    EXPECT_FALSE(Shown(hud->cannotSaveMark.Get()));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &other), SQLITE_OK);
    // An exclusive transaction on a second connection makes writes from the first one fail until
    // it ends, while the store itself stays open.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Changing the money causes a write, which now runs into the lock.
    Model<MoneyModel>()->Money.SetValue(5);
    engine.Step();
    EXPECT_TRUE(Shown(hud->cannotSaveMark.Get())) << "the last write failed";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The lock is gone, but the mark goes by the last write, so it takes another write, one that
    // succeeds, to clear it.
    Model<MoneyModel>()->Money.SetValue(6);
    engine.Step();
    EXPECT_FALSE(Shown(hud->cannotSaveMark.Get())) << "saved again";
}

TEST_F(UIInGameButtonTest, StoreCountsTurnRedWhenFullAndMoneyIsAnInteger) {
    PlayerInventory* inventory = PlayerInventory::Instance.Get();
    // Ten fish fill a store of ten, the red case; four in the other store are the black one.
    for (int i = 0; i < 10; ++i) inventory->AddUnScaledFish(Fish(false));
    for (int i = 0; i < 4; ++i) inventory->AddScaledFish(Fish(true));
    // 16777217 is 2^24 + 1, the first whole number a 32-bit float cannot hold. Passed through one,
    // it would read 16777216.
    Model<MoneyModel>()->Money.SetValue(16777217);  // not a float: shown exactly all the same
    hud->EnableMenu();
    engine.Step();

    const eng::Color red{1, 0, 0, 1}, black{0, 0, 0, 1};
    EXPECT_EQ(hud->fishText->text(), "10/10");
    EXPECT_EQ(hud->fishText->color, red);
    EXPECT_EQ(hud->scaledText->text(), "4/10");
    EXPECT_EQ(hud->scaledText->color, black);
    EXPECT_EQ(hud->moneyText->text(), "16777217");

    // A ship level raises the capacity: the same inventory gives numbers and colour.
    inventory->maxFishInInventory(11);
    // Ten of eleven is not full, so the colour goes back to black with no fish added or removed.
    engine.Step();
    EXPECT_EQ(hud->fishText->text(), "10/11");
    EXPECT_EQ(hud->fishText->color, black);

    // Destroyed at once, so the next frame already runs without an inventory. The HUD then shows
    // question marks, not the last counts it knew.
    eng::DestroyImmediate(inventory->gameObject());
    engine.Step();
    EXPECT_EQ(hud->fishText->text(), "?/?");
    EXPECT_EQ(hud->scaledText->text(), "?/?");
    EXPECT_EQ(hud->fishText->color, black);
}

TEST_F(UIInGameButtonTest, TheInteractButtonFollowsTheStationsAndTheHook) {
    eng::ui::Image* image = hud->InteractBtnImage();
    Send<EnterScalingEvent>();
    EXPECT_TRUE(Shown(hud->InteractBtnGameObject()));
    EXPECT_EQ(image->sprite, "刮鳞按钮");
    Send<ExitScalingEvent>();
    EXPECT_FALSE(Shown(hud->InteractBtnGameObject()));
    // Feeding gives way to fishing with no exit event in between: the latest enter event decides
    // the picture.
    Send<EnterFeedingEvent>();
    EXPECT_EQ(image->sprite, "投喂按钮");
    Send<EnterFishingEvent>();
    EXPECT_EQ(image->sprite, "钓鱼按钮");

    // The hook swaps two sets of controls: both centre groups, the fish selector and the interact
    // button go, the speed input and the spool come.
    Send<OnHookEnter>();
    EXPECT_FALSE(Shown(hud->InteractBtnGameObject()));
    EXPECT_FALSE(Shown(hud->Top_CenterGameObject()));
    EXPECT_FALSE(Shown(hud->Down_CenterGameObject()));
    EXPECT_FALSE(Shown(hud->UIFishSelectorGameObject()));
    EXPECT_TRUE(Shown(hud->SpeedInputGameObject()));
    EXPECT_TRUE(Shown(hud->UISpoolGameObject()));

    // Everything is swapped back except the interact button. The HUD does not bring it back by
    // itself, even though the last station event was an enter.
    Send<OnHookExit>();
    EXPECT_TRUE(Shown(hud->Top_CenterGameObject()));
    EXPECT_TRUE(Shown(hud->Down_CenterGameObject()));
    EXPECT_TRUE(Shown(hud->UIFishSelectorGameObject()));
    EXPECT_FALSE(Shown(hud->SpeedInputGameObject()));
    EXPECT_FALSE(Shown(hud->UISpoolGameObject()));
    EXPECT_FALSE(Shown(hud->InteractBtnGameObject())) << "hidden until the next enter event";
    Send<EnterFishingEvent>();
    EXPECT_TRUE(Shown(hud->InteractBtnGameObject()));
}

TEST_F(UIInGameButtonTest, WhileFishingTheShopIsLockedAndTheHintShows) {
    hud->EnableMenu();
    engine.Step();
    // Locks the shop alone; the HUD stays up and the exit still works.
    hud->DisbaleFishingButton();
    EXPECT_TRUE(HudShown());
    EXPECT_FALSE(hud->shopButton->interactable);
    EXPECT_TRUE(hud->exitButton->interactable);
    EXPECT_TRUE(Shown(hud->instructions.Get()));

    hud->shopButton->SetEnabled(false);  // as a scene may leave it
    // Enabled and interactable are separate switches, and this call has to set both, whichever of
    // them was off.
    hud->EnableFishingButton();
    EXPECT_TRUE(hud->shopButton->enabled());
    EXPECT_TRUE(hud->shopButton->interactable);
    EXPECT_FALSE(Shown(hud->instructions.Get()));
}

TEST_F(UIInGameButtonTest, TheSceneShopAndExitHandlersAskForTheirAdvertisements) {
    hud->EnableMenu();
    engine.Step();
    hud->OnShopButtonPress();
    EXPECT_FALSE(HudShown());
    EXPECT_FALSE(hud->shopButton->interactable);
    EXPECT_FALSE(hud->exitButton->interactable);
    // The two advertisements differ by one digit in the log. With the brackets in the pattern, the
    // first is not found inside the second, so the counts do not mix.
    EXPECT_EQ(log.Count("Desktop host: ShowInterstitialAd()"), 1);
    EXPECT_EQ(log.Count("Desktop host: ShowInterstitialAd2()"), 0);

    // The shop handler hid the HUD and locked both buttons, so the menu is enabled again before
    // the exit handler is tried.
    hud->EnableMenu();
    hud->OnExitButtonPress();
    EXPECT_EQ(log.Count("Desktop host: ShowInterstitialAd2()"), 1);
    EXPECT_EQ(log.Count("Desktop host: ShowInterstitialAd()"), 1);
}

TEST_F(UIInGameButtonTest, PanelButtonsOpenTheirPanelsAndAskForAnAdvertisementEveryTime) {
    hud->EnableMenu();
    engine.Step();

    // Without the travel panel's template nothing opens, softly; with it (registered by an
    // earlier hub in this process) the second press finds the panel open. The advertisement is
    // asked for all the same.
    const bool travelPanel = eng::Resources::HasTemplate("UIMapPanel");
    // The advertisement counts in this test are running totals: two presses here, then one each
    // for handbook, skin panel and shop make 5, and the shop handler called directly makes 6.
    hud->MapBtnButton()->onClick.Invoke();
    hud->MapBtnButton()->onClick.Invoke();
    EXPECT_EQ(log.Count("Desktop host: ShowInterstitialAd()"), 2);
    // A press that finds no template logs one line, so two presses give two; with the template
    // there is none.
    EXPECT_EQ(log.Count("没有加载到对应的窗口 窗口名字：UIMapPanel"), travelPanel ? 0 : 2);
    if (travelPanel) UIManager::Instance().HidePanel("UIMapPanel");
    // The handbook leaves the HUD as it is; the skin panel hides it while it is open.
    hud->HandBookButton()->onClick.Invoke();
    EXPECT_NE(UIManager::Instance().GetPanel<UIHandBookPanel>(), nullptr);
    EXPECT_TRUE(HudShown());
    UIManager::Instance().HidePanel<UIHandBookPanel>();
    hud->skinPanelButton->onClick.Invoke();
    EXPECT_NE(UIManager::Instance().GetPanel<UISkinPanel>(), nullptr);
    EXPECT_FALSE(HudShown());
    UIManager::Instance().HidePanel<UISkinPanel>();
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(log.Count("Desktop host: ShowInterstitialAd()"), 4);

    // The shop hides the HUD while it is open.
    HudContent::RegisterShopPanelTemplate();
    // The shop panel's template is registered just before its button is pressed, as the panel
    // needs it to open.
    hud->shopButton->onClick.Invoke();
    EXPECT_FALSE(HudShown());
    EXPECT_EQ(log.Count("Desktop host: ShowInterstitialAd()"), 5);
    // Closing the panel brings the HUD back with the shop button usable, with no call to
    // EnableMenu here.
    UIManager::Instance().HidePanel<UIShopPanel>();
    EXPECT_TRUE(HudShown());
    EXPECT_TRUE(hud->shopButton->interactable);

    // The older shop entry asks for the same advertisement; leaving for the title, the other.
    hud->OnShopButtonPress();
    EXPECT_EQ(log.Count("Desktop host: ShowInterstitialAd()"), 6);
    EXPECT_EQ(log.Count("Desktop host: ShowInterstitialAd2()"), 0);
    // Leaving adds one to the second advertisement and nothing to the first, which stays at 6.
    hud->exitButton->onClick.Invoke();
    EXPECT_EQ(log.Count("Desktop host: ShowInterstitialAd2()"), 1);
    EXPECT_EQ(log.Count("Desktop host: ShowInterstitialAd()"), 6);
}

}  // namespace
