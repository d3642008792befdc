// The line spool on the HUD as the hub builds it, driven by the launcher's two events.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/content/HudContent.h"
#include "game/content/StateObjects.h"
#include "game/content/UIContent.h"
#include "game/core/Events.h"
#include "game/core/StateTestFixture.h"
#include "game/fishing/UISpool.h"
#include "game/progression/ShopPanelModel.h"
#include "game/ui/hud/UIInGameButton.h"
#include "game/ui/UIManager.h"

namespace {

// The spool is taken from a HUD built by the game's own content code, so its row, template and
// event handlers are the real ones. Tests set the rod counter before HookEnter because the cast
// lays out the row.
class UISpoolTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        StateObjects::BuildStateObjects();
        UIContent::BuildUIRoot();
        hud = HudContent::BuildHud();
        engine.Step();
        hud->EnableMenu();
        spool = hud->UISpoolGameObject()->GetComponent<UISpool>();
        ASSERT_TRUE(spool);
        engine.Step();
    }
    void SetRodCounter(int counter) { Model<ShopPanelModel>()->currentRodUpgradeIndex.SetValue(counter); }
    void HookEnter() { Arch()->SendEvent<OnHookEnter>(); }
    void HookExit() { Arch()->SendEvent<OnHookExit>(); }
    void Seconds(float s) { engine.RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }

    int Segments() const { return spool->SegmentRow()->childCount(); }
    // Segments that still hold their image, and the fill of one of them.
    int Filled() const {
        // A drained segment stays in the row without its Image, so images are counted here and not
        // children.
        int n = 0;
        for (int i = 0; i < Segments(); ++i)
            n += spool->SegmentRow()->GetChild(i)->GetComponent<eng::ui::Image>() != nullptr;
        return n;
    }
    // A segment without an image reads as 0, the same as an empty one.
    float Fill(int i) const {
        auto* image = spool->SegmentRow()->GetChild(i)->GetComponent<eng::ui::Image>();
        return image ? image->fillAmount() : 0.0f;
    }
    bool Shown() const { return hud->UISpoolGameObject()->activeInHierarchy(); }

    UIInGameButton* hud = nullptr;
    eng::Ref<UISpool> spool;
};

TEST_F(UISpoolTest, ACastLaysOutOneSegmentPerTwoSecondsOfTheRodCounter) {
    struct Case {
        int counter, segments;
    };
    // In these rows the count is the counter plus 3: counter 0 gives 3 segments or 6 seconds,
    // counter 12 gives 15 segments or 30 seconds.
    for (const Case c : {Case{0, 3}, Case{1, 4}, Case{7, 10}, Case{12, 15}}) {
        SCOPED_TRACE("rod counter " + std::to_string(c.counter));
        SetRodCounter(c.counter);
        HookEnter();
        ASSERT_TRUE(Shown());
        // Until then the old segments still count as children, and the second case would find 3 +
        // 4 = 7.
        engine.Step();  // the last row goes at the end of the frame
        EXPECT_EQ(Segments(), c.segments);
        EXPECT_EQ(spool->lineStack.size(), static_cast<size_t>(c.segments));
        for (int i = 0; i < Segments(); ++i) {
            EXPECT_TRUE(spool->SegmentRow()->GetChild(i)->gameObject()->activeSelf());
            EXPECT_EQ(spool->SegmentRow()->GetChild(i)->GetComponent<eng::ui::Image>()->type,
                      eng::ui::ImageType::Filled);
        }
        HookExit();
        EXPECT_FALSE(Shown());
    }
    EXPECT_FALSE(spool->SegmentTemplate()->activeSelf()) << "the template stays parked";
}

TEST_F(UISpoolTest, TheNewestSegmentDrainsFirstAndAFullSpoolLastsTwoSecondsASegment) {
    struct Case {
        int counter;
        float seconds;
    };
    for (const Case c : {Case{0, 6.0f}, Case{7, 20.0f}}) {
        SCOPED_TRACE("rod counter " + std::to_string(c.counter));
        SetRodCounter(c.counter);
        HookEnter();
        engine.Step();
        const int n = Segments();

        // One second is half of what a segment lasts. The drain works from the end of the row, so
        // the segments before it are still full.
        Seconds(1.0f);
        EXPECT_NEAR(Fill(n - 1), 0.5f, 0.02f);
        EXPECT_FLOAT_EQ(Fill(n - 2), 1.0f);
        EXPECT_FLOAT_EQ(Fill(0), 1.0f);
        Seconds(1.1f);
        EXPECT_EQ(Filled(), n - 1) << "the drained segment loses its image";
        EXPECT_EQ(Segments(), n) << "and keeps its place in the row";

        // This stops 0.2 seconds before the end. With 3 segments that is 5.8 of 6 seconds, where
        // the last one still holds about a tenth; the 0.3 seconds after it go past the end.
        Seconds(c.seconds - 2.1f - 0.2f);
        EXPECT_EQ(Filled(), 1);
        EXPECT_FALSE(spool->lineStack.empty());
        Seconds(0.3f);
        EXPECT_EQ(Filled(), 0);
        EXPECT_TRUE(spool->lineStack.empty());
        HookExit();
    }
}

TEST_F(UISpoolTest, AHookBackEarlyStopsTheDrainAndTheNextCastStartsAFullRow) {
    HookEnter();
    Seconds(3.0f);  // one segment and a half gone
    HookExit();
    EXPECT_FALSE(spool->cancellationToken.has_value());
    // One segment has left the stack by now, so its back is the next one, about half full.
    const float left = spool->lineStack.back()->fillAmount();
    hud->UISpoolGameObject()->SetActive(true);  // shown again without a cast: no drain running
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(spool->lineStack.back()->fillAmount(), left);
    hud->UISpoolGameObject()->SetActive(false);

    HookEnter();
    engine.Step();
    EXPECT_EQ(Segments(), 3);
    EXPECT_EQ(Filled(), 3);
    // A drain left over from the first cast would run beside the new one and take about two
    // segments in this time.
    Seconds(2.1f);
    EXPECT_EQ(Filled(), 2) << "one drain at a time";
}

TEST_F(UISpoolTest, StartingTheCountdownAgainDoesNotDrainTwiceAsFast) {
    HookEnter();
    spool->BeginCountdown();
    Seconds(1.0f);
    // Two countdowns side by side would each take half of the segment in this second and leave it
    // empty.
    EXPECT_NEAR(spool->lineStack.back()->fillAmount(), 0.5f, 0.02f);
}

}  // namespace
