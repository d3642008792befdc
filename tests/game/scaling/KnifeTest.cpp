// The knife in the scaling scene: which knife comes and how hard it cuts, how it follows the
// pointer (and stands still behind the done dialog), and the pointer-speed meter it reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/content/ScalingContent.h"
#include "game/core/Knife.h"
#include "game/core/PlayerStats.h"
#include "game/progression/ShopPanelModel.h"
#include "game/scaling/KnifeManager.h"
#include "game/scaling/ScalingFixture.h"

namespace {

class KnifeTest : public ScalingTest {
protected:
    void SetUp() override {
        ScalingTest::SetUp();
        RegisterScalingTemplates();
    }
    static std::shared_ptr<Knife> MakeKnifeAsset(const std::string& prefab, float damage, float increment, int speed) {
        auto knife = std::make_shared<Knife>();
        knife->DisplayName = "测试刀";
        knife->knife_prefab = prefab;
        knife->damage = damage;
        knife->upgradDamage = increment;
        knife->maxSpeed = speed;
        return knife;
    }
    KnifeManager* MakeKnifeManager(std::shared_ptr<Knife> defaultKnife) {
        eng::GameObject* go = eng::GameObject::Create("KnifeManager");
        go->transform()->SetPosition({1, 2, 3});
        auto* manager = go->AddComponent<KnifeManager>();
        manager->defaultKnife = std::move(defaultKnife);
        return manager;
    }
    static void PointerAt(eng::Vec2 pixels) { eng::Pointer::current().SetPosition(pixels); }
};

TEST_F(KnifeTest, EquippedKnifeCutsHarderWithEveryBoughtLevel) {
    BuildState();
    PlayerStats::Instance->currentKnife = MakeKnifeAsset("Knife2", 2, 0.5f, 40);
    Model<ShopPanelModel>()->currentKnifeUpgradeIndex = 3;
    ASSERT_EQ(Model<ShopPanelModel>()->GetKnifeLevel(), 3);
    MakeKnifeManager(MakeKnifeAsset("Knife1", 1, 0.2f, 30));
    engine.Step();

    KnifeMovement* knife = eng::FindObjectOfType<KnifeMovement>();
    ASSERT_TRUE(knife);
    EXPECT_FLOAT_EQ(knife->GetKnifeDamage(), 3.5f);
    EXPECT_EQ(knife->GetKnifeSpeed(), 40);
    EXPECT_EQ(knife->knife->DisplayName, "测试刀");
    EXPECT_TRUE(knife->CompareTag("Knife"));
    const eng::Vec3 at = knife->transform()->position();
    EXPECT_FLOAT_EQ(at.x, 1);
    EXPECT_FLOAT_EQ(at.y, 2);
    EXPECT_FLOAT_EQ(at.z, -8);
    EXPECT_TRUE(log.Contains("Knife set: 测试刀 with speed 40 and damage 2"));
    EXPECT_TRUE(log.Contains("Instantiated knife: 测试刀 with speed 40 and damage 2"));
}

TEST_F(KnifeTest, WithoutAnEquippedKnifeTheDefaultOneComesAndWithoutATemplateNone) {
    struct Case {
        const char* what;
        const char* prefab;  // of the default knife; null: no default knife at all
        bool knifeMade;
    };
    const Case cases[] = {
        {"default knife", "Knife1", true},
        {"template missing", "NoSuchKnife", false},
        {"no knife at all", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        KnifeManager* manager = MakeKnifeManager(c.prefab ? MakeKnifeAsset(c.prefab, 1, 0.2f, 30) : nullptr);
        engine.Step();
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "No knife found in player stats. Using default knife."));
        KnifeMovement* knife = eng::FindObjectOfType<KnifeMovement>();
        EXPECT_EQ(knife != nullptr, c.knifeMade);
        if (knife) {
            EXPECT_FLOAT_EQ(knife->GetKnifeDamage(), 1);
            eng::DestroyImmediate(knife->gameObject());
        } else {
            EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "template"));
        }
        eng::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(KnifeTest, KnifeFollowsThePointerExceptWhileADoneDialogIsOpen) {
    auto* cameraObject = eng::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    eng::Camera* camera = cameraObject->AddComponent<eng::Camera>();
    KnifeMovement* knife = MakeKnife({0, 0});
    const eng::Vec2 target{1.5f, -2};
    PointerAt(camera->WorldToScreenPoint(target));
    engine.Step();
    EXPECT_NEAR(knife->transform()->position().x, 1.5f, 1e-3f);
    EXPECT_NEAR(knife->transform()->position().y, -2, 1e-3f);
    EXPECT_FLOAT_EQ(knife->transform()->position().z, 0);

    // Two dialogs open: the knife waits until neither is left.
    eng::GameObject* first = eng::GameObject::Create("ConfirmUI(Clone)");
    eng::GameObject* second = eng::GameObject::Create("ConfirmUI(Clone)");
    PointerAt(camera->WorldToScreenPoint({-1, 1}));
    engine.Step();
    eng::Destroy(first);
    engine.Step();
    EXPECT_NEAR(knife->transform()->position().x, 1.5f, 1e-3f);
    eng::Destroy(second);
    engine.Step();
    engine.Step();
    EXPECT_NEAR(knife->transform()->position().x, -1, 1e-3f);
    EXPECT_NEAR(knife->transform()->position().y, 1, 1e-3f);
}

