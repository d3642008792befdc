// The knife against scales, parasites and barnacles: when a contact counts, what a fast
// stroke does to a plain scale, and how each kind ends.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/core/AudioManager.h"
#include "game/scaling/BalanusScaleHealth.h"
#include "game/scaling/ParasiteScaleHealth.h"
#include "game/scaling/ScaleHealth.h"
#include "game/scaling/ScalingFixture.h"

namespace {

class ScaleHealthTest : public ScalingTest {
protected:
    // A controller holding a fish (no board template) and a knife well away from the scales;
    // then the first frame, so scales made before it start at t = 0.5 s.
    void SetUpBoard(int scaleValue, int durability, float knifeDamage = 1, int maxSpeed = 30) {
        MakeAudioManager();
        manager = MakeManager();
        manager->Fish(PlainFish(scaleValue, durability));
        knife = MakeKnife({-5, 0}, knifeDamage, maxSpeed);
    }
    void FirstFrame() { engine.Step(0.5f); }
    // Past the settling time, with the knife still away from everything.
    void Settle() { engine.Step(1.25f); }

    // The knife put just left of the scale at (0, 0), touching it, and the contact delivered.
    void Scrape(ScaleHealth* scale, float knifeX = -0.25f) {
        knife->transform()->SetPosition({knifeX, 0, 0});
        if (AudioManager::Instance()) AudioManager::Instance()->Sound2->Stop();
        scale->OnTriggerEnter2D(knife->GetComponent<eng::Collider2D>());
    }

