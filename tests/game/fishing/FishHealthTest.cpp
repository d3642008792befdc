/*
 * Follows a hit on a fish through to its end: health drops, the sprite flashes, a sound plays, and
 * at zero health the fish is caught, counted in the hand book and shrinks away. Probe types make
 * the protected health readable, and the fixture builds a carp and counts its flashes frame by
 * frame. Segmented fish are covered too, where a part hands its hit to a shared controller.
 * Effects spread over frames, so the tests step the engine between a hit and its checks.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/fishing/FishHealth.h"
#include "game/fishing/FishHealthController.h"
#include "game/fishing/FishPartHealth.h"
#include "game/fishing/HookTestFixture.h"
#include "game/progression/HandBookModel.h"

namespace {

struct ProbeFish : FishHealth {
    float health() const { return currentHealth; }
};
struct ProbeController : FishHealthController {
    float health() const { return currentHealth; }
};
struct ProbePart : FishPartHealth {
    float health() const { return currentHealth; }
};

class FishHealthTest : public HookTest {
protected:
    // A carp whose sprite sits on a child, as the fish templates draw them.
    ProbeFish* MakeFish(float maxHealth, bool withSprite = true, bool withItem = true) {
        // Waking is held back until MaxHealth and FishItem are set, so the component cannot start
        // up with default values. The step after that runs one frame before the fish is handed
        // out.
        engine.SuspendWakes();
        eng::GameObject* go = eng::GameObject::Create("Carp");
        go->SetTag("Fish");
        if (withSprite) {
            sprite = eng::GameObject::Create("Sprite", go->transform())->AddComponent<eng::SpriteRenderer>();
            sprite->sprite = "fish_carp";
        }
        auto* fish = go->AddComponent<ProbeFish>();
        fish->MaxHealth = maxHealth;
        if (withItem) fish->FishItem = eng::Resources::Load<FishItem>("items/fish/Carp");
        engine.ResumeWakes();
        engine.Step();
        return fish;
    }

    // Times the sprite turns red over the next frames.
    int RedFlashes(float seconds) {
        int flashes = 0;
        // A sprite that is already red at the start is not counted; only a change from another
        // colour to red adds one.
        bool red = sprite && sprite->color == eng::Color::red();
        // Seconds become whole frames at 60 a second, cut down to an integer: 1.7 s runs 102
        // frames.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            engine.Step();
            const bool now = sprite && sprite->color == eng::Color::red();
            flashes += now && !red;
            red = now;
        }
        return flashes;
    }

    int Kills(int id) {
        const auto& table = Model<HandBookModel>()->FishKillCountDic();
        auto it = table.find(id);
        // A fish that was never killed has no entry in the table, which reads as 0 kills.
        return it == table.end() ? 0 : it->second;
    }

    // A tracked reference, because the sprite is destroyed together with the fish; RedFlashes
    // tests it before each read of the colour.
    eng::Ref<eng::SpriteRenderer> sprite;
};

TEST_F(FishHealthTest, FlashesOnEveryChangeAndLoopsOnceTheNextHitKills) {
    ProbeFish* fish = MakeFish(30);
    ASSERT_FLOAT_EQ(fish->PlayerDamage(), 10.0f);

    fish->dealDamage(0);
    EXPECT_EQ(RedFlashes(1.0f), 0);

    fish->dealDamage(10);  // 20 left: more than one hit
    // A flash lasts 6 frames. After 5 the sprite is still red, and 4 more bring it to frame 9,
    // when it is white again.
    EXPECT_EQ(RedFlashes(5 / 60.0f), 1);
    EXPECT_EQ(sprite->color, eng::Color::red());
    EXPECT_EQ(RedFlashes(4 / 60.0f), 0);
    EXPECT_EQ(sprite->color, eng::Color::white()) << "one flash is a tenth of a second";
    EXPECT_EQ(RedFlashes(2.0f), 0);

    fish->dealDamage(10);  // 10 left, exactly one hit: the next hit kills
    // One cycle is 0.8 s, so flashes begin at about 0, 0.8 and 1.6 s. At 2.0 s the third is over,
    // which is why the sprite is white below.
    EXPECT_EQ(RedFlashes(2.0f), 3);  // 0.1 s red, 0.7 s white, over and over
    EXPECT_EQ(sprite->color, eng::Color::white());
    // Three calls, three sounds: the hit of 0 damage is heard although it does not flash.
    EXPECT_EQ(Count("hit"), 3);
}

TEST_F(FishHealthTest, TheLowHealthThresholdFollowsTheHookFromTheNextChange) {
    struct Case {
        int counter;
        float damage;
    };
    // Hook1 10 + 2 a level, Hook2 22 + 3, Hook3 40 + 5; level 5 only at the top.
    const Case cases[] = {{0, 10}, {4, 18}, {5, 22}, {15, 65}};
    ProbeFish* fish = MakeFish(30);
    for (const Case& c : cases) {
        SetHookCounter(c.counter);
        EXPECT_FLOAT_EQ(fish->PlayerDamage(), c.damage) << c.counter;
    }

    SetHookCounter(0);
    fish->dealDamage(12);  // 18 left, above 10
    // 1.7 s covers more than two 0.8 s cycles, so a loop started by mistake would show more than
    // one flash.
    EXPECT_EQ(RedFlashes(1.7f), 1);
    SetHookCounter(5);     // now 22 a hit: 18 is within one hit, but nothing changed yet
    EXPECT_EQ(RedFlashes(1.7f), 0);
    // 17 left is within the new 22 a hit, and this change of health is what makes the threshold be
    // looked at again.
    fish->dealDamage(1);
    EXPECT_EQ(RedFlashes(2.0f), 3);
}

TEST_F(FishHealthTest, AFishDiesOnceIsCaughtAsACloneAndShrinksAway) {
    ProbeFish* fish = MakeFish(10);
    // The fish is destroyed during this test, so its object is held by a reference that can be
    // asked later whether it still exists.
    eng::Ref<eng::GameObject> go = fish->gameObject();
    const auto kind = fish->FishItem;

    fish->dealDamage(10);
    engine.Step();
    EXPECT_EQ(log.Count("鲤鱼死了"), 1);
    ASSERT_EQ(PlayerInventory::Instance->unscaledFish.size(), 1u);
    const auto& caught = PlayerInventory::Instance->unscaledFish[0];
    // The store must hold a copy: scaling a caught fish may not mark the shared carp definition as
    // scaled.
    EXPECT_NE(caught, kind);
    EXPECT_EQ(caught->id, 2);
    EXPECT_FALSE(caught->scaled);
    EXPECT_EQ(Kills(2), 1);
    EXPECT_EQ(sprite->color, eng::Color::red());

    // Still in the sea for a moment, and still hurt by hits, but it dies only once.
    fish->dealDamage(10);
    engine.Step();
    // Health is not clamped at zero: 10 - 10 - 10 leaves -10, and the second drop below zero
    // brings no second catch.
    EXPECT_FLOAT_EQ(fish->health(), -10.0f);
    EXPECT_EQ(log.Count("鲤鱼死了"), 1);
    EXPECT_EQ(PlayerInventory::Instance->unscaledFish.size(), 1u);
    EXPECT_EQ(Count("hit"), 2);

    Seconds(0.2f);
    // After 0.2 s the object must still exist at a reduced scale; another 0.2 s later it has to be
    // gone.
    ASSERT_TRUE(go);
    EXPECT_LT(go->transform()->localScale().x, 1.0f);
    Seconds(0.2f);
    EXPECT_FALSE(go);
}

TEST_F(FishHealthTest, AFishDyingIntoAFullStoreIsCountedRefusedAndStillGoes) {
    FillUnscaledStore();
    const size_t stored = PlayerInventory::Instance->unscaledFish.size();
    ProbeFish* fish = MakeFish(5);
    eng::Ref<eng::GameObject> go = fish->gameObject();

    fish->dealDamage(10);
    engine.Step();
    // The kill is counted even though the full store takes no fish, so the count cannot be derived
    // from what was stored.
    EXPECT_EQ(Kills(2), 1);
    EXPECT_EQ(PlayerInventory::Instance->unscaledFish.size(), stored);
    Seconds(0.5f);
    EXPECT_FALSE(go);
}

TEST_F(FishHealthTest, AFishWithoutDefinitionOrSpriteDiesWithoutACatch) {
    ProbeFish* fish = MakeFish(5, /*withSprite=*/false, /*withItem=*/false);
    eng::Ref<eng::GameObject> go = fish->gameObject();

    fish->dealDamage(3);  // a flash with nothing to colour
    engine.Step();
    // 5 - 3 - 3 = -1, so the second hit kills; without a FishItem this logs an error and leaves
    // both the store and the kill table empty.
    fish->dealDamage(3);
    engine.Step();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Carp died without a FishItem: nothing is caught"));
    EXPECT_TRUE(PlayerInventory::Instance->unscaledFish.empty());
    EXPECT_TRUE(Model<HandBookModel>()->FishKillCountDic().empty());
    Seconds(0.5f);
    EXPECT_FALSE(go);
}