// The knife the manager makes is kept whole on the board and in view: its tip is never cut
// off at the frame's edge, nor does it slide off the board under the panels above and below.
TEST_F(KnifeTest, TheKnifeStaysWholeOnTheBoardInView) {
    BuildState();
    auto* cameraObject = eng::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    eng::Camera* camera = cameraObject->AddComponent<eng::Camera>();  // 10 high, 5.625 wide
    eng::GameObject* boardObject = eng::GameObject::Create("FishBoard");
    boardObject->transform()->SetLocalScale({8, 4, 1});  // wider than the view, lower than it
    auto* board = boardObject->AddComponent<eng::SpriteRenderer>();
    board->sprite = "white";
    KnifeManager* manager = MakeKnifeManager(MakeKnifeAsset("Knife1", 1, 0.2f, 800));
    manager->board = board;
    engine.Step();
    KnifeMovement* knife = eng::FindObjectOfType<KnifeMovement>();
    ASSERT_TRUE(knife);
    auto* drawn = knife->GetComponentInChildren<eng::SpriteRenderer>();
    ASSERT_TRUE(drawn);

    struct Case {
        eng::Vec2 pointer;  // fraction of the frame
        bool free;          // the knife lies where the pointer is
    };
    const Case cases[] = {{{0.4f, 0.5f}, true}, {{0.99f, 0.5f}, false}, {{0.5f, 0.98f}, false},
                          {{0.01f, 0.02f}, false}, {{0.99f, 0.99f}, false}};
    const eng::Vec2 frame{static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())};
    const float viewHalfWidth = 5.0f * camera->aspect();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pointer.x << "," << c.pointer.y);
        const eng::Vec2 pointer{c.pointer.x * frame.x, c.pointer.y * frame.y};
        PointerAt(pointer);
        engine.Step();
        const eng::Bounds box = drawn->bounds();
        EXPECT_GE(box.min().x, -viewHalfWidth - 1e-3f);
        EXPECT_LE(box.max().x, viewHalfWidth + 1e-3f);
        EXPECT_GE(box.min().y, -2 - 1e-3f);
        EXPECT_LE(box.max().y, 2 + 1e-3f);
        const eng::Vec2 world = camera->ScreenToWorldPoint(pointer);
        const eng::Vec3 at = knife->transform()->position();
        EXPECT_EQ(std::fabs(at.x - world.x) < 1e-3f && std::fabs(at.y - world.y) < 1e-3f, c.free);
    }
}

