/*
 * Calls the hook's trigger handler directly with made-up colliders, so that time, tag and
 * retraction can be varied one by one. Each test lets the cooldown run with Seconds, touches a
 * target, then reads its health, the log and the attack timer. The timer counts down and a hit
 * needs it to have run out; a landed hit sets it back to 0.7, a touch that hurts nothing leaves it
 * below zero.
 */
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "game/fishing/Health.h"
#include "game/fishing/HookAttacking.h"
#include "game/fishing/HookTestFixture.h"
#include "game/world/Key.h"
#include "game/core/SaveSystem.h"

namespace {

// Opens the protected health value to the tests without changing any behaviour.
struct ProbeHealth : Health {
    float health() const { return currentHealth; }
};

class HookAttackingTest : public HookTest {
protected:
    void SetUp() override {
        HookTest::SetUp();
        attacking = eng::GameObject::Create("Hook")->AddComponent<HookAttacking>();
        attacking->damage = 2;
        engine.Step();  // the hook's first frame: the cooldown starts running
    }

    // Something the hook can touch; a Health unless it is tagged otherwise.
    eng::Collider2D* Touchable(const char* name, const char* tag = "Fish", bool withHealth = true) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->SetTag(tag);
        go->transform()->SetPosition({50, 50, 0});  // out of the hook's way: the tests touch by hand
        if (withHealth) go->AddComponent<ProbeHealth>();
        return go->AddComponent<eng::CircleCollider2D>();
    }
    static float HealthOf(eng::Collider2D* c) { return c->GetComponent<ProbeHealth>()->health(); }

    eng::Ref<HookAttacking> attacking;
};

TEST_F(HookAttackingTest, OneHitPerCooldownCountingFromTheFirstFrame) {
    eng::Collider2D* first = Touchable("First");
    eng::Collider2D* second = Touchable("Second");

    // 0.6 s is short of the 0.7 s cooldown, so the target keeps its 5 health.
    Seconds(0.6f);
    attacking->OnTriggerEnter2D(first);  // still within the first cooldown
    EXPECT_FLOAT_EQ(HealthOf(first), 5.0f);
    EXPECT_FALSE(log.Contains("Hit a fish"));

    // Now 0.75 s have passed in all: the first touch takes 5 - 2 = 3 and restarts the cooldown,
    // which is why the second target, touched in the same frame, stays at 5.
    Seconds(0.15f);
    attacking->OnTriggerEnter2D(first);
    attacking->OnTriggerEnter2D(second);  // the same cooldown: spared
    EXPECT_FLOAT_EQ(HealthOf(first), 3.0f);
    EXPECT_FLOAT_EQ(HealthOf(second), 5.0f);
    EXPECT_EQ(log.Count("Hit a fish"), 1);
    EXPECT_FLOAT_EQ(attacking->attacktimer(), 0.7f);

    Seconds(0.75f);
    attacking->OnTriggerEnter2D(second);
    EXPECT_FLOAT_EQ(HealthOf(second), 3.0f);
    EXPECT_EQ(Count("hit"), 2);
}

TEST_F(HookAttackingTest, OnlyTheTargetTagIsHurtAndNothingWhileRetracting) {
    // Runs the first cooldown out, so that a spared target can be put down to its tag or to the
    // retracting flag and not to the timer.
    Seconds(1.0f);
    eng::Collider2D* other = Touchable("Rock", "Rock");
    attacking->OnTriggerEnter2D(other);  // not the target tag
    EXPECT_FLOAT_EQ(HealthOf(other), 5.0f);

    attacking->isRetracting = true;
    eng::Collider2D* fish = Touchable("Fish");
    attacking->OnTriggerEnter2D(fish);
    EXPECT_FLOAT_EQ(HealthOf(fish), 5.0f);
    EXPECT_LT(attacking->attacktimer(), 0.0f);  // no cooldown spent

    // The timer is still below zero, so a hit can land at once, and swapping the tag must swap
    // which of the two is hurt.
    attacking->isRetracting = false;
    attacking->targetTag = "Rock";
    attacking->OnTriggerEnter2D(fish);
    attacking->OnTriggerEnter2D(other);
    EXPECT_FLOAT_EQ(HealthOf(fish), 5.0f);
    EXPECT_FLOAT_EQ(HealthOf(other), 3.0f);
}

// A key opens whatever the hook is doing: still within its first cooldown, or on the way home.
TEST_F(HookAttackingTest, AKeyTouchedOnTheWayHomeStillOpens) {
    eng::Collider2D* touched = Touchable("Key", "Key", false);
    auto* key = touched->gameObject()->AddComponent<GameLogic::Components::Door::Key>();
    key->id = 7;
    attacking->isRetracting = true;
    attacking->OnTriggerEnter2D(touched);
    EXPECT_TRUE(key->IsOpen());
    // Opening is also saved under the key's id, with 1 for open; the 0 is the fallback if nothing
    // was stored.
    EXPECT_EQ(Arch()->GetSystem<SaveSystem>()->GetInt(GameLogic::Components::Door::Key::PrefsKey(7), 0), 1);
}

TEST_F(HookAttackingTest, AFishWithoutHealthIsReportedAndCostsNoCooldown) {
    Seconds(1.0f);
    eng::Collider2D* bare = Touchable("BareFish", "Fish", false);
    attacking->OnTriggerEnter2D(bare);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "BareFish is tagged Fish but has no Health"));
    EXPECT_LT(attacking->attacktimer(), 0.0f);
}

}  // namespace
