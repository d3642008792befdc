// The scaling screen as the scene builds it: the bars and the done marker following the
// scales, one-tap scaling and its guards, the texts, and the done dialog's three choices.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/ScalingContent.h"
#include "game/content/ScalingScreenContent.h"
#include "game/core/GameArchitecture.h"
#include "game/scaling/ConfirmDoneUI.h"
#include "game/scaling/ScalingFixture.h"
#include "game/scaling/UIScalingFish.h"
#include "support/KitRoot.h"

namespace {

// Tests run against the scene that the registered builder makes, not against loose objects.
// LoadScene puts fish in the stores and runs one frame; the tests then press buttons found by name
// or send events, and read the result from the screen, the manager and the inventory.
class ScalingScreenTest : public ScalingTest {
protected:
    void SetUp() override {
        ScalingTest::SetUp();
        BuildKitRoot(true);  // simulated rewards: the one-tap advertisement pays at once
        // Both entries count their loads, so a test can tell a dialog that merely closed from one
        // that reloaded the scaling scene or left for the hub.
        eng::SceneManager::AddToBuild("Hub World", [this] { ++hubLoads; });
        eng::SceneManager::AddToBuild("Scaling", [this] {
            ++scalingLoads;
            BuildScalingScene(&ScalingScreenContent::BuildScalingScreen);
        });
        // With ten scales, each scale is a tenth of a bar. Twelve scales give products that leave
        // a fraction after the cut to four fifths. The last template is built without its scales
        // container.
        RegisterBoardTemplate("TestFish", 10);
        RegisterBoardTemplate("TestFish12", 12);
        RegisterBoardTemplate("TestFishNoContainer", 4, false);
    }

    // Loads the scaling scene with these fish waiting and runs its first frame.
    void LoadScene(std::vector<std::shared_ptr<FishItem>> unscaled, int scaledRoom = -1) {
        eng::SceneManager::LoadScene("Scaling");
        engine.LoadPendingScene();
        // The fish go in after the scene is built and before its first frame, because the manager
        // takes one for the board in that frame. The first of the list goes to the board, so a
        // list of three leaves two waiting.
        for (auto& fish : unscaled) Inventory().unscaledFish.push_back(fish);
        // scaledRoom is the number of free places left in the scaled store; -1 leaves the store
        // alone. The filling must also come before the frame, since a full store keeps the fish
        // off the board.
        if (scaledRoom >= 0) FillScaled(scaledRoom);
        engine.Step();
        screen = eng::FindObjectOfType<UIScalingFish>();
        ASSERT_TRUE(screen);
    }
    // Adds plain fish until leaveRoom places are free: with a capacity of 10 and a leaveRoom of 2
    // it stops at eight. It only adds, so a store already past that mark stays as it is.
    void FillScaled(int leaveRoom) {
        while (static_cast<int>(Inventory().scaledFish.size()) < Inventory().maxFishInInventory() - leaveRoom) {
            auto fish = PlainFish();
            fish->scaled = true;
            Inventory().scaledFish.push_back(fish);
        }
    }
    // Null when no object has the name.
    static eng::ui::Button* ButtonNamed(const char* name) {
        eng::GameObject* go = eng::GameObject::Find(name);
        return go ? go->GetComponent<eng::ui::Button>() : nullptr;
    }
    // The named object must exist and carry a text, so call this only after LoadScene.
    static std::string TextOf(const char* name) {
        return eng::GameObject::Find(name)->GetComponent<eng::ui::Text>()->text();
    }
    // Goes from the manager to the fish on the board to its controller. It is null when there is
    // no manager or no fish, so a test can assert on it first.
    ScaleContoller* Board() const {
        eng::GameObject* fish = ScalingSceneManager::Instance ? ScalingSceneManager::Instance->CurrentFish() : nullptr;
        return fish ? fish->GetComponent<ScaleContoller>() : nullptr;
    }
    // Needs a fish on the board, which must also have had its own first frame if its scales are to
    // be counted.
    std::vector<ScaleHealth*> Scales() const { return Board()->GetComponentsInChildren<ScaleHealth>(); }
    bool DoneShown() const { return screen->DoneObject()->activeSelf(); }

