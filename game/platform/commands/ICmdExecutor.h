#pragma once
// A native command (run with its arguments) and a start-up hook (run once when the command
// registry is built).
#include <string>
#include <vector>

#include "game/platform/commands/CmdException.h"

namespace AdEvent {

class ICmdExecutor {
public:
    virtual ~ICmdExecutor() = default;
    virtual CmdResult Execute(const std::vector<std::string>& args) = 0;
};

class ICmdInit {
public:
    virtual ~ICmdInit() = default;
    virtual void Init() = 0;
};

}  // namespace AdEvent
