/*
 * Drives the skin panel through its rows and buttons and compares what it shows, stores and
 * announces with fixed expectations. SetUp places a four-skin table, the UI root and the panel
 * template, then subscribes to five events that append to one shared list. A test opens the panel
 * through UIManager, taps a row to select a skin, and invokes the buy button to act on that
 * selection. Rows and OfferOf take value snapshots, so the state before and after a click can be
 * compared whole. The skin model, the money model and PlayerPrefs are shared with the panel, so
 * values written before opening shape its first display.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/BookPanelsContent.h"
#include "game/content/UIContent.h"
#include "game/core/Events.h"
#include "game/core/MoneyModel.h"
#include "game/core/StateTestFixture.h"
#include "game/progression/SkinPanelModel.h"
#include "game/progression/SkinSO.h"
#include "game/progression/SkinUnit.h"
#include "game/progression/UISkinPanel.h"
#include "game/ui/UIManager.h"

namespace {

using Ostrelle::UI::UIManager;
using Strings = std::vector<std::string>;

// The skin panel made from the game's template over a table of our own: one free skin
// after a paid one, a second free one, and a dear one.
class UISkinPanelTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        auto skins = std::make_shared<SkinSO>();
        // Tests address these skins by position, so reordering them breaks the row numbers below:
        // 0 sailor, 1 fisher, 2 gift, 3 pirate. The first field is also the PlayerPrefs key under
        // which ownership is stored. The free skins sit at 1 and 2 so that "first free skin"
        // differs from "first row".
        skins->SkinUnitModelList = {
            {"sailor", "水手", "row_sailor", "big_sailor", 500, "PlayerSailor", false},
            {"fisher", "渔夫", "row_fisher", "big_fisher", 0, "PlayerFisher", true},
            {"gift", "礼物", "row_gift", "big_gift", 0, "PlayerGift", true},
            {"pirate", "海盗", "row_pirate", "big_pirate", 1500, "PlayerPirate", false},
        };
        // The table must be in place before the skin model first reads it. A test that wants
        // another table has to replace it on the model, because putting a new one here later comes
        // too late.
        eng::Resources::Put<SkinSO>("SkinData", skins);
        UIContent::BuildUIRoot();
        BookPanelsContent::RegisterSkinPanelTemplate();
        // All five handlers write to one list, so a test can assert the order between different
        // kinds of event and not just that each was sent.
        Arch()->RegisterEvent<EquipSkinEvent>([this](const EquipSkinEvent&) { events.push_back("equip"); });
        Arch()->RegisterEvent<BuySkinEvent>([this](const BuySkinEvent&) { events.push_back("buy"); });
        Arch()->RegisterEvent<HideMainUIEvent>([this](const HideMainUIEvent&) { events.push_back("hideMain"); });
        Arch()->RegisterEvent<ShowMainUIEvent>([this](const ShowMainUIEvent&) { events.push_back("showMain"); });
        Arch()->RegisterEvent<ShowNotificationEvent>(
            [this](const ShowNotificationEvent& e) { events.push_back("toast:" + e.content); });
    }
    std::shared_ptr<UISkinPanel> Open() {
        auto panel = UIManager::Instance().ShowPanel<UISkinPanel>();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    SkinPanelModel* Skins() { return Model<SkinPanelModel>(); }
    std::string Equipped() { return Skins()->currentEquipedSkinID.Value(); }
    void SetMoney(int value) { Model<MoneyModel>()->Money.SetValue(value); }

    // Fires the click handlers directly, without a pointer event. The row is looked up again on
    // each call, since a purchase rebuilds the rows and an older handle would point at a replaced
    // one.
    static void Tap(const UISkinPanel& panel, size_t row) { panel.SkinUnits().at(row)->Button->onClick.Invoke(); }

    // What the rows show: name, price, picture, lock, frame.
    struct Row {
        std::string name, cost, picture;
        bool locked, framed;
        // Member-wise comparison lets one EXPECT_EQ cover a whole row, or a whole vector of them.
        bool operator==(const Row&) const = default;
    };
    static std::vector<Row> Rows(const UISkinPanel& panel) {
        std::vector<Row> out;
        // Lock and frame are read with activeSelf, which ignores the parents, so a row still
        // reports its own state while the panel itself is hidden.
        for (const auto& unit : panel.SkinUnits())
            out.push_back({unit->Name->text(), unit->Cost->text(), unit->Image->sprite,
                           unit->LockImage->gameObject()->activeSelf(), unit->BorderImage->gameObject()->activeSelf()});
        return out;
    }
    // The button and price box: face ("buy"/"equip"/""), price text when shown, button shown.
    struct Offer {
        std::string face, cost;
        bool button;
        std::string preview;
        bool operator==(const Offer&) const = default;
    };
    // An unknown sprite name is passed through as the face, so a mismatch prints what was really
    // drawn. The label is looked up with inactive objects included, because the face is also
    // compared while the button is hidden. The price counts only while its box is active, so a
    // leftover text from an earlier offer reads as no price.
    static Offer OfferOf(const UISkinPanel& panel) {
        const std::string& sprite = panel.BuyImage()->sprite;
        std::string face = sprite == "skin_btn_equip" ? "equip" : sprite == "skin_btn_buy" ? "buy" : sprite;
        // The word on the button says what it does.
        if (auto* label = panel.BuyButton()->GetComponentInChildren<eng::ui::Text>(true)) face += " " + label->text();
        return {face, panel.CostNodeGameObject()->activeSelf() ? panel.CostText()->text() : "",
                panel.BuyButton()->gameObject()->activeSelf(), panel.SkinDisplayImage()->sprite};
    }

    // Grows from the first opening on; tests clear it just before the click whose events they
    // check.
    Strings events;
};

TEST_F(UISkinPanelTest, TheTemplateBindsAllEntries) {
    auto panel = Open();
    ASSERT_NE(panel, nullptr);
    const CodeBind::CSCodeBindMono* mono = panel->Mono();
    // The count has to match before the loop below may index by kBindCount.
    ASSERT_EQ(mono->BindComponents().size(), UISkinPanel::kBindCount);
    for (size_t i = 0; i < UISkinPanel::kBindCount; ++i) EXPECT_NE(mono->BindComponents()[i].Get(), nullptr) << i;
    for (const auto& slot : panel->SkinUnitPrefabGameObjectArray()) EXPECT_NE(slot.Get(), nullptr);
    EXPECT_FALSE(log.Contains(eng::LogLevel::Warning, "UISkinPanel"));
    panel->ClearBind();
    EXPECT_EQ(panel->Mono(), nullptr);
    EXPECT_EQ(panel->BuyButton(), nullptr);
    // The array slots must be emptied as well as the single fields.
    EXPECT_EQ(panel->SkinUnitPrefabGameObjectArray()[3].Get(), nullptr);
}

TEST_F(UISkinPanelTest, TheFirstOpeningOwnsTheFreeSkinsAndEquipsTheFirstQuietly) {
    // 700 would pay for the sailor at 500, so the checks below also show that opening the panel
    // buys nothing and charges nothing.
    SetMoney(700);
    auto panel = Open();
    EXPECT_EQ(eng::PlayerPrefs::GetInt("fisher", 0), 1);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("gift", 0), 1);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("sailor", 0), 0);
    EXPECT_EQ(Equipped(), "fisher");
    EXPECT_EQ(events, (Strings{"hideMain"})) << "no EquipSkinEvent";
    // The equipped fisher has no frame: a frame marks the tapped row, and nothing has been tapped
    // yet.
    EXPECT_EQ(Rows(*panel), (std::vector<Row>{{"水手", "500", "row_sailor", true, false},
                                              {"渔夫", "0", "row_fisher", false, false},
                                              {"礼物", "0", "row_gift", false, false},
                                              {"海盗", "1500", "row_pirate", true, false}}));
    EXPECT_FALSE(panel->BuyButton()->gameObject()->activeSelf());
    EXPECT_FALSE(panel->CostNodeGameObject()->activeSelf());
    EXPECT_EQ(panel->SkinDisplayImage()->sprite, "big_fisher");
    EXPECT_EQ(panel->MoneyText()->text(), "700");
    // Exactly one child per skin; a leftover row or placeholder would raise the count.
    EXPECT_EQ(panel->ContentRectTransform()->childCount(), 4);
    // Laid out at once, before any frame: each row stands right of the one before.
    const auto& units = panel->SkinUnits();
    for (size_t i = 1; i < units.size(); ++i) {
        auto x = [&](size_t k) {
            return dynamic_cast<eng::ui::RectTransform*>(units[k]->transform())->anchoredPosition().x;
        };
        EXPECT_GT(x(i), x(i - 1)) << i;
    }
}

TEST_F(UISkinPanelTest, TappingARowFramesItAndOffersWhatFits) {
    auto panel = Open();
    struct Case {
        size_t row;
        Offer offer;
    };
    // The order makes each tap undo the one before. Row 2 after row 0, for example, must swap the
    // buy face for the equip face and drop the 500 price.
    const Case cases[] = {
        {1, {"equip 装备", "", false, "big_fisher"}},       // the equipped skin: nothing to do
        {0, {"buy 购买", "花费:500", true, "big_sailor"}},  // not owned
        {2, {"equip 装备", "", true, "big_gift"}},          // owned, not equipped
        {3, {"buy 购买", "花费:1500", true, "big_pirate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Tap(*panel, c.row);
        EXPECT_EQ(OfferOf(*panel), c.offer);
        EXPECT_EQ(Skins()->currentSelectedSkinID, Skins()->skinSO->SkinUnitModelList[c.row].id);
        // Checks the other rows too, so the frame of the previous tap has to be gone.
        for (size_t i = 0; i < panel->SkinUnits().size(); ++i) EXPECT_EQ(Rows(*panel)[i].framed, i == c.row) << i;
    }
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "点击了海盗"));
}

TEST_F(UISkinPanelTest, TheButtonBuysEquipsOrRefusesAndTheRowsFollow) {
    SetMoney(500);
    auto panel = Open();

    // Exactly the price buys it; the rebuilt rows drop its lock and every frame.
    Tap(*panel, 0);
    // Drops the hideMain sent by the opening.
    events.clear();
    panel->BuyButton()->onClick.Invoke();
    EXPECT_EQ(events, (Strings{"equip", "buy", "toast:购买成功"}));
    EXPECT_EQ(Model<MoneyModel>()->Money.Value(), 0);
    EXPECT_EQ(panel->MoneyText()->text(), "0");
    EXPECT_EQ(Equipped(), "sailor");
    EXPECT_EQ(Rows(*panel)[0], (Row{"水手", "500", "row_sailor", false, false}));
    // After the purchase the button is only hidden: its face still says buy, while the price box
    // is gone.
    EXPECT_EQ(OfferOf(*panel), (Offer{"buy 购买", "", false, "big_sailor"}));

    // Not enough money: nothing in the panel changes.
    Tap(*panel, 3);
    const Offer offered = OfferOf(*panel);
    // The snapshot includes the frame on row 3, so a refusal must also keep the selection. With 0
    // coins against a price of 1500, only the toast is sent.
    const std::vector<Row> rows = Rows(*panel);
    events.clear();
    panel->BuyButton()->onClick.Invoke();
    EXPECT_EQ(events, (Strings{"toast:金币不足"}));
    EXPECT_EQ(OfferOf(*panel), offered);
    EXPECT_EQ(Rows(*panel), rows);
    EXPECT_EQ(Equipped(), "sailor");

    // An owned skin is equipped again, and the rebuilt panel hides the button.
    Tap(*panel, 1);
    EXPECT_EQ(OfferOf(*panel), (Offer{"equip 装备", "", true, "big_fisher"}));
    events.clear();
    panel->BuyButton()->onClick.Invoke();
    // Equipping an owned skin sends BuySkinEvent too, so a listener cannot take that event as
    // proof of a payment.
    EXPECT_EQ(events, (Strings{"equip", "buy", "toast:装备成功"}));
    EXPECT_EQ(Equipped(), "fisher");
    EXPECT_FALSE(panel->BuyButton()->gameObject()->activeSelf());
    EXPECT_EQ(panel->SkinDisplayImage()->sprite, "big_fisher");
    // The rebuild replaces the rows; appending would give eight.
    EXPECT_EQ(panel->SkinUnits().size(), 4u);
}

TEST_F(UISkinPanelTest, WithoutFreeSkinsNothingIsEquippedAndThePreviewStays) {
    auto skins = std::make_shared<SkinSO>();
    skins->SkinUnitModelList = {{"a", "甲", "row_a", "big_a", 10, "A", false}, {"b", "乙", "row_b", "big_b", 20, "B", false}};
    Skins()->skinSO = skins;  // the model has read "SkinData" already
    eng::PlayerPrefs::SetInt("b", 1);  // bought before
    auto panel = Open();
    EXPECT_EQ(Equipped(), "");
    Tap(*panel, 0);
    EXPECT_EQ(panel->SkinDisplayImage()->sprite, "big_a");
    // Rebuilds with nothing equipped, so there is no skin to preview and the last tapped picture
    // has to stay. The locks are read anew: only the stored purchase "b" is open.
    panel->InitSkinPanel();
    EXPECT_EQ(panel->SkinDisplayImage()->sprite, "big_a");
    EXPECT_TRUE(Rows(*panel)[0].locked);
    EXPECT_FALSE(Rows(*panel)[1].locked);
}

TEST_F(UISkinPanelTest, HiddenPanelsFollowMoneyAndPurchasesAndShowTheHudAgain) {
    auto panel = Open();
    panel->CloseButton()->onClick.Invoke();
    EXPECT_FALSE(panel->gameObject->activeSelf());
    EXPECT_EQ(events, (Strings{"hideMain", "showMain"}));

    SetMoney(1234);
    EXPECT_EQ(panel->MoneyText()->text(), "1234");
    // Ownership is written behind the panel's back and announced by hand, so the lock can only go
    // if the hidden panel listens and reads PlayerPrefs again.
    eng::PlayerPrefs::SetInt("pirate", 1);
    Arch()->SendEvent<BuySkinEvent>();
    EXPECT_FALSE(Rows(*panel)[3].locked);

    // Closing hides the panel without destroying it, so showing it again returns the same object
    // and hides the main UI once more.
    EXPECT_EQ(UIManager::Instance().ShowPanel<UISkinPanel>(), panel);
    panel->UIMaskButton()->onClick.Invoke();
    // The "buy" in the middle is the event this test sent itself. The mask closes the panel just
    // as the close button does.
    EXPECT_EQ(events, (Strings{"hideMain", "showMain", "buy", "hideMain", "showMain"}));
}

TEST_F(UISkinPanelTest, DestroyedPanelsStopListening) {
    auto panel = Open();
    std::weak_ptr<UISkinPanel> weak = panel;
    SkinUnit* row = panel->SkinUnits()[0].Get();
    // The test's own reference has to go first, or the weak pointer could not expire when the
    // manager drops the panel.
    panel.reset();
    UIManager::Instance().DestroyPanel<UISkinPanel>();
    EXPECT_TRUE(weak.expired());
    // Its object goes only at the end of the frame; nothing may reach the freed panel before.
    SetMoney(99);
    Arch()->SendEvent<BuySkinEvent>();
    // The row is still alive because no frame has run since the destruction; its click handler
    // must cope with the panel being gone.
    row->Button->onClick.Invoke();
    engine.Step();
}

}  // namespace
