// The scale generator's grid, and the scaling templates every fish and knife asset names.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/ScalingContent.h"
#include "game/content/ScalingScreenContent.h"
#include "game/core/Knife.h"
#include "game/scaling/BalanusScaleHealth.h"
#include "game/scaling/FishScaleGenerator.h"
#include "game/scaling/ParasiteScaleHealth.h"
#include "game/scaling/ScalingFixture.h"

namespace {

// Checks the scale generator's arithmetic on a bare template, then walks the game's own assets to
// see that each names a usable one. The first test pins the random draws, so positions, angle and
// size can be compared with exact numbers. The second registers the real templates, then goes from
// asset to prefab name to template object and inspects that object directly, without making a
// board or knife from it. Registration has to come before those lookups.
class ScalingContentTest : public ScalingTest {};

TEST_F(ScalingContentTest, GeneratorLaysAGridOfCellsOverItsArea) {
    eng::Resources::RegisterTemplate("TestScale", [](eng::GameObject*) {});
    eng::GameObject* host = eng::GameObject::Create("Scales");
    // Away from the origin, so a scale placed in world space instead of under its host would fail
    // the local position checks below.
    host->transform()->SetPosition({10, 20, 0});
    auto* generator = host->AddComponent<FishScaleGenerator>();
    generator->scalePrefab = eng::Resources::LoadTemplate("TestScale");
    generator->areaSize = {1.0f, 0.55f};  // 4 columns, 2 rows of 0.25: the rest of the area stays bare
    generator->scaleSize = {0.25f, 0.25f};
    generator->areaOffset = {0.5f, 0};
    generator->useRandomScale = true;
    FixFloatDraws(1);  // every jitter, turn and size at the top of its range

    generator->GenerateScales();
    ASSERT_EQ(generator->generatedScales.size(), 8u);
    ASSERT_EQ(host->transform()->childCount(), 8);
    const eng::Transform* corner = generator->generatedScales[0]->transform();
    // areaOffset + cell / 2 - area / 2, pushed by the jitter of 0.05 each way.
    EXPECT_NEAR(corner->localPosition().x, 0.5f + 0.125f - 0.5f + 0.05f, 1e-5f);
    // With the numbers in, x is 0.175 and y is -0.1. Rows start at the bottom edge, -0.275, and
    // two of them reach 0.225, so the bare 0.05 strip lies along the top.
    EXPECT_NEAR(corner->localPosition().y, 0.125f - 0.275f + 0.05f, 1e-5f);
    EXPECT_NEAR(corner->localRotation(), 5, 1e-4f);
    EXPECT_FLOAT_EQ(corner->localScale().x, 1.1f);
    // Row by row, column by column.
    const eng::Transform* last = generator->generatedScales[7]->transform();
    // Index 7 is row 1, column 3: three cells of 0.25 across and one up. Both scales carry the
    // same jitter, so it cancels in the difference.
    EXPECT_NEAR(last->localPosition().x - corner->localPosition().x, 0.75f, 1e-5f);
    EXPECT_NEAR(last->localPosition().y - corner->localPosition().y, 0.25f, 1e-5f);

    generator->GenerateScales();  // again: the old ones go first
    // Counted with no frame in between, so the old scales must leave the host within the call;
    // otherwise this would read 16.
    EXPECT_EQ(host->transform()->childCount(), 8);
    generator->ClearAllScales();
    EXPECT_EQ(host->transform()->childCount(), 0);
    EXPECT_TRUE(generator->generatedScales.empty());

    generator->areaSize = {1.0f, 0.2f};  // no whole row fits
    // 0.2 / 0.25 is 0.8, which rounds down to zero rows, so the four columns have nothing to hold.
    generator->GenerateScales();
    EXPECT_EQ(host->transform()->childCount(), 0);
}

TEST_F(ScalingContentTest, EveryFishAndKnifeAssetHasItsTemplate) {
    RegisterScalingTemplates();
    int parasites = 0, barnacles = 0;
    for (const char* kind : {"Crucian", "Carp", "Bass", "Salmon", "Tuna", "Grouper"}) {
        SCOPED_TRACE(kind);
        auto fish = Caught(kind);
        ASSERT_TRUE(fish);
        eng::GameObject* board = eng::Resources::LoadTemplate(fish->scalingPrefab);
        ASSERT_TRUE(board);
        auto* controller = board->GetComponent<ScaleContoller>();
        ASSERT_TRUE(controller);
        ASSERT_TRUE(board->GetComponent<eng::BoxCollider2D>());
        EXPECT_FALSE(board->GetComponent<eng::BoxCollider2D>()->isTrigger());
        ASSERT_TRUE(controller->scalesTransform());
        ASSERT_TRUE(controller->headObject() && controller->bodyObject() && controller->cutMarkerObject());
        EXPECT_FALSE(controller->cutMarkerObject()->activeSelf());
        // Head and body are the fish's one picture in two pieces meeting at the cut marker, so
        // the cut shows a head parting from its body.
        auto* head = controller->headObject()->GetComponent<eng::SpriteRenderer>();
        auto* body = controller->bodyObject()->GetComponent<eng::SpriteRenderer>();
        ASSERT_TRUE(head && body);
        EXPECT_EQ(head->sprite, body->sprite);
        const eng::Bounds h = head->bounds(), b = body->bounds();
        // The head lies to the right: its left edge is the body's right edge, and the marker
        // stands on that seam.
        EXPECT_NEAR(h.min().x, b.max().x, 1e-3f);
        EXPECT_NEAR(controller->cutMarkerObject()->transform()->position().x, b.max().x, 1e-3f);
        EXPECT_GT(b.size().x, 2 * h.size().x) << "the head is the front of the fish";
        EXPECT_NEAR(h.size().y, b.size().y, 1e-3f);
        EXPECT_GE(controller->scalesTransform()->childCount(), 8);
        for (ScaleHealth* scale : board->GetComponentsInChildren<ScaleHealth>(true)) {
            auto* collider = scale->GetComponent<eng::Collider2D>();
            ASSERT_TRUE(collider);
            EXPECT_TRUE(collider->isTrigger());
            EXPECT_EQ(scale->transform()->parent(), controller->scalesTransform());
            // Each cast adds 1 or 0. The counts run over all six kinds, so one kind may lack
            // either sort without failing.
            parasites += dynamic_cast<ParasiteScaleHealth*>(scale) != nullptr;
            barnacles += dynamic_cast<BalanusScaleHealth*>(scale) != nullptr;
        }
    }
    EXPECT_GT(parasites, 0);
    EXPECT_GT(barnacles, 0);

    for (const char* name : {"Knife1", "Knife2", "Knife3"}) {
        SCOPED_TRACE(name);
        auto knife = eng::Resources::Load<Knife>(std::string("items/knives/") + name);
        ASSERT_TRUE(knife);
        eng::GameObject* original = eng::Resources::LoadTemplate(knife->knife_prefab);
        ASSERT_TRUE(original);
        // The traits MakeKnife gives its hand-made knife: the tag, the movement component and a
        // trigger collider.
        EXPECT_TRUE(original->CompareTag("Knife"));
        EXPECT_TRUE(original->GetComponent<KnifeMovement>());
        ASSERT_TRUE(original->GetComponent<eng::Collider2D>());
        EXPECT_TRUE(original->GetComponent<eng::Collider2D>()->isTrigger());
    }
    EXPECT_TRUE(eng::Resources::LoadTemplate(ScalingScreenContent::kConfirmTemplate));
}

}  // namespace
