// The 2D confiner: the view stays inside the bounding box, or is centred on it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraConfiner2D.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"

using namespace eng;

TEST(ConfineViewTest, ClampsAtEachSideAndCentresAnAxisTheViewOverfills) {
    // The box is 20 x 10. A half view of (4, 2) leaves the centre x from -7 + 4 = -3 to 13 - 4 = 9
    // and y from -4 to 2. At half width 10 both x limits meet at 3; at 12 they would cross (5 and
    // 1), so that axis takes the box centre while the other is still clamped.
    const Bounds box = Bounds::FromMinMax({-7, -6}, {13, 4});  // centre (3, -1)
    struct Case {
        const char* what;
        Vec2 centre, halfView, expected;
    };
    const std::vector<Case> cases = {
        {"inside", {1, 1}, {4, 2}, {1, 1}},
        {"left", {-20, 0}, {4, 2}, {-3, 0}},
        {"right", {20, 0}, {4, 2}, {9, 0}},
        {"bottom", {0, -20}, {4, 2}, {0, -4}},
        {"top", {0, 20}, {4, 2}, {0, 2}},
        {"corner", {20, -20}, {4, 2}, {9, -4}},
        {"view exactly as wide", {-20, 0}, {10, 2}, {3, 0}},
        {"wider than the box", {8, 20}, {12, 2}, {3, 2}},
        {"taller than the box", {20, -3}, {4, 6}, {9, -1}},
        {"bigger both ways", {-50, 50}, {30, 30}, {3, -1}},
    };
    for (const Case& c : cases) {
        Vec2 got = ConfineView(c.centre, c.halfView, box);
        EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.what;
        EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.what;
    }
}

namespace {
class CameraConfinerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1000, 500);  // aspect 2: the view is 4 x size wide, 2 x size high
        GameObject* cam = GameObject::Create("Main Camera");
        camera = cam->AddComponent<Camera>();
        cam->AddComponent<CameraBrain>()->SetDefaultBlend(BlendStyle::Cut, 0);
        GameObject* rig = GameObject::Create("rig");
        vcam = rig->AddComponent<VirtualCamera>();
        vcam->orthographicSize = 2;
        // The confiner sits on the virtual camera's own object, not on the brain's.
        confiner = rig->AddComponent<CameraConfiner2D>();
        target = GameObject::Create("boat")->transform();
        vcam->follow = target;
    }

    static BoxCollider2D* MakeShape(const char* name, Vec2 centre, Vec2 size) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({centre.x, centre.y, 0});
        auto* box = go->AddComponent<BoxCollider2D>();
        // A trigger, so the bounds do not push bodies that touch them.
        box->SetIsTrigger(true);
        box->SetSize(size);
        return box;
    }

    // Runs one frame only, so each check also demands that a change made just before it shows at
    // once.
    Vec2 ShownAfterMovingTargetTo(Vec2 p) {
        target->SetPosition({p.x, p.y, 0});
        engine.Step();
        return camera->transform()->position().xy();
    }

    Engine engine;
    Camera* camera = nullptr;
    VirtualCamera* vcam = nullptr;
    CameraConfiner2D* confiner = nullptr;
    Transform* target = nullptr;
};
}  // namespace

TEST_F(CameraConfinerTest, NoShapeMeansNoConfinement) {
    EXPECT_EQ(ShownAfterMovingTargetTo({100, -100}), (Vec2{100, -100}));
}

TEST_F(CameraConfinerTest, KeepsTheViewInsideUsingTheScreenAspectAndTheLiveLensSize) {
    // The box reaches 10 and 5 from the origin; less the half view of 4 x 2 the centre may go to 6
    // and 3.
    confiner->SetBoundingShape(MakeShape("bounds", {0, 0}, {20, 10}));
    EXPECT_EQ(ShownAfterMovingTargetTo({50, 50}), (Vec2{6, 3})) << "half view 4 x 2";
    EXPECT_EQ(ShownAfterMovingTargetTo({-50, -50}), (Vec2{-6, -3}));
    vcam->orthographicSize = 3;
    EXPECT_EQ(ShownAfterMovingTargetTo({50, 50}), (Vec2{4, 2})) << "half view 6 x 3";
    // The half view is now 12 x 6, larger than the half box of 10 x 5, so both axes are centred.
    vcam->orthographicSize = 6;
    EXPECT_EQ(ShownAfterMovingTargetTo({50, 50}), (Vec2{0, 0})) << "the view overfills both ways";
}

TEST_F(CameraConfinerTest, ShapeReplacedMovedOrGoneAtRunTimeTakesEffectNextFrame) {
    confiner->SetBoundingShape(MakeShape("near sea", {0, 0}, {20, 10}));
    EXPECT_EQ(ShownAfterMovingTargetTo({50, 0}), (Vec2{6, 0}));

    // Spans x from 20 to 60, so the centre may run from 24 to 56: a target at 50 is shown as it
    // is, one at 0 is held at 24.
    BoxCollider2D* far = MakeShape("far sea", {40, 0}, {40, 10});
    confiner->SetBoundingShape(far);
    confiner->InvalidateCache();
    EXPECT_EQ(ShownAfterMovingTargetTo({50, 0}), (Vec2{50, 0}));
    EXPECT_EQ(ShownAfterMovingTargetTo({0, 0}), (Vec2{24, 0}));

    // The left edge moves to 10 and the limit to 14. InvalidateCache is not called here: a moved
    // shape has to be noticed without it.
    far->transform()->SetPosition({30, 0, 0});
    EXPECT_EQ(ShownAfterMovingTargetTo({0, 0}), (Vec2{14, 0})) << "moved shape";

    confiner->SetEnabled(false);
    EXPECT_EQ(ShownAfterMovingTargetTo({0, 0}), (Vec2{0, 0})) << "disabled confiner";
    // Enabled again before the shape dies, so the free view below is due to the missing shape and
    // not to a confiner that is off.
    confiner->SetEnabled(true);

    // The confiner still refers to the destroyed collider, and has to treat that like having no
    // shape.
    DestroyImmediate(far->gameObject());
    EXPECT_EQ(ShownAfterMovingTargetTo({-40, 0}), (Vec2{-40, 0})) << "shape destroyed";

    confiner->SetBoundingShape(MakeShape("again", {0, 0}, {20, 10}));
    EXPECT_EQ(ShownAfterMovingTargetTo({-40, 0}), (Vec2{-6, 0}));
    confiner->SetBoundingShape(nullptr);
    EXPECT_EQ(ShownAfterMovingTargetTo({-40, 0}), (Vec2{-40, 0})) << "shape removed";
}
