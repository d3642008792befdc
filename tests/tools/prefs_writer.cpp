// Counts "Money" up for ever and prints each value once its SetInt has returned, so that a
// test killing this process at a random moment knows what must have survived.
#include <climits>
#include <cstdio>

#include "engine/storage/PlayerPrefs.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: prefs_writer <database path>\n");
        return 2;
    }
    if (!eng::PlayerPrefs::Open(argv[1])) return 1;
    // Carries on from what an earlier, killed run left, so every value written is new.
    for (int i = eng::PlayerPrefs::GetInt("Money", 0) + 1; i < INT_MAX; ++i) {
        eng::PlayerPrefs::SetInt("Money", i);
        if (eng::PlayerPrefs::failedWrites() > 0) return 1;
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
    return 0;
}
