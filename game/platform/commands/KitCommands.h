#pragma once
// The four native commands and the start-up hook that follows the platform. Every command logs
// its current value without an argument, sets it with one, and refuses more.
#include <functional>
#include <string>
#include <vector>

#include "game/platform/commands/ICmdExecutor.h"
#include "game/platform/settings/KitEnums.h"

namespace AdEvent {

class SetPlatform : public ICmdExecutor {
public:
    CmdResult Execute(const std::vector<std::string>& args) override;
    // A defined name spelled exactly, or a decimal number without sign or blanks that fits
    // in 32 bits (numbers without a name are taken as they are).
    static bool Parse(const std::string& text, Quillmere::GamePlatform& out);

    using Listener = std::function<void(Quillmere::GamePlatform)>;
    static int SubscribePlatformChanged(Listener listener);
    static void UnsubscribePlatformChanged(int token);
    static void RaisePlatformChanged(Quillmere::GamePlatform platform);
    static void ResetListeners();

private:
    static inline std::vector<std::pair<int, Listener>> OnPlatformChanged;
    static inline int nextToken = 1;
};

class Reward : public ICmdExecutor {
public:
    CmdResult Execute(const std::vector<std::string>& args) override;
};

class EyePanel : public ICmdExecutor {
public:
    CmdResult Execute(const std::vector<std::string>& args) override;
};

class SetOrientation : public ICmdExecutor {
public:
    CmdResult Execute(const std::vector<std::string>& args) override;
};

// The app platform follows the operating platform: Harmony for Harmony, Android otherwise.
class PlatformChangedEvent : public ICmdInit {
public:
    void Init() override;
};

// "true" or "false" in any letter case.
bool ParseBool(const std::string& text, bool& out);

}  // namespace AdEvent
