#pragma once
// The kit's settings for a run: one JSON object read at start (kit.json in the data folder, or
// the file given with --kit-settings). Every key is optional; docs/kit-settings.md lists them.
// A bad file never stops the program: an unknown key is warned about, a value of the wrong
// type (or out of range) is an error naming the key, and that setting keeps its default.
#include <string>
#include <string_view>
#include <vector>

#include "game/platform/host/HostMode.h"
#include "game/platform/settings/KitEnums.h"

struct KitSettings {
    bool compliance = false;  // the compliance switch; off on the desktop
    bool testMode = false;
    bool clearDataRuntime = false;
    float splashSeconds = 6.0f;
    Quillmere::GamePlatform platform = Quillmere::GamePlatform::Hw;  // announced at the first frame
    // The advertisement component's switches.
    bool whitePackage = true;
    Quillmere::AppPlatform appPlatform = Quillmere::AppPlatform::Android;
    Quillmere::GamePlatform gamePlatform = Quillmere::GamePlatform::Hw;
    bool simulatedRewards = false;
    bool rewardIconEnable = true;
    Quillmere::DesktopHostMode hostMode = Quillmere::DesktopHostMode::Grant;
    std::string launchCommands;  // sent to the command channel after the first frame
    // The real-name services. Deployment data: never in the repository, never logged.
    std::string identityServiceUrl;    // the identity-card verification endpoint (https)
    std::string identityAppCode;       // 32 lower-case hexadecimal characters
    std::string complianceServiceUrl;  // scheme and host of the compliance service (https)
    std::string gameId = "5";
    std::string testUserName;          // submitted instead of the entries in test mode
    std::string testIdentityNumber;
    std::string caFile;                // certificates to trust; empty: the system's store

    // Reads a settings text; problems (each also logged) are appended to problems.
    static KitSettings Parse(std::string_view text, std::vector<std::string>* problems = nullptr);
    // Reads path; a missing file gives the defaults (a warning when required, that is, when the
    // path was given on the command line).
    static KitSettings Load(const std::string& path, bool required);

    // The settings the start scene is built with.
    static const KitSettings& Current();
    static void SetCurrent(const KitSettings& settings);
    static void ResetCurrent();
};
