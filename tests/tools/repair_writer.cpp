// Opens the store at argv[1], which repairs it when it is damaged, and kills itself just before
// its Nth change to the store's files or rename (N = argv[2]; 0 never), so that a test can stop
// a repair at every step. With N past its last step it prints "done" and exits 0.
#include <cstdlib>

#include "engine/storage/PlayerPrefs.h"
#include "tests/tools/KillCountdown.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: repair_writer <database path> <step to die before>\n");
        return 2;
    }
    kill_countdown::Install(std::atoll(argv[2]), true);
    if (!eng::PlayerPrefs::Open(argv[1])) return 1;
    std::printf("done\n");
    return 0;
}
