// The toast: one rising line per notice, a new notice replacing the line on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/UIContent.h"
#include "game/core/Events.h"
#include "game/core/StateTestFixture.h"
#include "game/ui/DialogNode.h"
#include "game/ui/UINotifacation.h"

namespace {

// Notices travel as events through the architecture, as in the game, and the results are read from
// the line objects under the toast's spawn point.
class UINotifacationTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        toast = UIContent::BuildNotificationLayer();
        engine.Step();  // its first frame: it listens from here on
    }

    void Notify(const std::string& text) { Arch()->SendEvent(ShowNotificationEvent(text)); }
    // Takes the last child, the newest line, because an old line may still be there until the next
    // step. Null when nothing is on screen.
    eng::ui::RectTransform* Line() const {
        eng::ui::RectTransform* spawn = toast->SpawnRectTransform();
        return spawn->childCount() ? dynamic_cast<eng::ui::RectTransform*>(spawn->GetChild(spawn->childCount() - 1))
                                   : nullptr;
    }
    static std::string TextOf(eng::ui::RectTransform* line) {
        return line->gameObject()->GetComponent<DialogNode>()->Text->text();
    }

    // A plain pointer, so a test that destroys the layer must build it again before calling Line.
    UINotifacation* toast = nullptr;
};

TEST_F(UINotifacationTest, TwoQuickNoticesTheFirstGoesAtOnceAndTheSecondPlaysItsWholePath) {
    Notify("金币不足");
    eng::Ref<eng::ui::RectTransform> first = Line();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(first.Get()), "金币不足");
    const float y0 = first->anchoredPosition().y;
    engine.Step(0.25f);
    // At 0.25 s of 1.5 s the remaining share is 0.833, so the height is 200 * sqrt(1 - 0.694),
    // about 110.6.
    EXPECT_NEAR(first->anchoredPosition().y, y0 + 200 * std::sqrt(1 - (1 - 0.25f / 1.5f) * (1 - 0.25f / 1.5f)), 0.5f)
        << "rising, out-circular";

    Notify("升级成功");
    eng::Ref<eng::ui::RectTransform> second = Line();
    ASSERT_TRUE(second);
    ASSERT_NE(second.Get(), first.Get());
    EXPECT_EQ(second->anchoredPosition().y, y0) << "each line starts where the template puts it";
    // The second line is now 0.5 s old; the steps below bring it to 1.5, 2.0, 2.2, 2.45 and 2.55
    // s.
    engine.Step(0.5f);
    EXPECT_FALSE(first) << "replaced within the frame";
    EXPECT_EQ(toast->SpawnRectTransform()->childCount(), 1);

    // Rise 200 in 1.5 s, rest 0.5 s, dip to 150 in 0.2 s, fly to 1000 in 0.3 s; then gone.
    engine.Step(1.0f);
    EXPECT_NEAR(second->anchoredPosition().y, y0 + 200, 1e-3f);
    engine.Step(0.5f);
    EXPECT_NEAR(second->anchoredPosition().y, y0 + 200, 1e-3f);
    engine.Step(0.2f);
    EXPECT_NEAR(second->anchoredPosition().y, y0 + 150, 1e-2f);
    engine.Step(0.25f);
    ASSERT_TRUE(second) << "alive until 2.5 s";
    // 0.25 s into the 0.3 s flight the curve is at about 0.986, so the line is near 150 + 850 *
    // 0.986 = 988.
    EXPECT_GT(second->anchoredPosition().y, y0 + 800) << "out-circular: most of the way at once";
    engine.Step(0.1f);
    EXPECT_FALSE(second);
    EXPECT_EQ(toast->SpawnRectTransform()->childCount(), 0);
    EXPECT_FALSE(toast->DialogPrefabGameObject()->activeSelf()) << "the template stays parked";
}

TEST_F(UINotifacationTest, TheLayerOutlivesSceneLoadsAndStopsListeningWhenDestroyed) {
    EXPECT_EQ(UIContent::BuildNotificationLayer(), toast) << "built once";
    // The new scene asks for the layer too and must get the existing one, not a second.
    eng::SceneManager::AddToBuild("Other", [] { UIContent::BuildNotificationLayer(); });
    eng::SceneManager::LoadScene("Other");
    engine.Step();
    ASSERT_EQ(UIContent::BuildNotificationLayer(), toast);
    Notify("装备成功");
    ASSERT_NE(Line(), nullptr);
    EXPECT_EQ(TextOf(Line()), "装备成功");

    // A second listener here would put every notice on screen twice.
    EXPECT_EQ(Arch()->events().ListenerCount<ShowNotificationEvent>(), 1u);
    eng::Destroy(toast->gameObject());
    engine.Step();
    EXPECT_EQ(Arch()->events().ListenerCount<ShowNotificationEvent>(), 0u);
    Notify("ignored");  // nobody there: nothing breaks
    engine.Step();
}

TEST_F(UINotifacationTest, ARunThatCannotSaveSaysSoOnceOnScreen) {
    // SetUp has already given the layer its first frame with a working store.
    EXPECT_EQ(Line(), nullptr) << "a store that saves says nothing";
    eng::Destroy(toast->gameObject());
    engine.Step();

    // A store that cannot be written, as after an Open that found no usable file.
    std::filesystem::path blocked = TempDir() / "file";
    std::ofstream(blocked) << "not a folder";
    EXPECT_FALSE(eng::PlayerPrefs::Open((blocked / "prefs.sqlite3").string()));
    toast = UIContent::BuildNotificationLayer();
    // The warning appears on the layer's first frame, not while it is being built.
    engine.Step();
    ASSERT_NE(Line(), nullptr);
    EXPECT_EQ(TextOf(Line()), "无法保存进度");

    // A layer built again later in the run stays quiet.
    eng::Destroy(toast->gameObject());
    // Longer than the 2.5 s life of a line, so nothing of the first warning can be mistaken for a
    // new one.
    engine.Step(3.0f);
    toast = UIContent::BuildNotificationLayer();
    engine.Step();
    EXPECT_EQ(Line(), nullptr);
}

}  // namespace
