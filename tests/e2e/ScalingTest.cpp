// The scaling station played as a player plays it: from the title in the real "Hub World" to
// the scaling station, the scene loads, pointer strokes across the fish scrape its scales, a
// tap cuts the head, the fish lands in the scaled store with what the scraping earned, the
// next fish slides in, and the done dialog takes the player back to the boat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/ScalingContent.h"
#include "game/content/ScalingScreenContent.h"
#include "game/content/Scenes.h"
#include "game/core/Events.h"
#include "game/core/FishItem.h"
#include "game/core/PlayerInventory.h"
#include "game/core/StateTestFixture.h"
#include "game/fishing/HookLauncher.h"
#include "game/scaling/KnifeMovement.h"
#include "game/scaling/ScaleContoller.h"
#include "game/scaling/ScaleHealth.h"
#include "game/scaling/ScalingSceneManager.h"
#include "game/scaling/UIScalingFish.h"
#include "game/world/InterationsHandler.h"
#include "game/world/MainMenu.h"
#include "game/world/PlayerMovement.h"
#include "support/BootToHub.h"

namespace {

class ScalingTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        Arch()->RegisterEvent<ShowNotificationEvent>(
            [this](const ShowNotificationEvent& e) { notices.push_back(e.content); });

        ASSERT_TRUE(BootToHub(engine));
        player = eng::FindObjectOfType<PlayerMovement>();
        ASSERT_TRUE(player);
        ASSERT_TRUE(MainMenu::Instance);
        MainMenu::Instance->StartGameBtn->Click();
        engine.Step();
    }
    void TearDown() override {
        eng::Keyboard::current()->ReleaseAll();
        eng::Pointer::current().SetPressed(false);
        StateTest::TearDown();
    }

    static std::string ActiveScene() { return eng::SceneManager::GetActiveScene().name(); }
    static PlayerInventory& Stores() { return *PlayerInventory::Instance; }
    void Run(float seconds) { engine.RunFrames(static_cast<int>(std::lround(seconds * 60))); }
    static void Hold(const char* key, bool down) { eng::Keyboard::current()->SetKey(key, down); }
    void TapKey(const char* key) {
        Hold(key, true);
        engine.Step();
        Hold(key, false);
        engine.Step();
    }

    // Caught crucians waiting in the unscaled store.
    void Catch(int count, std::vector<std::shared_ptr<FishItem>>& caught) {
        auto crucian = eng::Resources::Load<FishItem>("items/fish/Crucian");
        ASSERT_TRUE(crucian) << "the crucian's data asset is missing";
        for (int i = 0; i < count; ++i) {
            caught.push_back(crucian->Clone());
            EXPECT_TRUE(Stores().AddUnScaledFish(caught.back()));
        }
    }

    // Walks right to the scaling station and interacts there.
    void ScaleAtTheStation() {
        Hold("d", true);
        for (int i = 0; i < 300 && player->interactionsHandler->lastInteraction != InterationsHandler::kScalingTrigger;
             ++i)
            engine.Step();
        Hold("d", false);
        engine.Step();
        ASSERT_EQ(player->interactionsHandler->lastInteraction, InterationsHandler::kScalingTrigger);
        TapKey("space");  // Interact
        ASSERT_EQ(ActiveScene(), Scenes::kScaling);
    }

    static ScalingSceneManager* Manager() { return ScalingSceneManager::Instance.Get(); }
    static ScaleContoller* BoardFish() {
        eng::GameObject* fish = Manager() ? Manager()->CurrentFish() : nullptr;
        return fish ? fish->GetComponent<ScaleContoller>() : nullptr;
    }
    static eng::Vec2 ToScreen(eng::Vec2 world) { return eng::Camera::main()->WorldToScreenPoint(world); }

    // Where a widget of the screen sits, in the pointer's pixels.
    static eng::Vec2 WidgetCentre(const char* name) {
        eng::GameObject* go = eng::GameObject::Find(name);
        EXPECT_TRUE(go) << name;
        if (!go) return {};
        auto* rect = static_cast<eng::ui::RectTransform*>(go->transform());
        if (auto* canvas = go->GetComponentInParent<eng::ui::Canvas>()) canvas->UpdateLayout();
        eng::Vec2 corners[4];
        rect->GetWorldCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
    }

    void PointerTo(eng::Vec2 at, bool down) {
        eng::Pointer::current().SetPosition(at);
        eng::Pointer::current().SetPressed(down);
        engine.Step();
    }
    void TapAt(eng::Vec2 at) {
        PointerTo(at, true);
        PointerTo(at, false);
    }
    void Tap(const char* widget) { TapAt(WidgetCentre(widget)); }

    // One stroke of the finger along a row of the fish, from left to right, 12 px a frame.
    void Stroke(float worldY, float fromX, float toX) {
        const eng::Vec2 from = ToScreen({fromX, worldY});
        const eng::Vec2 to = ToScreen({toX, worldY});
        PointerTo(from, true);
        for (float x = from.x; x < to.x; x += 12) PointerTo({x, from.y}, true);
        PointerTo(to, false);
    }

    // Rows of strokes over every scale of the board fish until the head cut opens.
    void ScrapeUntilTheCutOpens() {
        ScaleContoller* fish = BoardFish();
        ASSERT_TRUE(fish);
        float low = 1e9f, high = -1e9f, left = 1e9f, right = -1e9f;
        for (ScaleHealth* scale : fish->GetComponentsInChildren<ScaleHealth>()) {
            const eng::Vec3 at = scale->transform()->position();
            low = std::min(low, at.y);
            high = std::max(high, at.y);
            left = std::min(left, at.x);
            right = std::max(right, at.x);
        }
        ASSERT_LT(low, high);
        for (int pass = 0; pass < 4 && !fish->cutMarkerObject()->activeSelf(); ++pass)
            for (float y = low; y <= high + 0.01f; y += 0.2f) Stroke(y, left - 2.5f, right + 1.0f);
        ASSERT_TRUE(fish->cutMarkerObject()->activeSelf());
    }

    static float Reach(ScaleHealth* scale) {
        auto* circle = scale->GetComponent<eng::CircleCollider2D>();
        return circle ? circle->radius() * scale->transform()->lossyScale().x : 0.0f;
    }
    static float SmallestScaleReach() {
        float smallest = 1e9f;
        for (ScaleHealth* scale : BoardFish()->GetComponentsInChildren<ScaleHealth>()) smallest = std::min(smallest, Reach(scale));
        return smallest;
    }
    // A height halfway between the row of scales nearest the middle and the next row.
    static float BetweenTwoRows() {
        const auto scales = BoardFish()->GetComponentsInChildren<ScaleHealth>();
        ScaleHealth* middle = nullptr;
        for (ScaleHealth* scale : scales)
            if (!middle || std::fabs(scale->transform()->position().y) < std::fabs(middle->transform()->position().y))
                middle = scale;
        EXPECT_TRUE(middle);
        if (!middle) return 0;
        const float y0 = middle->transform()->position().y;
        float next = y0;
        for (ScaleHealth* scale : scales) {
            const float y = scale->transform()->position().y;
            if (std::fabs(y - y0) > Reach(middle) && (next == y0 || std::fabs(y - y0) < std::fabs(next - y0))) next = y;
        }
        EXPECT_NE(next, y0) << "one row of scales only";
        return 0.5f * (y0 + next);
    }

    int Removed() const {
        int n = 0;
        for (ScaleHealth* scale : BoardFish()->GetComponentsInChildren<ScaleHealth>(true)) n += scale->IsSucess();
        return n;
    }
    int Notices(const std::string& text) const { return static_cast<int>(std::count(notices.begin(), notices.end(), text)); }

    eng::Ref<PlayerMovement> player;
    std::vector<std::string> notices;
};

