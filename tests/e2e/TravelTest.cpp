// Sailing between the two sea maps as a player does: the HUD's map button opens the travel
// dialog over the real "Hub World", "yes" swaps the sea behind the circular wipe, "no" and the
// dimmed background only close the dialog, and a trip to the scaling scene and back keeps the
// sea the player was on.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl/Offscreen.h"
#include "engine/camera/CameraConfiner2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/HubScene.h"
#include "game/content/MapContent.h"
#include "game/content/Scenes.h"
#include "game/core/StateTestFixture.h"
#include "game/fishing/HookLauncher.h"
#include "game/ui/UIManager.h"
#include "game/world/CameraManager.h"
#include "game/world/CircularTransitionController.h"
#include "game/world/MainMenu.h"
#include "game/world/MapModel.h"
#include "game/world/MapSO.h"
#include "game/world/UIMapPanel.h"
#include "support/BootToHub.h"

namespace {

class TravelTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        eng::Screen::SetSize(540, 960);
        ASSERT_TRUE(BootToHub(engine));
        engine.Step();
        MainMenu::Instance->StartGameBtn->Click();
        engine.Step();
    }
    void TearDown() override {
        eng::Keyboard::current()->ReleaseAll();
        eng::Pointer::current().SetPressed(false);
        StateTest::TearDown();
    }

    static std::string ActiveScene() { return eng::SceneManager::GetActiveScene().name(); }
    static int CurrentMap() { return GameArchitecture::Interface()->GetModel<MapModel>()->currentMapId.Value(); }

    void PointerTo(eng::Vec2 at, bool down) {
        eng::Pointer::current().SetPosition(at);
        eng::Pointer::current().SetPressed(down);
        engine.Step();
    }
    // A tap at the given fraction of the widget's rectangle (from its bottom-left).
    void TapWidget(const char* name, eng::Vec2 fraction = {0.5f, 0.5f}) {
        eng::GameObject* go = eng::GameObject::Find(name);
        ASSERT_TRUE(go) << "no " << name << " is shown";
        if (auto* canvas = go->GetComponentInParent<eng::ui::Canvas>()) canvas->UpdateLayout();
        eng::Vec2 corners[4];
        static_cast<eng::ui::RectTransform*>(go->transform())->GetWorldCorners(corners);
        const eng::Vec2 at{corners[0].x + (corners[2].x - corners[0].x) * fraction.x,
                           corners[0].y + (corners[2].y - corners[0].y) * fraction.y};
        PointerTo(at, true);
        PointerTo(at, false);
    }

    static bool DialogShown() {
        eng::GameObject* root = eng::GameObject::Find("UIMapPanel");
        return root && root->activeInHierarchy() && eng::GameObject::Find("YesButton");
    }
    static std::string DialogText() {
        eng::GameObject* text = eng::GameObject::Find("ContentText");
        return text ? text->GetComponent<eng::ui::Text>()->text() : "";
    }
    static float WipeProgress() {
        auto* wipe = eng::FindObjectOfType<CircularTransitionController>();
        return wipe && wipe->transitionMaterial() ? wipe->transitionMaterial()->GetFloat("_Progress") : -1;
    }
    // Which sea is shown, and what the camera is kept inside.
    static bool Shown(const char* name) {
        eng::GameObject* go = eng::GameObject::Find(name);
        return go && go->activeInHierarchy();
    }
    static eng::Collider2D* CameraBound() { return CameraManager::Instance->CameraConfiner()->boundingShape(); }
    static eng::Collider2D* BoundsOf(const char* name) {
        eng::GameObject* go = eng::GameObject::Find(name);
        return go ? go->GetComponent<eng::Collider2D>() : nullptr;
    }
    // How much of a frame of the screen is black: the closed wipe covers all of it.
    static float BlackShare() {
        const eng::Image frame = eng::Offscreen::RenderFrame(135, 240);
        int black = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const eng::Color c = frame.At(x, y);
                black += c.r < 0.02f && c.g < 0.02f && c.b < 0.02f;
            }
        return static_cast<float>(black) / static_cast<float>(frame.width * frame.height);
    }
    void ExpectSeaOf(int mapId) {
        const bool first = mapId == MapContent::kFirstMapId;
        EXPECT_EQ(CurrentMap(), mapId);
        EXPECT_EQ(Shown(HubScene::kSeaName), first);
        EXPECT_EQ(Shown(MapContent::kSecondSeaName), !first);
        EXPECT_EQ(CameraBound(), BoundsOf(first ? HubScene::kCameraBoundsName : MapContent::kSecondCameraBoundsName));
    }

    // From the map button to the dialog's yes, then until the wipe has closed.
    void TravelUntilCovered() {
        TapWidget("MapButton");
        ASSERT_TRUE(DialogShown());
        TapWidget("YesButton");
        for (int i = 0; i < 60 && WipeProgress() > 0; ++i) engine.Step();
        ASSERT_EQ(WipeProgress(), 0);
    }
};

using travel = TravelTest;

