// Materials: named properties that read back what was set, and copies that are independent.
#include <gtest/gtest.h>

#include "engine/render/Material.h"

using namespace eng;

TEST(Material, PropertiesReadBackAndCopiesAreIndependent) {
    Material wipe("CircleWipe");
    EXPECT_FALSE(wipe.HasProperty("_Progress"));
    EXPECT_EQ(wipe.GetFloat("_Progress"), 0.0f);  // never set reads 0
    EXPECT_EQ(wipe.GetVector("_CenterPoint"), Vec4{});

    wipe.SetFloat("_Progress", 0.25f);
    wipe.SetVector("_CenterPoint", Vec2{0.3f, 0.7f});
    wipe.SetVector("_Extra", Vec4{1, 2, 3, 4});
    EXPECT_TRUE(wipe.HasProperty("_Progress"));
    EXPECT_EQ(wipe.GetFloat("_Progress"), 0.25f);
    EXPECT_EQ(wipe.GetVector("_CenterPoint"), (Vec4{0.3f, 0.7f, 0, 0}));
    EXPECT_EQ(wipe.GetVector("_Extra"), (Vec4{1, 2, 3, 4}));
    EXPECT_EQ(wipe.GetVector("_Progress").x, 0.25f);
    EXPECT_FALSE(wipe.HasProperty("_progress"));  // names are exact

    Material mine = wipe;  // a per-instance copy
    mine.SetFloat("_Progress", 1.0f);
    EXPECT_EQ(wipe.GetFloat("_Progress"), 0.25f);
    EXPECT_EQ(mine.GetFloat("_Progress"), 1.0f);
    EXPECT_EQ(mine.effect, "CircleWipe");
}
