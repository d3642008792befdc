#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Random.h"

int main(int argc, char** argv) {
#ifdef FB_TEST_SDL_DUMMY_DRIVERS
    // Tests never open a real window or sound card; a value set by the caller still wins.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    eng::Random::InitState(20270101);
    return RUN_ALL_TESTS();
}