TEST_F(FishHealthTest, APartPassesTheWholeHitToItsControllerWithTwoHitSounds) {
    engine.SuspendWakes();
    eng::GameObject* root = eng::GameObject::Create("Chain");
    auto* controller = root->AddComponent<ProbeController>();
    controller->MaxHealth = 20;
    controller->FishItem = eng::Resources::Load<FishItem>("items/fish/Carp");
    auto* head = eng::GameObject::Create("Head", root->transform())->AddComponent<ProbePart>();
    auto* tail = eng::GameObject::Create("Tail", root->transform())->AddComponent<ProbePart>();
    // The list has to be filled before waking resumes, since the links from the parts back to the
    // controller, asserted below, are in place after the first frame.
    controller->partHealths = {head, tail};
    engine.ResumeWakes();
    engine.Step();
    const eng::Ref<eng::GameObject> fish = root;
    ASSERT_EQ(head->fishHealthController.Get(), controller);
    ASSERT_EQ(tail->fishHealthController.Get(), controller);

    head->dealDamage(7);
    EXPECT_FLOAT_EQ(controller->health(), 13.0f);
    // The part keeps its own 5 health although the hit was 7; the damage is taken from the
    // controller alone, 20 - 7 = 13.
    EXPECT_FLOAT_EQ(head->health(), 5.0f);
    EXPECT_EQ(Count("hit"), 2);  // the part's, then the controller's cutting in

    tail->dealDamage(13);  // while the last "hit" still sounds
    EXPECT_EQ(Count("hit"), 3) << "the part's own hit waits for a sound still playing; the controller's cuts in";
    engine.Step();
    // 13 - 13 = 0 kills the whole fish, and it is caught once, not once for each part.
    EXPECT_EQ(PlayerInventory::Instance->unscaledFish.size(), 1u);
    Seconds(0.5f);
    EXPECT_FALSE(fish);
}

TEST_F(FishHealthTest, APartWithoutAControllerLosesTheHit) {
    auto* part = eng::GameObject::Create("Stray")->AddComponent<ProbePart>();
    engine.Step();
    part->dealDamage(3);
    engine.Step();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Stray is a fish part without a live FishHealthController"));
    // With no controller to take it the hit is dropped with a warning, and the part does not fall
    // back on its own health.
    EXPECT_FLOAT_EQ(part->health(), 5.0f);
}

}  // namespace
