/*
 * Drives a fish along waypoints and edits the path it follows. MakeSwimmer creates a path and a
 * fish that points to it, and the engine's frames do the rest: the fish measures the distance to
 * targetPos, moves the index on when it is close enough and turns toward the target.
 * currentPathIndex and targetPos form a pair, so a test that sets one by hand sets the other too.
 * A speed of 0 holds the fish still where only the index or the turn matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/fishing/PathEditor.h"
#include "game/fishing/SnakeMovement.h"
#include "support/GameTest.h"

namespace {

class SnakeMovementTest : public GameTest {
protected:
    // The path member holds the newest path alone; an earlier one lives on in the engine after a
    // second call.
    SnakeMovement* MakeSwimmer(std::vector<eng::Vec2> waypoints, eng::Vec2 at, float speed = 5) {
        eng::GameObject* pathObject = eng::GameObject::Create("Path");
        path = pathObject->AddComponent<PathEditor>();
        path->waypoints = std::move(waypoints);
        eng::GameObject* fish = eng::GameObject::Create("Eel");
        fish->transform()->SetPosition(at);
        auto* movement = fish->AddComponent<SnakeMovement>();
        movement->path = path;
        movement->moveSpeed = speed;
        return movement;
    }

    eng::Engine engine;
    PathEditor* path = nullptr;
};

TEST_F(SnakeMovementTest, AdvancesWithinTheCheckDistanceAndWrapsFromTheLastWaypointAtOnce) {
    const std::vector<eng::Vec2> waypoints = {{0, 0}, {4, 0}, {4, 4}};
    struct Case {
        int index;
        eng::Vec2 fish;
        int expected;
    };
    // The rows that move on are 0.5, about 0.54 and 0.6 away from their waypoint and those that
    // stay are 2 away, so the check distance lies between 0.6 and 2.
    const Case cases[] = {
        {0, {0.5f, 0}, 1},
        {1, {3.5f, 0.2f}, 2},
        {2, {4, 3.4f}, 0},  // the last waypoint: back to the first
        {1, {2, 0}, 1},     // still 2 away
        {2, {4, 2.0f}, 2},
    };
    // The start far away at (-10, -10) keeps the first step from reaching waypoint 0, so that step
    // just sets the target.
    SnakeMovement* eel = MakeSwimmer(waypoints, {-10, -10}, 0);
    engine.Step();
    EXPECT_EQ(eel->currentPathIndex, 0);
    EXPECT_EQ(eel->targetPos, eng::Vec3(0, 0, 0));
    for (const Case& c : cases) {
        eel->currentPathIndex = c.index;
        eel->targetPos = eng::Vec3(waypoints[static_cast<size_t>(c.index)]);
        eel->transform()->SetPosition(c.fish);
        engine.Step();
        EXPECT_EQ(eel->currentPathIndex, c.expected) << "from " << c.index;
        EXPECT_EQ(eel->targetPos, eng::Vec3(waypoints[static_cast<size_t>(c.expected)])) << "from " << c.index;
        // The distance is measured before the index moves on, so it is compared with the waypoint
        // the fish was heading for and not with the new one.
        EXPECT_NEAR(eel->distance, eng::Vec2::Distance(c.fish, waypoints[static_cast<size_t>(c.index)]), 1e-5f);
    }
}

TEST_F(SnakeMovementTest, SwimsTheWaypointsInOrderAsAnEndlessLoop) {
    SnakeMovement* eel = MakeSwimmer({{0, 0}, {6, 0}, {6, 6}, {0, 6}}, {-1, -1});
    std::vector<int> reached;
    int last = 0;
    // The limit is 30 seconds at 60 frames a second, so a fish that gets stuck fails the
    // comparison and does not hang the test.
    for (int frame = 0; frame < 60 * 30 && reached.size() < 9; ++frame) {
        engine.Step();
        // Changes of the index are noted, not frames: nine of them are two full laps and one step
        // more.
        if (eel->currentPathIndex != last) reached.push_back(last = eel->currentPathIndex);
    }
    EXPECT_EQ(reached, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0, 1}));
}

// The one waypoint is also the last, so the index wraps from 0 to 0.
TEST_F(SnakeMovementTest, ASingleWaypointStaysTheTargetAndIsCircled) {
    SnakeMovement* eel = MakeSwimmer({{2, 1}}, {5, 1});
    const eng::Vec2 centre{2, 1};
    float swept = 0, farthest = 0;
    eng::Vec2 previous = eel->transform()->position().xy() - centre;
    for (int frame = 0; frame < 600; ++frame) {
        engine.Step();
        ASSERT_EQ(eel->currentPathIndex, 0);
        ASSERT_EQ(eel->targetPos, eng::Vec3(2, 1, 0));
        const eng::Vec2 offset = eel->transform()->position().xy() - centre;
        // Signed angles cancel when the fish turns back, so the sum passes 720 degrees only after
        // two net turns round the centre.
        swept += eng::Vec2::SignedAngle(previous, offset);
        previous = offset;
        // The first second is left out because the fish starts 3 away and needs time to settle
        // into its circle.
        if (frame > 60) farthest = std::max(farthest, offset.magnitude());
    }
    EXPECT_GT(std::fabs(swept), 720.0f);  // round and round, not back and forth
    EXPECT_LT(farthest, 4.0f);
}

// The turn is a fixed share of what is left each frame, however long the frame, and takes
// the shorter way round.
TEST_F(SnakeMovementTest, TurnsAFixedShareOfTheRemainingAnglePerFrameTheShortWayRound) {
    struct Case {
        float start;
        float targetAngle;  // direction of the waypoint from the fish
        float frame;
        float expected;
    };
    // The numbers match a normalised quaternion blend of one tenth, not a tenth of the angle. For
    // 90 degrees that is 2 * atan(0.1 * sin 45 / (0.9 + 0.1 * cos 45)) = 8.3326 where a plain
    // tenth would be 9; for 20 degrees it is 1.9926.
    const Case cases[] = {
        {0, 90, 1.0f / 60, 8.3326f},
        {0, 90, 1.0f / 15, 8.3326f},
        {350, 10, 1.0f / 60, 351.9926f},  // across 0, not the long way
        {10, 350, 1.0f / 60, 8.0074f},
        {45, 45, 1.0f / 60, 45},
    };
    for (const Case& c : cases) {
        const float a = c.targetAngle * eng::Mathf::Deg2Rad;
        // Ten units out, the waypoint is beyond the check distance, and at speed 0 its direction
        // stays the same, so the step shows the turn alone.
        SnakeMovement* eel = MakeSwimmer({{10 * std::cos(a), 10 * std::sin(a)}}, {0, 0}, 0);
        eel->transform()->SetEulerZ(c.start);
        engine.Step(c.frame);
        EXPECT_NEAR(eel->transform()->eulerZ(), c.expected, 2e-3f) << c.start << " -> " << c.targetAngle;
        eng::Destroy(eel->gameObject());
    }
}

TEST_F(SnakeMovementTest, WithoutAWaypointItSaysSoOnceAndStaysPut) {
    for (bool hasPath : {false, true}) {
        // The eel of the first pass is still alive in the second, so a count of 1 there also shows
        // that it does not speak again.
        eng::LogCapture log;
        SnakeMovement* eel = MakeSwimmer({}, {3, 4});
        if (!hasPath) eel->path = nullptr;
        for (int i = 0; i < 30; ++i) engine.Step();
        EXPECT_EQ(log.Count("SnakeMovement"), 1) << hasPath;
        EXPECT_EQ(eel->transform()->position(), eng::Vec3(3, 4, 0)) << hasPath;

        // A path that gains a waypoint later is swum from its first waypoint.
        if (hasPath) {
            path->AddWaypoint({3, 10});
            // Half a second at speed 5 covers at most 2.5 units; asking for 0.5 leaves time to
            // turn upward first.
            for (int i = 0; i < 30; ++i) engine.Step();
            EXPECT_EQ(eel->targetPos, eng::Vec3(3, 10, 0));
            EXPECT_GT(eel->transform()->position().y, 4.5f);
        }
    }
}

TEST(PathEditorTest, EditingOperationsKeepOrderAndIgnoreBadIndices) {
    eng::Engine engine;
    auto* path = eng::GameObject::Create("Path")->AddComponent<PathEditor>();
    EXPECT_FALSE(path->loopPath);
    EXPECT_EQ(path->pathColor, eng::Color::green());

    const eng::Vec2 a{1, 0}, b{2, 0}, c{3, 0}, d{4, 0};
    path->AddWaypoint(a);
    path->AddWaypoint(c);
    path->InsertWaypoint(1, b);  // before index 1
    path->InsertWaypoint(3, d);  // at the end
    EXPECT_EQ(path->waypoints, (std::vector<eng::Vec2>{a, b, c, d}));

    eng::LogCapture log;
    path->InsertWaypoint(-1, d);
    path->InsertWaypoint(5, d);
    EXPECT_EQ(log.Count("PathEditor"), 2);
    // 4 is the size of the list: a valid place to insert at, but not an element to remove.
    for (int bad : {-1, 4, 100}) path->RemoveWaypoint(bad);
    EXPECT_EQ(path->waypoints, (std::vector<eng::Vec2>{a, b, c, d}));

    path->RemoveWaypoint(0);
    // The indices have shifted by now: with b, c and d left, index 2 is d.
    path->RemoveWaypoint(2);
    EXPECT_EQ(path->waypoints, (std::vector<eng::Vec2>{b, c}));
    path->ClearPath();
    EXPECT_TRUE(path->waypoints.empty());
}

}  // namespace