    eng::Ref<ScalingSceneManager> manager;
    eng::Ref<KnifeMovement> knife;
};

TEST_F(ScaleHealthTest, ContactCountsOnlyOnceTheScaleHasSettled) {
    // Game time runs on from case to case, so both moments are taken on the one scale: a
    // contact 1.19 s after its first frame is ignored, the next one at 1.2 s scrapes.
    SetUpBoard(1, 1);
    ScaleHealth* scale = MakeScale<ScaleHealth>({0, 0});
    FirstFrame();
    ASSERT_FLOAT_EQ(scale->startTime, 0.5f);

    engine.Step(1.19f);
    Scrape(scale);
    EXPECT_FALSE(scale->IsSucess());
    EXPECT_FLOAT_EQ(scale->durability, 1);
    EXPECT_EQ(CountPlayed("scales"), 0);

    knife->transform()->SetPosition({-5, 0, 0});
    engine.Step(0.01f);
    Scrape(scale);
    EXPECT_TRUE(scale->IsSucess());
    EXPECT_FALSE(scale->gameObject()->activeSelf());
    EXPECT_EQ(singleScales, 1);
}

TEST_F(ScaleHealthTest, OnlyTheKnifeFromTheLeftOrLevelScrapes) {
    struct Case {
        const char* what;
        float knifeX;
        bool tagged;
        bool counts;
    };
    const Case cases[] = {
        {"from the left", -0.25f, true, true},
        {"level with the scale", 0.0f, true, true},
        {"from the right", 0.25f, true, false},
        {"not tagged as a knife", -0.25f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUpBoard(1, 1);
        ScaleHealth* scale = MakeScale<ScaleHealth>({0, 0});
        if (!c.tagged) knife->gameObject()->SetTag("Untagged");
        FirstFrame();
        Settle();
        Scrape(scale, c.knifeX);
        EXPECT_EQ(scale->IsSucess(), c.counts);
        EXPECT_EQ(CountPlayed("scales"), c.counts ? 1 : 0);
        eng::DestroyImmediate(scale->gameObject());
        eng::DestroyImmediate(knife->gameObject());
        eng::DestroyImmediate(manager->gameObject());
        eng::Audio::ClearPlayed();
    }
}

TEST_F(ScaleHealthTest, FastStrokeBreaksAPlainScaleAtTheDrawnChance) {
    struct Case {
        const char* what;
        float pointerSpeed;  // below 0: no meter in the scene
        float draw;          // the break draw in [0, 1]
        bool breaks;
    };
    const Case cases[] = {
        {"without a meter the knife has no speed", -1, 0.0f, false},  // first: no meter left over
        {"at the limit no draw is made", 30, 0.0f, false},
        {"above the limit, draw at the chance", 31, 0.08f, true},
        {"above the limit, draw just over the chance", 31, 0.0801f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUpBoard(4, 2, 1, 30);
        ScaleHealth* scale = MakeScale<ScaleHealth>({0, 0});
        scale->GetComponent<eng::SpriteRenderer>()->color = {0.5f, 0.6f, 0.7f, 0.5f};
        FirstFrame();
        if (c.pointerSpeed >= 0) knife->mouseSpeedScript = MakeMeter(c.pointerSpeed);
        Settle();
        eng::Random::SetFloatOverride([&c](float, float) { return c.draw; });
        const int eventsBefore = singleScales;
        Scrape(scale);

        EXPECT_EQ(scale->IsBroken(), c.breaks);
        EXPECT_EQ(singleScales - eventsBefore, c.breaks ? 1 : 0);
        if (c.breaks) {
            // Red, alpha kept; a broken scale is not scraped.
            EXPECT_EQ(scale->GetComponent<eng::SpriteRenderer>()->color, (eng::Color{1, 0, 0, 0.5f}));
            EXPECT_FLOAT_EQ(scale->durability, 2);
            EXPECT_EQ(CountPlayed("scales"), 0);
        } else {
            // A fast stroke that does not break still scrapes.
            EXPECT_FLOAT_EQ(scale->durability, 1);
            EXPECT_EQ(CountPlayed("scales"), 1);
        }
        EXPECT_EQ(manager->GetTotalValue(), 0);
        eng::Random::SetFloatOverride(nullptr);
        eng::DestroyImmediate(scale->gameObject());
        eng::DestroyImmediate(knife->gameObject());
        eng::DestroyImmediate(manager->gameObject());
        eng::Audio::ClearPlayed();
    }
}

TEST_F(ScaleHealthTest, BrokenScaleIgnoresTheKnifeForGood) {
    SetUpBoard(4, 1);
    ScaleHealth* scale = MakeScale<ScaleHealth>({0, 0});
    FirstFrame();
    knife->mouseSpeedScript = MakeMeter(100);
    Settle();
    FixFloatDraws(0);
    Scrape(scale);
    ASSERT_TRUE(scale->GetIsBroken());
    ASSERT_EQ(singleScales, 1);

    knife->mouseSpeedScript->mouseSpeed = 0;
    Scrape(scale);
    Scrape(scale);
    EXPECT_EQ(singleScales, 1);
    EXPECT_EQ(CountPlayed("scales"), 0);
    EXPECT_FLOAT_EQ(scale->durability, 1);
    EXPECT_FALSE(scale->IsSucess());
    EXPECT_TRUE(scale->gameObject()->activeSelf());  // broken scales stay on the fish
    EXPECT_EQ(manager->GetTotalValue(), 0);
}

TEST_F(ScaleHealthTest, ScaleComesOffWhenItsDurabilityIsUsedUp) {
    SetUpBoard(7, 3, 1.5f);
    ScaleHealth* scale = MakeScale<ScaleHealth>({0, 0});
    scale->breakEffect = eng::GameObject::Create("Sparks");
    FirstFrame();
    Settle();
    EXPECT_FLOAT_EQ(scale->durability, 3);

    Scrape(scale);
    EXPECT_FLOAT_EQ(scale->durability, 1.5f);
    EXPECT_TRUE(scale->gameObject()->activeSelf());
    EXPECT_EQ(singleScales, 0);

    Scrape(scale);  // exactly 0 is enough
    EXPECT_TRUE(scale->IsSucess());
    EXPECT_FALSE(scale->gameObject()->activeSelf());
    EXPECT_EQ(singleScales, 1);
    EXPECT_EQ(manager->GetTotalValue(), 7);
    EXPECT_EQ(CountPlayed("scales"), 2);

    scale->Despawn();  // a second ending is never reported
    EXPECT_EQ(singleScales, 1);
    EXPECT_EQ(manager->GetTotalValue(), 7);

    // The break effect shows where the scale came off, for a second.
    const eng::Ref<eng::GameObject> sparks = eng::GameObject::Find("Sparks(Clone)");
    ASSERT_TRUE(sparks);
    EXPECT_EQ(sparks->transform()->position(), scale->transform()->position());
    engine.Step(0.9f);
    EXPECT_TRUE(sparks);
    engine.Step(0.2f);
    EXPECT_FALSE(sparks);
}

TEST_F(ScaleHealthTest, ParasitesAndBarnaclesFlashAndNeverBreak) {
    struct Case {
        const char* sound;
        bool parasite;
    };
    for (const Case c : {Case{"刮寄生虫", true}, Case{"刮藤壶", false}}) {
        SCOPED_TRACE(c.sound);
        SetUpBoard(5, 2, 1, 30);
        ScaleHealth* pest = c.parasite ? static_cast<ScaleHealth*>(MakeScale<ParasiteScaleHealth>({0, 0}))
                                       : MakeScale<BalanusScaleHealth>({0, 0});
        eng::GameObject* extra = eng::GameObject::Create("ParasiteRoot");
        if (c.parasite) static_cast<ParasiteScaleHealth*>(pest)->root = extra;
        FirstFrame();
        knife->mouseSpeedScript = MakeMeter(1000);  // far too fast for a plain scale
        Settle();
        FixFloatDraws(0);
        auto* sprite = pest->GetComponent<eng::SpriteRenderer>();

        Scrape(pest);
        EXPECT_FALSE(pest->IsBroken());
        EXPECT_FLOAT_EQ(pest->durability, 1);
        EXPECT_EQ(CountPlayed(c.sound), 1);
        EXPECT_EQ(sprite->color, eng::Color::red());
        engine.Step(0.1f);
        EXPECT_EQ(sprite->color, eng::Color::red());
        engine.Step(0.1f);
        EXPECT_EQ(sprite->color, eng::Color::white());

        Scrape(pest);
        EXPECT_TRUE(pest->IsSucess());
        EXPECT_FALSE(pest->gameObject()->activeSelf());
        EXPECT_EQ(extra->activeSelf(), !c.parasite);  // the parasite takes its root along
        EXPECT_EQ(singleScales, 1);
        EXPECT_EQ(manager->GetTotalValue(), 5);

        eng::Random::SetFloatOverride(nullptr);
        eng::DestroyImmediate(pest->gameObject());
        eng::DestroyImmediate(extra);
        eng::DestroyImmediate(knife->gameObject());
        eng::DestroyImmediate(manager->gameObject());
        eng::Audio::ClearPlayed();
        singleScales = 0;
    }
}

TEST_F(ScaleHealthTest, ScrapingNeverCutsOffAPlayingEffect) {
    struct Case {
        const char* sound;
        int kind;  // 0 plain scale, 1 parasite, 2 barnacle
    };
    for (const Case c : {Case{"scales", 0}, Case{"刮寄生虫", 1}, Case{"刮藤壶", 2}}) {
        SCOPED_TRACE(c.sound);
        SetUpBoard(1, 2);
        ScaleHealth* scale = c.kind == 1   ? static_cast<ScaleHealth*>(MakeScale<ParasiteScaleHealth>({0, 0}))
                             : c.kind == 2 ? MakeScale<BalanusScaleHealth>({0, 0})
                                           : MakeScale<ScaleHealth>({0, 0});
        FirstFrame();
        Settle();
        AudioManager::Instance()->PlayEffect("wave", true, false);
        eng::Audio::ClearPlayed();
        knife->transform()->SetPosition({-0.25f, 0, 0});
        scale->OnTriggerEnter2D(knife->GetComponent<eng::Collider2D>());
        EXPECT_FLOAT_EQ(scale->durability, 1) << "the contact counted";
        EXPECT_EQ(CountPlayed(c.sound), 0);
        eng::DestroyImmediate(scale->gameObject());
        eng::DestroyImmediate(knife->gameObject());
        eng::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(ScaleHealthTest, RemovalWithoutControllerIsStillReported) {
    knife = MakeKnife({-5, 0});
    ScaleHealth* scale = MakeScale<ScaleHealth>({0, 0});
    FirstFrame();
    Settle();
    Scrape(scale);
    EXPECT_TRUE(scale->IsSucess());
    EXPECT_EQ(singleScales, 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning,
                             "ScalingSceneManager is not available. Unable to increment the fish's total value."));
}

TEST_F(ScaleHealthTest, ParasiteHidesTwoToFourSecondsAfterWaking) {
    // Over several seeds every whole wait of 2, 3 and 4 s turns up, and nothing else does.
    std::set<int> waits;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        eng::Random::InitState(seed);
        ParasiteScaleHealth* parasite = MakeScale<ParasiteScaleHealth>({0, 0});
        auto* collider = parasite->GetComponent<eng::Collider2D>();
        const float woke = eng::Time::time();
        EXPECT_TRUE(collider->enabled());
        float hiddenAt = -1;
        for (int frame = 0; frame < 60 * 6 && hiddenAt < 0; ++frame) {
            engine.Step();
            if (!collider->enabled()) hiddenAt = eng::Time::time();
            if (frame == 71) {
                EXPECT_NEAR(parasite->transform()->localScale().x, 1.2f, 0.02f) << "the pulse's peak";
            }
        }
        ASSERT_GT(hiddenAt, 0) << "seed " << seed;
        // The shrink takes 0.6 s before the collider goes off.
        const float wait = hiddenAt - woke - 0.6f;
        const int whole = static_cast<int>(std::lround(wait));
        EXPECT_NEAR(wait, static_cast<float>(whole), 0.05f) << "seed " << seed;
        waits.insert(whole);
        EXPECT_NEAR(parasite->transform()->localScale().x, 0, 1e-6f);
        // Hidden as long again at most, it grows back and can be reached once more.
        bool shown = false;
        for (int frame = 0; frame < 60 * 5 && !shown; ++frame) {
            engine.Step();
            shown = collider->enabled();
        }
        EXPECT_TRUE(shown) << "seed " << seed;
        eng::DestroyImmediate(parasite->gameObject());
    }
    EXPECT_EQ(waits, (std::set<int>{2, 3, 4}));
}

}  // namespace
