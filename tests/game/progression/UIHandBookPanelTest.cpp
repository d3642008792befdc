/*
 * Drives the handbook panel the way a player would and checks its chests, its fish cards and its
 * detail view. SetUp replaces the fish and chest data and registers the panel's template, Open
 * shows the panel through UIManager, and Catch feeds HandBookModel, from which the panel takes
 * what is caught. Chests and Cards turn the live widgets into plain values that can be compared as
 * a whole. Cards appear over time, so tests must advance the engine before they look for them,
 * while chests can be read right after opening. Several tests break the run of cards by hiding,
 * reopening, destroying or changing scene, and check that the routine behind it ends.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/BookPanelsContent.h"
#include "game/content/UIContent.h"
#include "game/core/Events.h"
#include "game/core/FishItem.h"
#include "game/core/MoneyModel.h"
#include "game/core/StateTestFixture.h"
#include "game/progression/FishHandBook.h"
#include "game/progression/HandBookBox.h"
#include "game/progression/HandBookModel.h"
#include "game/progression/UIHandBookPanel.h"
#include "game/ui/ClickAndPressButton.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIRarity.h"

namespace {

using Ostrelle::UI::UIManager;
using Strings = std::vector<std::string>;

// The texts and sprite names are built from the fish's name, so an expected value shows at once
// which fish and which picture it belongs to: "C" gives "ui_C" when caught and "shadow_C" when
// not.
std::shared_ptr<FishItem> Fish(int id, const char* name, int rarity) {
    auto fish = std::make_shared<FishItem>();
    fish->id = id;
    fish->fishName = name;
    fish->helpText = std::string(name) + "的说明";
    fish->rarity = rarity;
    fish->uiDisplay = std::string("ui_") + name;
    fish->uiDisplayShadow = std::string("shadow_") + name;
    return fish;
}

// The handbook made from the game's template, over a list of fish and chests of our own:
// fish A..D of rarities 3, 1, 2, 1, chests at 2, 4 and 8 catches.
class UIHandBookPanelTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        auto book = std::make_shared<FishHandBook>();
        book->Data = {Fish(1, "A", 3), Fish(2, "B", 1), Fish(3, "C", 2), Fish(4, "D", 1)};
        eng::Resources::Put<FishHandBook>("FishHandBookData", book);
        auto boxes = std::make_shared<HandBookBox>();
        // Each row is the chest's id, the total of catches it needs and the coins it pays: {20, 4,
        // 100} opens at 4 catches and pays 100.
        boxes->BoxInfos = {{10, 2, 50}, {20, 4, 100}, {30, 8, 300}};
        eng::Resources::Put<HandBookBox>("HandBookBoxData", boxes);

        UIContent::BuildUIRoot();
        BookPanelsContent::RegisterHandBookPanelTemplate();
        Arch()->RegisterEvent<HideMainUIEvent>([this](const HideMainUIEvent&) { events.push_back("hideMain"); });
        Arch()->RegisterEvent<ShowMainUIEvent>([this](const ShowMainUIEvent&) { events.push_back("showMain"); });
        Arch()->RegisterEvent<ShowNotificationEvent>(
            [this](const ShowNotificationEvent& e) { events.push_back("toast:" + e.content); });
    }
    std::shared_ptr<UIHandBookPanel> Open() {
        auto panel = UIManager::Instance().ShowPanel<UIHandBookPanel>();
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one. Callers that go on to use the panel rely on it being there.
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    // Counts one catch at a time, as the game's own calls would, so the total grows by times.
    void Catch(int id, int times = 1) {
        for (int i = 0; i < times; ++i) Model<HandBookModel>()->AddFishKilledCount(id);
    }
    int Money() { return Model<MoneyModel>()->Money.Value(); }

    // Children that are not on their way out.
    static std::vector<eng::GameObject*> Live(eng::Transform* parent) {
        // A destroyed object remains among its parent's children until its removal is carried out.
        // Counting those too would mix the widgets of an earlier show with the new ones.
        std::vector<eng::GameObject*> out;
        for (eng::Transform* t : parent->children())
            if (!t->gameObject()->isDestroyPending()) out.push_back(t->gameObject());
        return out;
    }

    // Three looks occur: locked is false, true, false (no tap, but a hold still works), ready to
    // claim is true for all three flags, and already claimed is false for all three.
    struct Chest {
        std::string sprite, need;
        bool button, press, claimable;
        bool operator==(const Chest&) const = default;
    };
    static std::vector<Chest> Chests(const UIHandBookPanel& panel) {
        std::vector<Chest> out;
        for (eng::GameObject* go : Live(panel.BoxGroupRectTransform())) {
            auto* press = go->GetComponent<ClickAndPressButton>();
            out.push_back({go->GetComponent<eng::ui::Image>()->sprite,
                           go->transform()->Find("NeedFishCount")->gameObject()->GetComponent<eng::ui::Text>()->text(),
                           go->GetComponent<eng::ui::Button>()->interactable, press->interactable,
                           static_cast<bool>(press->OnClick)});
        }
        return out;
    }
    // Chests follow the order of BoxInfos, so index 1 is the one with id 20. A missing chest makes
    // at() throw instead of reading past the end.
    static ClickAndPressButton* ChestPress(const UIHandBookPanel& panel, size_t index) {
        return Live(panel.BoxGroupRectTransform()).at(index)->GetComponent<ClickAndPressButton>();
    }

    struct Card {
        std::string picture;  // empty while the picture is hidden
        bool locked;
        int stars;
        std::string starSprite;
        bool operator==(const Card&) const = default;
    };
    static std::vector<Card> Cards(const UIHandBookPanel& panel) {
        std::vector<Card> out;
        for (eng::GameObject* go : Live(panel.FishContentRectTransform())) {
            eng::GameObject* display = go->transform()->Find("MiniDisPlay")->gameObject();
            auto* stars = go->transform()->Find("Rarity")->gameObject()->GetComponent<UIRarity>();
            std::vector<eng::GameObject*> starObjects = Live(stars->Node.Get());
            // The picture's sprite is reported only while its object is active, which lets one
            // string cover both "hidden" and "shows the wrong fish". The first star's sprite
            // stands for the whole row of stars.
            out.push_back({display->activeSelf() ? display->GetComponent<eng::ui::Image>()->sprite : "",
                           go->transform()->Find("Locked")->gameObject()->activeSelf(),
                           static_cast<int>(starObjects.size()),
                           starObjects.empty() ? "" : starObjects[0]->GetComponent<eng::ui::Image>()->sprite});
        }
        return out;
    }
    // Four cards at 100 ms apart need about 0.4 s, so sixty frames leave room to spare; a much
    // longer list would need more.
    void WaitForCards() { engine.RunFrames(60); }  // a second: every card is there

    Strings events;
};

TEST_F(UIHandBookPanelTest, TheTemplateBindsAllEntriesAndOpeningLeavesTheHudAlone) {
    auto panel = Open();
    ASSERT_NE(panel, nullptr);
    const CodeBind::CSCodeBindMono* mono = panel->Mono();
    ASSERT_NE(mono, nullptr);
    ASSERT_EQ(mono->BindComponents().size(), UIHandBookPanel::kBindCount);
    // The index is printed on failure, as the entries are told apart only by their position.
    for (size_t i = 0; i < UIHandBookPanel::kBindCount; ++i) EXPECT_NE(mono->BindComponents()[i].Get(), nullptr) << i;
    EXPECT_NE(panel->D_RarityUIRarity(), nullptr);
    EXPECT_NE(panel->Box_PrefabGameObject(), nullptr);
    EXPECT_FALSE(log.Contains(eng::LogLevel::Warning, "UIHandBookPanel"));
    EXPECT_FALSE(panel->RewardInfoGameObject()->activeSelf());
    EXPECT_FALSE(panel->PanelDetailGameObject()->activeSelf());

    panel->CloseButton()->onClick.Invoke();
    EXPECT_FALSE(panel->gameObject->activeSelf());
    // The same panel comes back: hiding keeps it, and ShowPanel does not build a second one.
    EXPECT_EQ(UIManager::Instance().ShowPanel<UIHandBookPanel>(), panel);
    panel->UIMaskButton()->onClick.Invoke();
    EXPECT_FALSE(panel->gameObject->activeSelf());
    EXPECT_TRUE(events.empty()) << "neither HideMainUIEvent nor ShowMainUIEvent";

    // Clearing the binding empties the accessors even though the panel object itself is still held
    // here.
    panel->ClearBind();
    EXPECT_EQ(panel->Mono(), nullptr);
    EXPECT_EQ(panel->Transform(), nullptr);
    EXPECT_EQ(panel->Box_PrefabGameObject(), nullptr);
}

TEST_F(UIHandBookPanelTest, ChestLooksBarAndCountFollowTheTotalOfCatches) {
    const std::string normal = "book_chest", open = "book_chest_open", locked = "book_chest_locked";
    struct Case {
        int catches;
        bool claimFirst;
        std::vector<Chest> chests;
        float bar;
    };
    // The bar fits the total divided by the last threshold, 8: 4 catches give 0.5, 8 give 1, and
    // 11 stay at 1 while the text still says 11.
    const Case cases[] = {
        {0, false, {{locked, "2", false, true, false}, {locked, "4", false, true, false}, {locked, "8", false, true, false}}, 0},
        // The threshold itself is reached.
        {4, false, {{normal, "2", true, true, true}, {normal, "4", true, true, true}, {locked, "8", false, true, false}}, 0.5f},
        {4, true, {{open, "2", false, false, false}, {normal, "4", true, true, true}, {locked, "8", false, true, false}}, 0.5f},
        // Full at the last threshold and above it.
        {8, false, {{normal, "2", true, true, true}, {normal, "4", true, true, true}, {normal, "8", true, true, true}}, 1},
        {11, false, {{normal, "2", true, true, true}, {normal, "4", true, true, true}, {normal, "8", true, true, true}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.catches);
        // Ends and restarts the fixture by hand so that catches and claims of one case do not add
        // to the next. The calls stay paired with the SetUp before and the TearDown after the test
        // that the framework makes itself.
        TearDown();
        SetUp();
        // For 11 catches this gives 5 of fish 1 and 6 of fish 2, so a chest that counted a single
        // species would miss the threshold of 8.
        Catch(1, c.catches / 2);
        Catch(2, c.catches - c.catches / 2);  // catches of all kinds count together
        // Claimed before the panel is opened, so the panel has to draw chest 10 as open from the
        // model and not from a tap.
        if (c.claimFirst) Model<HandBookModel>()->SetBoxSatus(10);
        auto panel = Open();
        EXPECT_EQ(Chests(*panel), c.chests);
        EXPECT_FLOAT_EQ(panel->ProgressImage()->fillAmount(), c.bar);
        EXPECT_EQ(panel->FishCountText()->text(), std::to_string(c.catches));
    }
}

TEST_F(UIHandBookPanelTest, AClaimPaysOnceAndTheChestStaysOpenAfterARestart) {
    const std::string path = (TempDir() / "prefs.sqlite3").string();
    eng::PlayerPrefs::Open(path);
    // Four catches reach the second threshold exactly, so chest index 1, worth 100, can be
    // claimed.
    Catch(3, 4);
    const int before = Money();
    auto panel = Open();
    ClickAndPressButton* press = ChestPress(*panel, 1);

    press->OnClick();
    EXPECT_EQ(Money(), before + 100);
    EXPECT_EQ(events, (Strings{"toast:获得100金币"}));
    EXPECT_EQ(Chests(*panel)[1].sprite, "book_chest_open");
    // The claim is stored under the chest's id, 20, not under its index in the list.
    EXPECT_TRUE(Model<HandBookModel>()->BoxStatusDic().count(20));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "UIHandBookPanel: 领取宝箱奖励成功"));

    // The chest keeps its widgets until the next show: a second tap finds the claim.
    log.Clear();
    // The same function is called again through the pointer kept from before the claim. Money,
    // events and log must all stay as they were, so the claim is checked at the tap and not only
    // when the chest is drawn.
    press->OnClick();
    EXPECT_EQ(Money(), before + 100);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(log.lines().empty());

    // The test lets go of its own reference and the manager is reset, so the panel opened next is
    // built from the saved data and not from widgets of the earlier run.
    panel.reset();
    Relaunch(path);
    UIManager::ResetInstance();
    panel = Open();
    EXPECT_EQ(Chests(*panel)[1], (Chest{"book_chest_open", "4", false, false, false}));
    EXPECT_EQ(Money(), before + 100);
}

TEST_F(UIHandBookPanelTest, AClaimWhoseCoinsCannotBeSavedLeavesTheChestClosedInTheSave) {
    const std::string path = (TempDir() / "prefs.sqlite3").string();
    eng::PlayerPrefs::Open(path);
    Catch(3, 4);
    // The same fallbacks are used before and after the claim, so a key that was never written
    // compares equal as well.
    const int before = eng::PlayerPrefs::GetInt("Money", 100);
    const std::string claims = eng::PlayerPrefs::GetString("boxStatusDic", "none");
    // The store refuses the coins, as a full disk would.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    // A trigger is stored in the database file, so creating it through this second connection also
    // stops the writes made by PlayerPrefs. It refuses the row for "Money" alone; the claim could
    // be written on its own, which is what makes the comparison below meaningful.
    ASSERT_EQ(sqlite3_exec(raw, "CREATE TRIGGER full BEFORE INSERT ON prefs WHEN NEW.key = 'Money' "
                                "BEGIN SELECT RAISE(ABORT, 'disk full'); END", nullptr, nullptr, nullptr), SQLITE_OK);
    auto panel = Open();
    ChestPress(*panel, 1)->OnClick();
    // The trigger is removed and the second connection closed before the values are read back.
    sqlite3_exec(raw, "DROP TRIGGER full", nullptr, nullptr, nullptr);
    sqlite3_close(raw);

    // Coins and claim are kept together: if the coins are not saved, the save must not record the
    // chest as claimed, or the player would lose the reward.
    EXPECT_EQ(eng::PlayerPrefs::GetString("boxStatusDic", "none"), claims) << "the claim went with its coins";
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Money", 100), before);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "\"Money\""));
}

TEST_F(UIHandBookPanelTest, AClaimFillsThePurseInsteadOfWrappingRound) {
    Catch(1, 2);
    // Ten below the largest int, with a chest that pays 50: a plain sum would overflow by 40, so
    // the purse has to stop at the maximum.
    Model<MoneyModel>()->Money.SetValue(2147483647 - 10);
    auto panel = Open();
    ChestPress(*panel, 0)->OnClick();
    EXPECT_EQ(Money(), 2147483647);
}

TEST_F(UIHandBookPanelTest, HoldingAChestShowsItsRewardAboveIt) {
    auto panel = Open();
    engine.Step();  // laid out
    ClickAndPressButton* press = ChestPress(*panel, 2);  // locked: holding still shows the reward
    press->OnHoldBegin();
    eng::GameObject* info = panel->RewardInfoGameObject();
    EXPECT_TRUE(info->activeSelf());
    // Index 2 is the chest with 8 catches and a reward of 300. Nothing has been caught, so this is
    // read from the chest data and not from a claim.
    EXPECT_EQ(panel->RewardNumText()->text(), "300");
    const eng::Vec3 chest = press->transform()->position();
    const eng::Vec3 shown = info->transform()->position();
    EXPECT_NEAR(shown.x, chest.x, 1e-3f);
    // kRewardRaise is measured in the parent's units, while position() is in world units, so the
    // expected distance is multiplied by the parent's vertical scale.
    EXPECT_NEAR(shown.y - chest.y, UIHandBookPanel::kRewardRaise * info->transform()->parent()->lossyScale().y, 1e-3f);
    press->OnHoldEnd();
    EXPECT_FALSE(info->activeSelf());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "显示长按信息"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "关闭长按信息"));

    // Shown again on the next show only after a new hold.
    press->OnHoldBegin();
    // The panel is closed in the middle of a hold, without OnHoldEnd, so the reward box must not
    // depend on the release to disappear.
    panel->CloseButton()->onClick.Invoke();
    UIManager::Instance().ShowPanel<UIHandBookPanel>();
    EXPECT_FALSE(info->activeSelf());
}

TEST_F(UIHandBookPanelTest, CardsComeByRarityOneEvery100MsAndShowWhatWasCaught) {
    // Only C and D are caught, D twice, so B and A have to come out locked.
    Catch(3);
    Catch(4, 2);
    auto panel = Open();
    std::vector<std::string> order;
    for (const auto& fish : panel->OrderedFishItems()) order.push_back(fish->fishName);
    EXPECT_EQ(order, (Strings{"B", "D", "C", "A"}));  // equal rarities keep the list order

    EXPECT_TRUE(Live(panel->FishContentRectTransform()).empty());
    // Just short of 100 ms there is no card yet; 0.02 s more brings the time to 0.11 s and the
    // first card, and another 0.11 s brings the second.
    engine.Step(0.09f);
    EXPECT_TRUE(Live(panel->FishContentRectTransform()).empty());
    engine.Step(0.02f);
    EXPECT_EQ(Live(panel->FishContentRectTransform()).size(), 1u);
    engine.Step(0.11f);
    EXPECT_EQ(Live(panel->FishContentRectTransform()).size(), 2u);
    WaitForCards();
    // The cards are in the order B, D, C, A. One that was not caught hides its picture and shows
    // the lock, but still gives away its rarity through the number of stars, drawn with the locked
    // sprite.
    EXPECT_EQ(Cards(*panel), (std::vector<Card>{{"", true, 1, "book_star_locked"},
                                                {"ui_D", false, 1, "book_star"},
                                                {"ui_C", false, 2, "book_star"},
                                                {"", true, 3, "book_star_locked"}}));
}

TEST_F(UIHandBookPanelTest, ALongSpeciesListKeepsItsOrderWithinEachRarity) {
    auto book = std::make_shared<FishHandBook>();
    // (i * 7) % 3 runs 0, 1, 2, 0, 1, 2 and so on, so fish of equal rarity lie far apart in the
    // list. Forty entries matter because a sort that does not promise to keep equal items in order
    // may still do so on a short list.
    for (int i = 0; i < 40; ++i) book->Data.push_back(Fish(i, std::to_string(i).c_str(), (i * 7) % 3));
    eng::Resources::Put<FishHandBook>("FishHandBookData", book);
    auto panel = Open();
    const auto& ordered = panel->OrderedFishItems();
    ASSERT_EQ(ordered.size(), 40u);
    for (size_t i = 1; i < ordered.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_LE(ordered[i - 1]->rarity, ordered[i]->rarity);
        // Ids rise with the position in the original list, so rising ids within a rarity prove
        // that its order was kept.
        if (ordered[i - 1]->rarity == ordered[i]->rarity) {
            EXPECT_LT(ordered[i - 1]->id, ordered[i]->id);
        }
    }
}

TEST_F(UIHandBookPanelTest, TheDetailViewHidesWhatWasNotCaughtYet) {
    Catch(3);
    auto panel = Open();
    WaitForCards();
    // The positions follow the sorted order B, D, C, A: index 2 is C, the only one caught, and
    // index 3 is A.
    std::vector<eng::GameObject*> cards = Live(panel->FishContentRectTransform());
    ASSERT_EQ(cards.size(), 4u);
    struct Face {
        std::string name, desc, picture;
        int stars;
        std::string starSprite;
        bool operator==(const Face&) const = default;
    };
    // Reads the panel anew on every call and counts only stars that are not being destroyed, so
    // stars left from the fish shown before would not be added in.
    auto face = [&] {
        std::vector<eng::GameObject*> stars = Live(panel->D_RarityUIRarity()->Node.Get());
        return Face{panel->D_FishNameText()->text(), panel->D_DescText()->text(), panel->D_DisPlayImage()->sprite,
                    static_cast<int>(stars.size()), stars.empty() ? "" : stars[0]->GetComponent<eng::ui::Image>()->sprite};
    };

    cards[2]->GetComponent<eng::ui::Button>()->onClick.Invoke();  // C, caught
    EXPECT_TRUE(panel->PanelDetailGameObject()->activeSelf());
    EXPECT_EQ(face(), (Face{"C", "C的说明", "ui_C", 2, "book_star"}));
    engine.Step();
    cards[3]->GetComponent<eng::ui::Button>()->onClick.Invoke();  // A, never caught: normal stars here
    // The view hides the name, the text and the picture but keeps the rarity. Its stars use the
    // normal sprite, unlike the locked ones on the card of the same fish.
    EXPECT_EQ(face(), (Face{"???", "", "shadow_A", 3, "book_star"}));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "打开:A"));

    // However often the view is opened, each of its buttons carries one hide action.
    EXPECT_EQ(panel->D_CloseButton()->onClick.listenerCount(), 1);
    EXPECT_EQ(panel->D_MaskButton()->onClick.listenerCount(), 1);
    panel->D_CloseButton()->onClick.Invoke();
    EXPECT_FALSE(panel->PanelDetailGameObject()->activeSelf());
    // The view is opened a third time so that the backdrop is tried as well as the close button.
    cards[0]->GetComponent<eng::ui::Button>()->onClick.Invoke();
    panel->D_MaskButton()->onClick.Invoke();
    EXPECT_FALSE(panel->PanelDetailGameObject()->activeSelf());

    // A view left open stays open, with the same fish, across a hide and a show.
    cards[2]->GetComponent<eng::ui::Button>()->onClick.Invoke();
    panel->CloseButton()->onClick.Invoke();
    UIManager::Instance().ShowPanel<UIHandBookPanel>();
    EXPECT_TRUE(panel->PanelDetailGameObject()->activeSelf());
    EXPECT_EQ(panel->D_FishNameText()->text(), "C");
}

TEST_F(UIHandBookPanelTest, HidingStopsTheCardsAndTheNextShowMakesEachOnce) {
    auto panel = Open();
    // Closed and opened again before the first card.
    engine.Step(0.05f);
    panel->CloseButton()->onClick.Invoke();
    UIManager::Instance().ShowPanel<UIHandBookPanel>();
    WaitForCards();
    // The first show was cut off at 0.05 s. Had its routine gone on beside the second one, there
    // would be more than four cards.
    EXPECT_EQ(Live(panel->FishContentRectTransform()).size(), 4u);

    // Closed while the cards are being added: the additions stop.
    panel->CloseButton()->onClick.Invoke();
    UIManager::Instance().ShowPanel<UIHandBookPanel>();
    // Two steps of 0.11 s bring two cards. After the hide a whole second passes and the number
    // must still be two.
    engine.Step(0.11f);
    engine.Step(0.11f);
    panel->CloseButton()->onClick.Invoke();
    WaitForCards();
    EXPECT_EQ(Live(panel->FishContentRectTransform()).size(), 2u);

    // Shown twice without a hide, the earlier routine gives way.
    UIManager::Instance().ShowPanel<UIHandBookPanel>();
    engine.Step(0.11f);
    UIManager::Instance().ShowPanel<UIHandBookPanel>();
    WaitForCards();
    // The card made before the second show is not counted on top: the list is started over and
    // filled once.
    EXPECT_EQ(Live(panel->FishContentRectTransform()).size(), 4u);
}

TEST_F(UIHandBookPanelTest, ObjectsGoneMidwayEndTheCardsWithALoggedFailure) {
    auto panel = Open();
    engine.Step(0.11f);
    // Takes away the parent that the remaining cards would be added to, after the first has been
    // made. The routine has to notice this at its next step and report it.
    eng::Destroy(panel->FishContentRectTransform()->gameObject());
    WaitForCards();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "UIHandBookPanel"));

    // A panel freed mid-way ends its routine without touching it.
    panel = UIManager::Instance().ShowPanel<UIHandBookPanel>();
    // Both owners let go of the panel while its routine is still waiting. The frames that follow
    // would resume it, so the check is simply that they run through; no value is compared.
    panel.reset();
    UIManager::ResetInstance();
    WaitForCards();
}

// Leaving the scene while the cards are still coming (a station's scene loaded under the
// open handbook): the panel is left as it is, its objects go with the scene, and its routine
// ends at its next step with its failure line.
TEST_F(UIHandBookPanelTest, ASceneChangeWhileCardsAreAddedEndsTheirRoutineWithItsFailureLine) {
    // The other scene builds a UI root of its own, so the UI exists again after the change while
    // the handbook's objects do not.
    eng::SceneManager::AddToBuild("Elsewhere", [] { UIContent::BuildUIRoot(); });
    auto panel = Open();
    engine.Step(0.11f);
    ASSERT_FALSE(Live(panel->FishContentRectTransform()).empty()) << "mid-way through the cards";
    // Cleared after the first card and before the change, so the count below covers only what the
    // scene change causes.
    log.Clear();
    events.clear();
    eng::SceneManager::LoadScene("Elsewhere");
    engine.Step();
    // The panel object outlives its scene objects because the test still holds it, and its own
    // flag is left as it was.
    EXPECT_TRUE(panel->Visible) << "not hidden by the change";
    WaitForCards();
    // One line for the whole routine, not one for each card that was still to come.
    EXPECT_EQ(log.Count("the handbook's objects are gone"), 1);
    EXPECT_TRUE(events.empty());
}

}  // namespace
