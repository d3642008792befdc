// The kit's toast: made once from its template, shown for a time, overlapping toasts.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/platform/widgets/Notification.h"
#include "support/GameTest.h"

namespace {

using AdEvent::Notification;

// Red is the template's own colour and becomes the primary one; blue is passed in by a caller. The
// difference shows which of the two a toast used.
const eng::Color kRed{1, 0, 0, 1};
const eng::Color kBlue{0, 0, 1, 1};

class NotificationTest : public GameTest {
protected:
    void SetUp() override {
        // As a template would give it: no toast component of its own, the visible part parked.
        eng::Resources::RegisterTemplate("Notification", [](eng::GameObject* root) {
            eng::GameObject* panel = eng::GameObject::Create("Panel", root->transform());
            panel->AddComponent<eng::ui::Image>()->color = kRed;
            eng::GameObject::Create("Label", panel->transform())->AddComponent<eng::ui::Text>();
            // With the panel inactive, the toast has to find its image and text inside a hidden
            // child.
            panel->SetActive(false);
        });
        eng::SceneManager::AddToBuild("Plain", [] { eng::GameObject::Create("Ground"); });
    }
    // Runs frames until t seconds have passed since the test began.
    void RunUntil(float t) {
        // Summed float steps can end a hair below t. The small allowance keeps that from running
        // one frame too many.
        while (now < t - 1e-4f) {
            engine.Step();
            now += engine.frameStep();
        }
    }

    eng::Engine engine;
    // Time since the start of the test, advanced only by RunUntil. Its argument is thus a point in
    // time, not a duration.
    float now = 0;
};

TEST_F(NotificationTest, TheToastIsMadeOnceFromItsTemplateAndKeptAcrossLoads) {
    Notification* toast = Notification::Instance();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(Notification::Instance(), toast);
    ASSERT_TRUE(toast->obj);
    EXPECT_EQ(toast->obj->name(), "Panel");
    ASSERT_TRUE(toast->image);
    ASSERT_TRUE(toast->text);
    EXPECT_EQ(toast->primaryColor, kRed);

    // The Ref would turn false if the load destroyed the toast, so it is tested before the
    // pointers are compared.
    eng::Ref<Notification> ref = toast;
    eng::SceneManager::LoadScene("Plain");
    engine.Step();
    EXPECT_TRUE(ref);
    EXPECT_EQ(Notification::Instance(), toast);
}

TEST_F(NotificationTest, ASecondToastTakesTheTextButTheFirstWaitStillHidesIt) {
    Notification* toast = Notification::Instance();
    // This wait runs from 0 to 2 s. The second toast starts at 1 s and would end at 3 s, but the
    // first wait hides it at 2 s, between the checks at 1.9 and 2.1.
    toast->Notify("first", kBlue, 2);
    EXPECT_TRUE(toast->obj->activeSelf());
    EXPECT_EQ(toast->text->text(), "first");
    EXPECT_EQ(toast->image->color, kBlue);

    RunUntil(1);
    // The overload without a colour must set the primary one again, or the blue of the first toast
    // would stay.
    toast->Notify("second", 2);
    EXPECT_EQ(toast->text->text(), "second");
    EXPECT_EQ(toast->image->color, kRed) << "back in the primary colour";

    RunUntil(1.9f);
    EXPECT_TRUE(toast->obj->activeSelf());
    RunUntil(2.1f);
    EXPECT_FALSE(toast->obj->activeSelf()) << "the first wait ended";
    RunUntil(3.2f);
    EXPECT_FALSE(toast->obj->activeSelf());

    // Shown from about 3.2 s for half a second, so it is still up at 3.5 and gone by 3.8. It
    // starts after 3 s so that the second wait cannot cut it short.
    toast->Notify("third", 0.5f);
    RunUntil(3.5f);
    EXPECT_TRUE(toast->obj->activeSelf()) << "the second wait is over and hides nothing more";
    RunUntil(3.8f);
    EXPECT_FALSE(toast->obj->activeSelf());
}

}  // namespace
