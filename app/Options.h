#pragma once
#include <optional>
#include <string>
#include <vector>

// Command-line options of the program.
struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    int frames = -1;  // -1: run until quit
    std::string dataDir;
    std::string screenshot;
    std::string kitSettings;
    int width = 540;
    int height = 960;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();