using scaling = ScalingTest;

TEST_F(scaling, ACaughtFishIsScrapedCutAndStoredThenTheDialogReturnsToTheBoat) {
    std::vector<std::shared_ptr<FishItem>> caught;
    ASSERT_NO_FATAL_FAILURE(Catch(3, caught));
    ASSERT_NO_FATAL_FAILURE(ScaleAtTheStation());
    Run(0.05f);

    // The first fish is on the board, out of the store, sliding in; the camera zooms to it.
    ASSERT_TRUE(Manager());
    EXPECT_EQ(Manager()->Fish(), caught[0]);
    EXPECT_EQ(Stores().unscaledFish.size(), 2u);
    ASSERT_TRUE(BoardFish());
    EXPECT_LT(BoardFish()->transform()->position().x, -5.0f);
    Run(1.5f);
    EXPECT_EQ(BoardFish()->transform()->position(), (eng::Vec3{0, 0, 4}));
    EXPECT_FLOAT_EQ(eng::Camera::main()->orthographicSize, caught[0]->camSize);
    auto* name = eng::GameObject::Find(ScalingScreenContent::kFishNameText)->GetComponent<eng::ui::Text>();
    auto* value = eng::GameObject::Find(ScalingScreenContent::kValueText)->GetComponent<eng::ui::Text>();
    auto* left = eng::GameObject::Find(ScalingScreenContent::kInventoryText)->GetComponent<eng::ui::Text>();
    EXPECT_EQ(name->text(), "鲫鱼");
    EXPECT_EQ(value->text(), "0/" + std::to_string(Manager()->numOfScales * caught[0]->scaleValue));
    EXPECT_EQ(left->text(), "2");

    // A stroke from the right scrapes nothing. It runs between two rows of scales, so the
    // blade meets each scale it touches well inside its reach rather than grazing it with a
    // corner, in steps far shorter than a scale even where a frame has no physics step.
    {
        ScaleContoller* fish = BoardFish();
        const float y = BetweenTwoRows();
        const eng::Vec2 from = ToScreen({3.5f, y});
        const eng::Vec2 to = ToScreen({-3.5f, y});
        const float step = ToScreen({SmallestScaleReach() * 0.25f, 0}).x - ToScreen({0, 0}).x;
        ASSERT_GT(step, 0.5f);
        PointerTo(from, true);
        for (float x = from.x; x > to.x; x -= step) PointerTo({x, from.y}, true);
        PointerTo(to, false);
        EXPECT_EQ(fish->curScale, 0);
        EXPECT_EQ(Manager()->GetTotalValue(), 0);
    }

    ScrapeUntilTheCutOpens();
    const int tally = Manager()->GetTotalValue();
    EXPECT_EQ(tally, Removed() * caught[0]->scaleValue);
    EXPECT_GT(tally, 5);
    EXPECT_EQ(value->text(), std::to_string(tally) + "/" + std::to_string(Manager()->GetNumOfScales()));
    auto* good = eng::GameObject::Find(ScalingScreenContent::kGoodBar)->transform()->Find("Fill")->gameObject()
                     ->GetComponent<eng::ui::Image>();
    EXPECT_FLOAT_EQ(good->fillAmount(), BoardFish()->GetSuccessProgress());
    EXPECT_GT(good->fillAmount(), 0.5f);

    // A tap on the fish cuts its head; two seconds later it is in the scaled store.
    const eng::Ref<eng::GameObject> firstBoard = Manager()->CurrentFish();
    TapAt(ToScreen({0, 0}));
    EXPECT_TRUE(BoardFish()->isCutHead);
    Run(2.1f);
    EXPECT_FALSE(firstBoard);
    ASSERT_EQ(Stores().scaledFish.size(), 1u);
    EXPECT_EQ(Stores().scaledFish.front(), caught[0]);
    EXPECT_TRUE(caught[0]->scaled);
    EXPECT_EQ(caught[0]->value, tally);

    // The next fish slides in, the bars start empty again.
    EXPECT_EQ(Manager()->Fish(), caught[1]);
    ASSERT_TRUE(BoardFish());
    EXPECT_LT(BoardFish()->transform()->position().x, 0.0f);
    EXPECT_EQ(Stores().unscaledFish.size(), 1u);
    EXPECT_FLOAT_EQ(good->fillAmount(), 0);
    Run(1.0f);
    EXPECT_EQ(left->text(), "1");

    // The done dialog freezes the knife until it is closed; back to the boat then.
    Tap(ScalingScreenContent::kDoneButton);
    ASSERT_TRUE(eng::GameObject::Find("ConfirmUI(Clone)"));
    KnifeMovement* knife = eng::FindObjectOfType<KnifeMovement>();
    ASSERT_TRUE(knife);
    const eng::Vec3 frozen = knife->transform()->position();
    PointerTo(ToScreen({2, -2}), false);
    PointerTo(ToScreen({2.5f, -2.5f}), false);
    EXPECT_EQ(knife->transform()->position(), frozen);

    Tap(ScalingScreenContent::kReturnToBoatButton);
    engine.Step();
    ASSERT_EQ(ActiveScene(), Scenes::kHub);
    // Both stores came along; the fish left on the board is gone with the scene.
    ASSERT_EQ(Stores().scaledFish.size(), 1u);
    EXPECT_EQ(Stores().scaledFish.front(), caught[0]);
    EXPECT_EQ(caught[0]->value, tally);
    ASSERT_EQ(Stores().unscaledFish.size(), 1u);
    EXPECT_EQ(Stores().unscaledFish.front(), caught[2]);
    EXPECT_TRUE(log.Contains("Return to Boat clicked!"));
}