    // Reads as none once the scene that owns the screen is gone, which the late-reward test uses
    // to prove that the scene was replaced.
    eng::Ref<UIScalingFish> screen;
    int hubLoads = 0;
    int scalingLoads = 0;
};

TEST_F(ScalingScreenTest, BarsAndDoneMarkerFollowTheScalesOfTheFishOnTheBoard) {
    auto first = BoardFish("TestFish");
    auto second = BoardFish("TestFish");
    LoadScene({first, second});
    EXPECT_FALSE(DoneShown());
    EXPECT_FALSE(screen->NextFishButton()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(screen->GoodProgressImage()->fillAmount(), 0);
    ASSERT_TRUE(Board());
    engine.Step();  // the board fish's first frame: it takes its scales

    std::vector<ScaleHealth*> scales = Scales();
    // Despawned scales count as good and broken ones as bad. Of ten scales, three despawned fill
    // 3/10 and two broken fill 2/10. The broken flag is set from outside here, so the test sends
    // the event itself.
    for (int i = 0; i < 3; ++i) scales[i]->Despawn();
    for (int i = 3; i < 5; ++i) {
        scales[i]->isBroken = true;
        Arch()->SendEvent<OnSingleScale>();
    }
    EXPECT_FLOAT_EQ(screen->GoodProgressImage()->fillAmount(), 0.3f);
    EXPECT_FLOAT_EQ(screen->BadProgressImage()->fillAmount(), 0.2f);
    EXPECT_FALSE(DoneShown());
    // Five more despawned make eight good, and with the two broken ones all ten scales are dealt
    // with, which brings up the marker. No event is sent by the test: Despawn is enough.
    for (int i = 5; i < 10; ++i) scales[i]->Despawn();
    EXPECT_TRUE(DoneShown());
    EXPECT_FLOAT_EQ(screen->GoodProgressImage()->fillAmount(), 0.8f);

    // The end of the cut finishes the fish: the next one comes, the bars empty, the marker goes.
    ScalingSceneManager::Instance->totalValue = 8;
    // The tally of 8 set just above becomes the value of the finished fish, and the manager then
    // starts again from 0 for the second one.
    Arch()->SendEvent<OnFishHeadCut>();
    ASSERT_EQ(Inventory().scaledFish.size(), 1u);
    EXPECT_EQ(Inventory().scaledFish.front(), first);
    EXPECT_EQ(first->value, 8);
    EXPECT_EQ(ScalingSceneManager::Instance->Fish(), second);
    EXPECT_EQ(ScalingSceneManager::Instance->GetTotalValue(), 0) << "each fish's tally starts anew";
    EXPECT_FALSE(DoneShown());
    EXPECT_FLOAT_EQ(screen->GoodProgressImage()->fillAmount(), 0);
    EXPECT_FLOAT_EQ(screen->BadProgressImage()->fillAmount(), 0);

    // Each of the two clears the marker on its own: a new fish taken, and the cut of the last
    // fish, after which none comes.
    Arch()->SendEvent<OnSingleScaleDone>();
    Arch()->SendEvent<OnGetNextFishEvent>();
    EXPECT_FALSE(DoneShown());
    // The marker is raised again first, so that the cut has something to clear. This cut also
    // moves the second fish to the scaled store, which makes two.
    Arch()->SendEvent<OnSingleScaleDone>();
    Arch()->SendEvent<OnFishHeadCut>();
    EXPECT_EQ(Inventory().scaledFish.size(), 2u);
    EXPECT_FALSE(DoneShown());
}

TEST_F(ScalingScreenTest, OneTapScalesEveryWaitingFishAtFourFifthsOfItsScales) {
    auto board = BoardFish("TestFish");
    auto twelve = BoardFish("TestFish12", 7);
    auto third = BoardFish("TestFish12", 8);
    auto noContainer = BoardFish("TestFishNoContainer", 7);
    // The first fish goes to the board, so the button works on the other three, in the order they
    // wait: twelve, noContainer, third.
    LoadScene({board, twelve, noContainer, third});

    ButtonNamed(ScalingScreenContent::kOneTapButton)->onClick.Invoke();
    // The reward is paid inside the click, so the checks below need no further frame.
    EXPECT_TRUE(log.Contains("模拟发送奖励，参数:2468483755358."));
    EXPECT_EQ(Notices(UIScalingFish::kOneTapDoneNotice), 1);
    EXPECT_TRUE(Inventory().unscaledFish.empty());
    ASSERT_EQ(Inventory().scaledFish.size(), 3u);
    EXPECT_EQ(Inventory().scaledFish[0], twelve);
    // 12 scales at 7 each make 84, and four fifths of that is 67.2. Rounding would give 67 too, so
    // it is the fish worth 76.8 further down that tells cutting from rounding.
    EXPECT_EQ(twelve->value, 67);  // trunc(12 x 7 x 0.8): no minimum of 5 here
    EXPECT_TRUE(twelve->scaled);
    EXPECT_EQ(Inventory().scaledFish[2], third);
    EXPECT_EQ(third->value, 76);  // 96 x 0.8 = 76.8, cut down, not rounded
    // A template without its scales container: logged, and the fish is still moved, worth 0.
    EXPECT_EQ(Inventory().scaledFish[1], noContainer);
    EXPECT_EQ(noContainer->value, 0);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "scales object was not found"));
    // The fish on the board is in neither store and stays there.
    EXPECT_EQ(ScalingSceneManager::Instance->Fish(), board);
    EXPECT_FALSE(board->scaled);
}

