/*
 * Deals damage to a Health through a probe that exposes its protected value and counts deaths;
 * damage adds up within a frame, while death waits for the next step.
 */
#include <gtest/gtest.h>

#include "game/fishing/Health.h"
#include "game/fishing/HookTestFixture.h"

namespace {

// Kept outside the component because the count is read after its object is gone.
int deaths = 0;

struct ProbeHealth : Health {
    float health() const { return currentHealth; }
    void die() override {
        ++deaths;
        Health::die();
    }
};

class HealthTest : public HookTest {
protected:
    void SetUp() override {
        HookTest::SetUp();
        deaths = 0;
    }
};

TEST_F(HealthTest, StartsFullLosesWhatIsDealtAndDiesOnceAtZero) {
    // Holds back waking until MaxHealth is 4, since the starting health is taken from it on
    // waking.
    engine.SuspendWakes();
    eng::GameObject* go = eng::GameObject::Create("Target");
    auto* health = go->AddComponent<ProbeHealth>();
    health->MaxHealth = 4;
    engine.ResumeWakes();
    EXPECT_FLOAT_EQ(health->health(), 4.0f);
    eng::Ref<eng::GameObject> ref = go;

    health->dealDamage(1.5f);
    engine.Step();
    EXPECT_FLOAT_EQ(health->health(), 2.5f);
    EXPECT_EQ(Count("hit"), 1);

    // Two hits in one frame take it below zero; it dies once and is gone at the frame's end.
    health->dealDamage(2.5f);
    health->dealDamage(2.5f);
    EXPECT_EQ(deaths, 0);
    engine.Step();
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Count("hit"), 3);
}

}  // namespace