TEST_F(scaling, OneTapScalesTheWaitingFishAndAHeldTrashThrowsTheLastOneAway) {
    std::vector<std::shared_ptr<FishItem>> caught;
    ASSERT_NO_FATAL_FAILURE(Catch(3, caught));
    ASSERT_NO_FATAL_FAILURE(ScaleAtTheStation());
    Run(1.5f);
    ASSERT_EQ(Manager()->Fish(), caught[0]);

    // The desktop host grants the advertisement a frame later: both waiting fish are scaled at
    // 0.8 of what their scales are worth; the one on the board stays there.
    const int attainable = Manager()->numOfScales * caught[1]->scaleValue;
    Tap(ScalingScreenContent::kOneTapButton);
    engine.Step();
    EXPECT_EQ(Notices(UIScalingFish::kOneTapDoneNotice), 1);
    ASSERT_EQ(Stores().scaledFish.size(), 2u);
    EXPECT_EQ(Stores().scaledFish[0], caught[1]);
    EXPECT_EQ(Stores().scaledFish[1], caught[2]);
    EXPECT_EQ(caught[1]->value, static_cast<int>(static_cast<float>(attainable) * 0.8f));
    EXPECT_TRUE(Stores().unscaledFish.empty());
    EXPECT_EQ(Manager()->Fish(), caught[0]);

    // Nothing waits any more: a second tap asks for no advertisement.
    log.Clear();
    Tap(ScalingScreenContent::kOneTapButton);
    EXPECT_EQ(Notices(UIScalingFish::kNoFishNotice), 1);
    EXPECT_FALSE(log.Contains("ShowRewardedVideoAd"));

    // A short press on the trash does nothing; a held one throws the fish up and out.
    const eng::Vec2 trash = WidgetCentre(ScalingScreenContent::kTrashButton);
    TapAt(trash);
    Run(1.2f);
    ASSERT_EQ(Manager()->Fish(), caught[0]);
    const eng::Ref<eng::GameObject> board = Manager()->CurrentFish();
    PointerTo(trash, true);
    Run(0.6f);
    PointerTo(trash, false);
    Run(0.5f);
    ASSERT_TRUE(board);
    EXPECT_GT(board->transform()->position().y, 1.0f);
    // With no fish left the scene hands back to the boat.
    Run(0.7f);
    EXPECT_EQ(ActiveScene(), Scenes::kHub);
    EXPECT_TRUE(log.Contains("No Fish found in inventory"));
    EXPECT_EQ(Stores().scaledFish.size(), 2u);
    EXPECT_FALSE(caught[0]->scaled);
}

