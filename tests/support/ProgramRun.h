#pragma once
// Runs the real program with arguments and collects what it printed and how it ended.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

// prefix goes before the program (an env command, say).
inline ProgramRun RunProgram(const std::string& args, const std::string& prefix = "") {
    ProgramRun r;
    const std::string program = std::string(FB_TEST_BINARY_DIR) + "/fishing-boat";
    FILE* p = popen((prefix + program + " " + args + " 2>&1").c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.output.append(buf.data(), n);
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}