TEST_F(travel, YesSwapsTheSeaBehindTheClosedWipeAndOpensItASecondLaterAndBackAgain) {
    ExpectSeaOf(101);
    EXPECT_EQ(WipeProgress(), 1);
    EXPECT_LT(BlackShare(), 0.05f);

    TapWidget("MapButton");
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(DialogText(), "是否前往珊瑚礁");
    TapWidget("YesButton");
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(CurrentMap(), 102);  // at once, before the screen is covered
    EXPECT_TRUE(Shown(HubScene::kSeaName));
    EXPECT_GT(WipeProgress(), 0.9f);

    // 0.4 s to close. The finish is seen one frame after the wipe reaches 0, and swaps the sea.
    engine.RunFrames(22);
    EXPECT_GT(WipeProgress(), 0);
    engine.Step();
    EXPECT_EQ(WipeProgress(), 0);
    EXPECT_TRUE(Shown(HubScene::kSeaName));
    engine.Step();
    ExpectSeaOf(102);

    // Covered for a second with the new sea already in place, then 0.4 s to open.
    engine.RunFrames(55);
    EXPECT_EQ(WipeProgress(), 0);
    EXPECT_EQ(BlackShare(), 1);
    ExpectSeaOf(102);
    engine.RunFrames(15);
    EXPECT_GT(WipeProgress(), 0);
    EXPECT_LT(WipeProgress(), 1);
    engine.RunFrames(30);
    EXPECT_EQ(WipeProgress(), 1);
    EXPECT_LT(BlackShare(), 0.05f);
    ExpectSeaOf(102);

    // And home again, the dialog now naming the first sea.
    TapWidget("MapButton");
    EXPECT_EQ(DialogText(), "是否前往近海");
    TapWidget("YesButton");
    engine.RunFrames(150);
    EXPECT_EQ(WipeProgress(), 1);
    ExpectSeaOf(101);
}

// The dialog's two answers look different: a green yes and a red no.
TEST_F(travel, TheDialogsYesIsGreenAndItsNoIsRed) {
    TapWidget("MapButton");
    ASSERT_TRUE(DialogShown());
    engine.RunFrames(30);  // the window has grown to its size
    const eng::Image frame = eng::Offscreen::RenderFrame(540, 960);
    // The mean colour of the middle of a button, between its label's strokes.
    auto colourOf = [&frame](const char* name) {
        eng::GameObject* go = eng::GameObject::Find(name);
        EXPECT_TRUE(go) << name;
        if (!go) return eng::Color{};
        eng::Vec2 corners[4];
        static_cast<eng::ui::RectTransform*>(go->transform())->GetWorldCorners(corners);
        eng::Color sum{0, 0, 0, 0};
        int n = 0;
        for (float fy : {0.2f, 0.8f})
            for (float fx = 0.1f; fx < 0.95f; fx += 0.1f) {
                const int x = static_cast<int>(corners[0].x + (corners[2].x - corners[0].x) * fx);
                const int y = static_cast<int>(corners[0].y + (corners[2].y - corners[0].y) * fy);
                const eng::Color c = frame.At(x, frame.height - 1 - y);
                sum.r += c.r, sum.g += c.g, sum.b += c.b, ++n;
            }
        return eng::Color{sum.r / n, sum.g / n, sum.b / n, 1};
    };
    const eng::Color yes = colourOf("YesButton");
    const eng::Color no = colourOf("NoButton");
    EXPECT_GT(yes.g, yes.r + 0.15f) << "yes is green";
    EXPECT_GT(no.r, no.g + 0.15f) << "no is red";
}

TEST_F(travel, NoAndTheDimmedBackgroundOnlyCloseTheDialog) {
    struct Case {
        const char* widget;
        eng::Vec2 at;
    };
    // The background is tapped near its corner, away from the dialog's window.
    for (const Case& c : {Case{"NoButton", {0.5f, 0.5f}}, Case{"UIMask", {0.1f, 0.1f}}}) {
        SCOPED_TRACE(c.widget);
        TapWidget("MapButton");
        ASSERT_TRUE(DialogShown());
        TapWidget(c.widget, c.at);
        EXPECT_FALSE(DialogShown());
        engine.RunFrames(120);
        EXPECT_EQ(WipeProgress(), 1);
        ExpectSeaOf(101);
    }
}

TEST_F(travel, ATableWithoutTheCurrentOrTheOfferedMapLeavesTheTextAndSaysWhy) {
    struct Case {
        const char* what;
        std::vector<MapInfo> rows;
        const char* logged;
    };
    const Case cases[] = {
        {"no row for the current map", {{102, "珊瑚礁", 101}}, "no map 101"},
        {"no row for the map offered", {{101, "近海", 103}, {102, "珊瑚礁", 101}}, "no map 103"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto table = std::make_shared<MapSO>();
        table->mapInfos = c.rows;
        eng::Resources::Put<MapSO>("MapSO", table);
        eng::LogCapture logs;
        TapWidget("MapButton");
        ASSERT_TRUE(DialogShown());
        EXPECT_EQ(DialogText(), "");
        EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, c.logged));
        TapWidget("NoButton");
    }
}

TEST_F(travel, AHubLoadedAgainShowsTheSeaThePlayerWasOnAndStillTravels) {
    TravelUntilCovered();
    engine.RunFrames(120);
    ExpectSeaOf(102);

    eng::SceneManager::LoadScene(Scenes::kScaling);
    engine.LoadPendingScene();
    ASSERT_EQ(ActiveScene(), Scenes::kScaling);
    eng::SceneManager::LoadScene(Scenes::kHub);
    engine.LoadPendingScene();
    engine.RunFrames(2);
    ASSERT_EQ(ActiveScene(), Scenes::kHub);
    ExpectSeaOf(102);
    EXPECT_EQ(WipeProgress(), 1);

    // The kept manager travels behind the kept wipe in the new hub.
    MainMenu::Instance->StartGameBtn->Click();
    engine.Step();
    TravelUntilCovered();
    engine.RunFrames(2);
    ExpectSeaOf(101);
    engine.RunFrames(120);
    EXPECT_EQ(WipeProgress(), 1);
}

}  // namespace