TEST_F(ScalingScreenTest, OneTapStopsWhenTheScaledStoreFillsAndKeepsTheRest) {
    auto a = BoardFish("TestFish12", 7), b = BoardFish("TestFish12", 7), c = BoardFish("TestFish12", 7);
    // Four fish go in and one goes to the board, so three wait for the two places left in the
    // scaled store.
    LoadScene({BoardFish("TestFish"), a, b, c}, 2);
    ButtonNamed(ScalingScreenContent::kOneTapButton)->onClick.Invoke();

    EXPECT_TRUE(Inventory().isScaledFishFull());
    // The filler fish stand at the front of the store, so the moved ones are read from its back: a
    // is the last but one, b the last.
    EXPECT_EQ(Inventory().scaledFish.end()[-2], a);
    EXPECT_EQ(Inventory().scaledFish.end()[-1], b);
    ASSERT_EQ(Inventory().unscaledFish.size(), 1u);
    EXPECT_EQ(Inventory().unscaledFish.front(), c);
    EXPECT_FALSE(c->scaled);
    EXPECT_EQ(Notices(UIScalingFish::kOneTapDoneNotice), 1);
}

TEST_F(ScalingScreenTest, OneTapAsksForNoAdvertisementWhenThereIsNothingToDo) {
    struct Case {
        const char* what;
        int waiting;     // unscaled fish besides the one on the board
        int scaledRoom;  // -1: store empty; 0: full; -2: one above the capacity
        const char* notice;
    };
    // The store above its capacity is a case of its own because a guard that only compared for
    // equality would let it through.
    const Case cases[] = {
        {"scaled store full", 1, 0, UIScalingFish::kStoreFullNotice},
        {"scaled store over its capacity", 1, -2, UIScalingFish::kStoreFullNotice},
        {"no fish waiting", 0, -1, UIScalingFish::kNoFishNotice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::shared_ptr<FishItem>> unscaled{BoardFish("TestFish")};
        for (int i = 0; i < c.waiting; ++i) unscaled.push_back(BoardFish("TestFish"));
        LoadScene(unscaled);
        // Filled only after the load: with a full store in the first frame no fish would go to the
        // board, and the waiting count would be one too high.
        if (c.scaledRoom == 0) FillScaled(0);
        if (c.scaledRoom == -2) {
            FillScaled(0);
            Inventory().scaledFish.push_back(PlainFish());
        }
        // Log and notices carry over from the load and from the case before. Emptied right before
        // the press, they let the comparison below prove that exactly one notice was given.
        log.Clear();
        notices.clear();
        const size_t scaledBefore = Inventory().scaledFish.size();

        ButtonNamed(ScalingScreenContent::kOneTapButton)->onClick.Invoke();
        EXPECT_EQ(notices, std::vector<std::string>{c.notice});
        EXPECT_FALSE(log.Contains("模拟发送奖励"));
        EXPECT_EQ(Inventory().unscaledFish.size(), static_cast<size_t>(c.waiting));
        EXPECT_EQ(Inventory().scaledFish.size(), scaledBefore);
        // The inventory outlives a scene load, so each case empties both stores for the next one.
        Inventory().scaledFish.clear();
        Inventory().unscaledFish.clear();
    }
}

TEST_F(ScalingScreenTest, AOneTapRewardArrivingAfterTheSceneIsGoneIsStillPaid) {
    auto waiting = BoardFish("TestFish12", 7);
    LoadScene({BoardFish("TestFish"), waiting});
    eng::SceneManager::LoadScene("Hub World");
    engine.Step();
    // Without these two checks the test could pass with the old scene still alive and paying the
    // reward itself.
    ASSERT_FALSE(screen);
    ASSERT_FALSE(ScalingSceneManager::Instance);

    UIScalingFish::OneTapScal();  // the host reports the reward now
    // Only the waiting fish is paid. The one on the board was in neither store and went with the
    // scene.
    ASSERT_EQ(Inventory().scaledFish.size(), 1u);
    EXPECT_EQ(waiting->value, 67);
    EXPECT_EQ(Notices(UIScalingFish::kOneTapDoneNotice), 1);
}

TEST_F(ScalingScreenTest, TextsShowTheFishAndWhatItIsWorth) {
    auto fish = BoardFish("TestFish", 3);
    fish->helpText = "轻轻刮";
    LoadScene({fish, BoardFish("TestFish")});
    // The fish came to the board in the frame LoadScene ran; this one is its own first frame, in
    // which it takes its scales.
    engine.Step();
    EXPECT_EQ(TextOf(ScalingScreenContent::kFishNameText), "测试鱼");
    EXPECT_EQ(TextOf(ScalingScreenContent::kHelpText), "轻轻刮");
    // What has been earned over the most the fish can bring: ten scales at 3 each make 30, and one
    // despawned scale adds 3.
    EXPECT_EQ(TextOf(ScalingScreenContent::kValueText), "0/30");
    // Two fish were loaded, but the one on the board no longer counts as waiting.
    EXPECT_EQ(TextOf(ScalingScreenContent::kInventoryText), "1");
    Scales()[0]->Despawn();
    engine.Step();
    EXPECT_EQ(TextOf(ScalingScreenContent::kValueText), "3/30");
}

TEST_F(ScalingScreenTest, ValueReadsZeroOfZeroWhileNoFishIsOnTheBoard) {
    // The scaled store is full: no fish is taken, and the player is told why.
    auto waiting = BoardFish("TestFish");
    LoadScene({waiting}, 0);
    engine.Step();
    EXPECT_FALSE(ScalingSceneManager::Instance->Fish());
    EXPECT_EQ(TextOf(ScalingScreenContent::kValueText), "0/0");
    EXPECT_EQ(TextOf(ScalingScreenContent::kFishNameText), "");
    EXPECT_EQ(TextOf(ScalingScreenContent::kInventoryText), "1");
    EXPECT_EQ(Notices(ScalingSceneManager::kStoreFullNotice), 1);
    EXPECT_EQ(hubLoads, 0);
    // A scale event with no fish on the board leaves nothing shown as done.
    Arch()->SendEvent<OnSingleScaleDone>();
    ASSERT_TRUE(DoneShown());
    Arch()->SendEvent<OnSingleScale>();
    EXPECT_FALSE(DoneShown());
    // With no fish there are no scales to divide by; a NaN from 0/0 would fail this comparison.
    EXPECT_FLOAT_EQ(screen->GoodProgressImage()->fillAmount(), 0);
}

TEST_F(ScalingScreenTest, EachDoneDialogAnswersForItselfAndTheKnifeWaitsForAllOfThem) {
    auto board = BoardFish("TestFish");
    LoadScene({board, BoardFish("TestFish")});
    eng::ui::Button* done = ButtonNamed(ScalingScreenContent::kDoneButton);
    // A second press opens a second dialog beside the first.
    done->onClick.Invoke();
    done->onClick.Invoke();
    std::vector<ConfirmDoneUI*> dialogs = eng::FindObjectsOfType<ConfirmDoneUI>();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(log.Count("Done button clicked!"), 2);
    for (ConfirmDoneUI* dialog : dialogs) {
        EXPECT_EQ(dialog->gameObject()->name(), "ConfirmUI(Clone)");
        EXPECT_EQ(dialog->transform()->parent(), done->transform()->parent());
        EXPECT_EQ(dialog->hubScene, "Hub World");
    }
    KnifeMovement* knife = eng::FindObjectOfType<KnifeMovement>();
    ASSERT_TRUE(knife);

    dialogs[0]->backButton->onClick.Invoke();
    engine.Step();
    EXPECT_EQ(eng::FindObjectsOfType<ConfirmDoneUI>().size(), 1u);
    EXPECT_TRUE(log.Contains("Back clicked!"));
    const eng::Vec3 frozen = knife->transform()->position();
    // The pointer moves while one dialog is still open. A knife released by the first answer would
    // follow it.
    eng::Pointer::current().SetPosition({10, 10});
    engine.Step();
    EXPECT_EQ(knife->transform()->position(), frozen);

    dialogs[1]->backButton->onClick.Invoke();
    // One frame removes the dialog, the next gives the knife a frame with no dialog open. The
    // pointer has not moved since, so any change of position is the knife catching up.
    engine.Step();
    engine.Step();
    EXPECT_TRUE(eng::FindObjectsOfType<ConfirmDoneUI>().empty());
    EXPECT_NE(knife->transform()->position(), frozen);
    EXPECT_EQ(scalingLoads, 1);
    EXPECT_EQ(ScalingSceneManager::Instance->Fish(), board);
}

TEST_F(ScalingScreenTest, NextFishReloadsTheSceneOnlyWhileFishWait) {
    auto board = BoardFish("TestFish");
    auto waiting = BoardFish("TestFish");
    LoadScene({board});
    ButtonNamed(ScalingScreenContent::kDoneButton)->onClick.Invoke();
    ConfirmDoneUI* dialog = eng::FindObjectOfType<ConfirmDoneUI>();
    dialog->nextFishButton->onClick.Invoke();
    engine.Step();
    // Nothing waits: the dialog only closes and the fish stays on the board.
    EXPECT_TRUE(eng::FindObjectsOfType<ConfirmDoneUI>().empty());
    EXPECT_EQ(scalingLoads, 1);
    EXPECT_EQ(ScalingSceneManager::Instance->Fish(), board);

    // With a fish waiting, the same button now takes the other path and reloads.
    Inventory().unscaledFish.push_back(waiting);
    ButtonNamed(ScalingScreenContent::kDoneButton)->onClick.Invoke();
    eng::FindObjectOfType<ConfirmDoneUI>()->nextFishButton->onClick.Invoke();
    engine.Step();
    EXPECT_EQ(scalingLoads, 2);
    EXPECT_TRUE(log.Contains("Next Fish clicked!"));
    // The reload is already counted; this further frame lets the new scene take its fish.
    engine.Step();
    // The new scene takes the waiting fish; the one left on the board is gone.
    ASSERT_TRUE(ScalingSceneManager::Instance);
    EXPECT_EQ(ScalingSceneManager::Instance->Fish(), waiting);
    EXPECT_TRUE(Inventory().unscaledFish.empty());
    // The fish left on the board was neither paid nor put back, so both stores are empty.
    EXPECT_TRUE(Inventory().scaledFish.empty());

    ButtonNamed(ScalingScreenContent::kDoneButton)->onClick.Invoke();
    eng::FindObjectOfType<ConfirmDoneUI>()->returnToBoatButton->onClick.Invoke();
    engine.Step();
    EXPECT_EQ(hubLoads, 1);
}

}  // namespace