// The camera zooms to each kind of fish; the board looks the same for every one, and even the
// longest fish lies on it whole.
TEST_F(scaling, EveryFishLiesWholeOnABoardOfOneSize) {
    std::vector<std::pair<float, float>> boards;  // width and height on the screen
    for (const char* kind : {"Crucian", "Tuna", "Grouper"}) {
        SCOPED_TRACE(kind);
        Stores().unscaledFish.clear();
        ASSERT_TRUE(Stores().AddUnScaledFish(eng::Resources::Load<FishItem>(std::string("items/fish/") + kind)->Clone()));
        eng::SceneManager::LoadScene(Scenes::kScaling);
        engine.Step();
        Run(2.0f);  // slid in, the zoom done
        ASSERT_TRUE(BoardFish());
        auto* board = eng::GameObject::Find("FishBoard")->GetComponent<eng::SpriteRenderer>();
        const eng::Bounds b = board->bounds();
        const eng::Vec2 low = ToScreen(b.min()), high = ToScreen(b.max());
        boards.emplace_back(high.x - low.x, high.y - low.y);
        for (eng::SpriteRenderer* part : BoardFish()->GetComponentsInChildren<eng::SpriteRenderer>()) {
            if (!part->gameObject()->activeInHierarchy()) continue;
            const eng::Bounds p = part->bounds();
            EXPECT_TRUE(p.min().x >= b.min().x && p.max().x <= b.max().x && p.min().y >= b.min().y &&
                        p.max().y <= b.max().y)
                << part->gameObject()->name() << " lies past the board's edge";
        }
        eng::SceneManager::LoadScene(Scenes::kHub);
        engine.Step();
    }
    for (const auto& [width, height] : boards) {
        EXPECT_NEAR(width, boards.front().first, 2.0f);
        EXPECT_NEAR(height, boards.front().second, 2.0f);
    }
}

}  // namespace
