#include <gtest/gtest.h>

#include "engine/core/Random.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    eng::Random::InitState(20270101);
    return RUN_ALL_TESTS();
}
