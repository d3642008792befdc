// The kit's widget fixes: no line breaks at blanks, one event system, the older toolkit's
// camera input switched off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/platform/widgets/NUFix.h"
#include "game/platform/widgets/NonBreakingSpaceText.h"
#include "game/platform/widgets/OneES.h"
#include "support/GameTest.h"

namespace {

// Held as a string because the character takes two bytes in UTF-8 and is joined into the expected
// texts.
const std::string kNbsp = "\u00A0";

TEST(NonBreakingSpaceTextTest, BlanksBecomeNoBreakSpacesNowAndWheneverTheTextIsSet) {
    eng::Engine engine;
    auto* text = eng::GameObject::Create("Label")->AddComponent<eng::ui::Text>();
    text->SetText("a b");
    auto* fix = text->gameObject()->AddComponent<NonBreakingSpaceText>();
    // The text was set before the fix was added, so one frame is run for the component to convert
    // what is already there.
    engine.Step();
    EXPECT_EQ(text->text(), "a" + kNbsp + "b") << "the text it was made with";

    const struct {
        std::string in, out;
    } cases[] = {
        {"ab", "ab"},
        {"", ""},
        {"金币 不足  了 ", "金币" + kNbsp + "不足" + kNbsp + kNbsp + "了" + kNbsp},
        {"a" + kNbsp + "b c", "a" + kNbsp + "b" + kNbsp + "c"},
    };
    // Blanks are replaced one for one, so two in a row give two no-break spaces, and a no-break
    // space already present is left alone. No frame runs between SetText and the check: the
    // conversion happens as the text is set.
    for (const auto& c : cases) {
        text->SetText(c.in);
        EXPECT_EQ(text->text(), c.out) << c.in;
    }

    eng::Destroy(fix);
    // Destroy is deferred, so the component is still at work until this frame has run.
    engine.Step();
    text->SetText("x y");
    EXPECT_EQ(text->text(), "x y") << "gone with its component";
}

class OneESTest : public GameTest {
protected:
    void SetUp() override {
        eng::SceneManager::AddToBuild("Plain", [] { eng::GameObject::Create("Ground"); });
        eng::SceneManager::AddToBuild("WithES",
                                      [] { eng::GameObject::Create("EventSystem")->AddComponent<eng::ui::EventSystem>(); });
        eng::SceneManager::AddToBuild("DisabledES", [] {
            eng::GameObject::Create("EventSystem")->AddComponent<eng::ui::EventSystem>()->SetEnabled(false);
        });
    }
    // LoadScene only asks for the load; the Step carries it out, and the kept event system has
    // been shown or hidden by the time it returns.
    void Load(const char* scene) {
        eng::SceneManager::LoadScene(scene);
        engine.Step();
    }
    eng::Engine engine;
};

TEST_F(OneESTest, AfterEveryLoadTheKeptEventSystemShowsExactlyWhenNoOtherIsActive) {
    eng::GameObject* go = eng::GameObject::Create("ES");
    go->AddComponent<eng::ui::EventSystem>();
    auto* guard = go->AddComponent<Fix::OneES>();
    // The guard finds the event system beside it as soon as it is added, which is why the event
    // system has to be added first.
    EXPECT_EQ(guard->es.Get(), go->GetComponent<eng::ui::EventSystem>());
    // The Ref turns false if the object is destroyed, so the loop can test it before reading
    // activeSelf.
    eng::Ref<eng::GameObject> kept = go;

    // The rows depend on each other, since each load starts from the state the one before left.
    // The object begins shown and counts itself, so the first load hides it; the second finds none
    // active and shows it again. The last row hides it once more because the row before had left
    // it shown.
    const struct {
        const char* scene;
        bool shown;
    } steps[] = {
        {"Plain", false},      // its own counts while it is shown
        {"Plain", true},       // hidden, and nothing else there
        {"WithES", false},
        {"WithES", false},     // the scene brings its own
        {"DisabledES", true},  // a switched-off one does not count
        {"Plain", false},
    };
    for (const auto& s : steps) {
        Load(s.scene);
        ASSERT_TRUE(kept) << "kept across loads";
        EXPECT_EQ(kept->activeSelf(), s.shown) << s.scene;
    }
}

// A camera input of an older toolkit, as a program carrying one would have it.
class OldCameraInput : public eng::Component {
public:
    bool WantsUpdates() const override { return false; }
};

class NUFixTest : public GameTest {
protected:
    // Makes an active object with an enabled input on it, the state from which NUFix has to switch
    // it off.
    static OldCameraInput* Input(const char* name) {
        return eng::GameObject::Create(name)->AddComponent<OldCameraInput>();
    }
    eng::Engine engine;
};

TEST_F(NUFixTest, WhileEnabledTheOlderCameraInputsAreOffAndComeBackAfter) {
    // NUFix gets at the older inputs only through this lookup. It is static, so it is set before
    // the component is added, and the test for a program without the toolkit needs it unset.
    NUFix::cameraInputType = NUFix::CameraInputType{[] {
        std::vector<eng::Component*> out;
        for (OldCameraInput* c : eng::FindObjectsOfType<OldCameraInput>()) out.push_back(c);
        return out;
    }};
    OldCameraInput* a = Input("a");
    OldCameraInput* b = Input("b");
    OldCameraInput* hidden = Input("hidden");
    // An inactive object is not returned by FindObjectsOfType, so its input stays out of the list.
    hidden->gameObject()->SetActive(false);

    eng::GameObject* fixer = eng::GameObject::Create("NUFix");
    // Adding the component to an active object enables it at once, so no frame is needed before
    // the checks.
    fixer->AddComponent<NUFix>();
    EXPECT_FALSE(a->enabled());
    EXPECT_FALSE(b->enabled());
    EXPECT_TRUE(hidden->enabled()) << "only active ones are switched off";
    EXPECT_EQ(NUFix::Components.size(), 2u);

    // The list still has an entry for b when the fixer is switched off. The restore must pass over
    // the destroyed component and still switch a back on.
    eng::DestroyImmediate(b->gameObject());
    fixer->SetActive(false);
    EXPECT_TRUE(a->enabled());
    // The list is emptied on disable, so the next enable collects the inputs afresh.
    EXPECT_TRUE(NUFix::Components.empty());

    fixer->SetActive(true);
    EXPECT_FALSE(a->enabled()) << "again on every enable";
}

// With no lookup set, enabling and disabling must both get by with an empty list.
TEST_F(NUFixTest, WithoutTheOlderToolkitNothingIsTouched) {
    OldCameraInput* a = Input("a");
    eng::GameObject* fixer = eng::GameObject::Create("NUFix");
    fixer->AddComponent<NUFix>();
    fixer->SetActive(false);
    EXPECT_TRUE(a->enabled());
    EXPECT_TRUE(NUFix::Components.empty());
}

}  // namespace
