#pragma once
#include <string>

// Starts the game: storage, resources, the scene build list, then the player loop.
namespace GameBoot {

struct Settings {
    bool headless = true;
    int frames = -1;
    std::string dataDir;
    std::string screenshot;
    int width = 540;
    int height = 960;
};

const char* Version();
int Run(const Settings& settings);

}  // namespace GameBoot