TEST_F(KnifeTest, MeterHoldsAPeakForAFifthOfASecondThenReportsTheCurrentSpeed) {
    PointerAt({100, 100});
    auto* meter = eng::GameObject::Create("MouseSpeed")->AddComponent<MouseSpeed>();
    engine.Step();  // first frame: the pointer's place is taken, nothing moved
    EXPECT_FLOAT_EQ(meter->GetMouseSpeed(), 0);

    PointerAt({115, 100});  // 15 px in 1/60 s: 900 px/s
    engine.Step();
    EXPECT_NEAR(meter->GetMouseSpeed(), 900, 0.5f);
    EXPECT_TRUE(meter->IsMovingLeftToRight());

    // The pointer stops: the peak is held for 0.2 s (12 frames, give or take the rounding of
    // the frame time), then the meter drops to the speed now.
    for (int frame = 1; frame < 12; ++frame) {
        engine.Step();
        EXPECT_NEAR(meter->GetMouseSpeed(), 900, 0.5f) << "frame " << frame;
    }
    engine.Step();
    engine.Step();
    EXPECT_FLOAT_EQ(meter->GetMouseSpeed(), 0);

    PointerAt({110, 100});
    engine.Step();
    EXPECT_FALSE(meter->IsMovingLeftToRight());
    EXPECT_NEAR(meter->GetMouseSpeed(), 300, 0.5f);

    // A higher peak halfway through a hold is held its own full 0.2 s.
    for (int frame = 0; frame < 6; ++frame) engine.Step();
    PointerAt({120, 100});  // 600 px/s
    engine.Step();
    for (int frame = 1; frame < 12; ++frame) {
        engine.Step();
        EXPECT_NEAR(meter->GetMouseSpeed(), 600, 0.5f) << "frame " << frame;
    }
}

// The same stroke along the board fish, in a small and a big window: one that takes a second
// is safe with every knife, a flick in a quarter of a second is fast with every knife.
TEST_F(KnifeTest, ACarefulStrokeIsSafeAndAFlickIsFastWithEveryKnifeInAnyWindow) {
    struct Case {
        int width, height;
        float seconds;  // to cross the fish, 85 % of the frame's width
        bool fast;
    };
    const Case cases[] = {
        {360, 640, 1.0f, false}, {1080, 1920, 1.0f, false}, {360, 640, 0.25f, true}, {1080, 1920, 0.25f, true}};
    int slowest = 1 << 30, fastest = 0;
    for (const char* name : {"items/knives/Knife1", "items/knives/Knife2", "items/knives/Knife3"}) {
        auto knife = eng::Resources::Load<Knife>(name);
        ASSERT_TRUE(knife) << name;
        slowest = std::min(slowest, knife->maxSpeed);
        fastest = std::max(fastest, knife->maxSpeed);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << ", " << c.seconds << " s");
        eng::Screen::SetSize(c.width, c.height);
        const float across = 0.85f * static_cast<float>(c.width);
        const int frames = static_cast<int>(c.seconds * 60);
        PointerAt({0.1f * static_cast<float>(c.width), 0.5f * static_cast<float>(c.height)});
        auto* meter = eng::GameObject::Create("MouseSpeed")->AddComponent<MouseSpeed>();
        engine.Step();
        // A hand is not even: every other frame moves half as far again as the one before.
        float peak = 0;
        eng::Vec2 at = eng::Pointer::current().position();
        for (int i = 0; i < frames; ++i) {
            at.x += across / static_cast<float>(frames) * (i % 2 ? 1.2f : 0.8f);
            PointerAt(at);
            engine.Step();
            peak = std::max(peak, meter->GetMouseSpeed());
        }
        if (c.fast)
            EXPECT_GT(peak, static_cast<float>(fastest));
        else
            EXPECT_LT(peak, static_cast<float>(slowest));
        eng::DestroyImmediate(meter->gameObject());
    }
}

TEST_F(KnifeTest, MeterSkipsAFrameWithoutTime) {
    PointerAt({0, 0});
    auto* meter = eng::GameObject::Create("MouseSpeed")->AddComponent<MouseSpeed>();
    engine.Step();
    PointerAt({30, 0});
    engine.Step(0.0f);  // a paused frame: no speed out of a division by zero
    EXPECT_TRUE(std::isfinite(meter->GetMouseSpeed()));
    EXPECT_FLOAT_EQ(meter->GetMouseSpeed(), 0);
    engine.Step();  // the pointer has not moved since
    EXPECT_FLOAT_EQ(meter->GetMouseSpeed(), 0);
}

}  // namespace
