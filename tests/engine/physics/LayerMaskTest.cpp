/*
 * Checks how layer names, layer numbers and bit masks map onto each other, and that a game can
 * name a spare layer while built-in names and numbers past 31 are refused with a warning.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"

using namespace eng;

TEST(LayerMaskTest, BuiltInNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(1), "TransparentFX");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::GetMask("Default", "Water"), 0b10001);
    EXPECT_TRUE(LayerMask(LayerMask::GetMask("UI")).Contains(5));
    // -1 sets all 32 bits, so 31 is contained and 32 is rejected as out of range.
    EXPECT_FALSE(LayerMask(-1).Contains(32));
    EXPECT_TRUE(LayerMask(-1).Contains(31));
}

TEST(LayerMaskTest, GameNamesItsOwnLayersButNotTheBuiltInOnes) {
    LogCapture capture;
    LayerMask::SetLayerName(30, "TestObstacle");
    EXPECT_EQ(LayerMask::NameToLayer("TestObstacle"), 30);
    EXPECT_EQ(LayerMask::GetMask(std::string("TestObstacle"), "Missing"), 1 << 30);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"Missing\""));
    LayerMask::SetLayerName(4, "Sea");
    LayerMask::SetLayerName(40, "Far");
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    // The unknown name in GetMask, the built-in layer 4 and the out-of-range 40 each log one
    // message.
    EXPECT_EQ(capture.Count("Layer "), 3);
    LayerMask::SetLayerName(30, "");
}
