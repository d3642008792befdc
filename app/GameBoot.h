#pragma once
#include <string>

// Starts the game: storage, resources, the scene build list, then the player loop.
namespace GameBoot {

struct Settings {
    bool headless = true;
    int frames = -1;
    std::string dataDir;
    std::string screenshot;
    std::string kitSettings;  // the kit settings file; empty: kit.json in the data folder, when there
    int width = 540;
    int height = 960;
};

const char* Version();
int Run(const Settings& settings);

}  // namespace GameBoot
