/*
 * Parses the command line, answers help and version requests itself, and otherwise copies the
 * options field by field into the game's settings and returns the run's result as the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameBoot.h"
#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = ParseOptions(args);
    // Tested before help and version, so "--help --bogus" reports the unknown option and exits
    // with 2.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "fishing-boat: %s\n%s", parsed.error.c_str(), UsageText().c_str());
        return 2;
    }
    const Options& o = parsed.options;
    if (o.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("fishing-boat %s\n", GameBoot::Version());
        return 0;
    }
    GameBoot::Settings settings;
    settings.headless = o.headless;
    settings.frames = o.frames;
    settings.dataDir = o.dataDir;
    settings.screenshot = o.screenshot;
    settings.kitSettings = o.kitSettings;
    settings.width = o.width;
    settings.height = o.height;
    return GameBoot::Run(settings);
}
