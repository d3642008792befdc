/*
 * Cuts incoming text into lines, looks up each line's first word in a registry of commands and
 * runs the command found. ExecuteBatch feeds Execute, which gets the word and arguments from
 * SplitLine and the command from Executors. The registry is static and filled at the first lookup,
 * so a line run after Reset builds it anew.
 */
#include "game/platform/commands/CmdManager.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "game/platform/commands/KitCommands.h"

namespace AdEvent {

namespace {
template <class T>
void Add(std::map<std::string, std::unique_ptr<ICmdExecutor>>& map, const char* name) {
    if (map.count(name)) {
        eng::Log::Error("Command {} is registered twice; the second is skipped", name);
        return;
    }
    map.emplace(name, std::make_unique<T>());
}
}  // namespace

const std::map<std::string, std::unique_ptr<ICmdExecutor>>& CmdManager::Executors() {
    if (built) return executors;
    // Set before the filling, so a hook that asked for the registry from Init would get the
    // unfinished map instead of starting a second build.
    built = true;
    eng::Log::Info("Init CmdManager");
    PlatformChangedEvent().Init();
    Add<SetPlatform>(executors, "SetPlatform");
    Add<Reward>(executors, "Reward");
    Add<EyePanel>(executors, "EyePanel");
    Add<SetOrientation>(executors, "SetOrientation");
    return executors;
}

void CmdManager::Reset() {
    executors.clear();
    built = false;
    // The next build runs the start-up hook again; its old listener, if left here, would then run
    // beside the new one at each change.
    SetPlatform::ResetListeners();
}

void CmdManager::SplitLine(const std::string& line, std::string& word, std::vector<std::string>& args) {
    args.clear();
    const size_t blank = line.find(' ');
    if (blank == std::string::npos) {
        word = line;
        return;
    }
    word = line.substr(0, blank);
    // Two blanks in a row give an empty argument: "Reward  true" becomes "" and "true", which the
    // command refuses as too many. "Reward " gives one empty argument, not none.
    size_t from = blank + 1;
    for (;;) {
        const size_t next = line.find(' ', from);
        if (next == std::string::npos) {
            args.push_back(line.substr(from));
            return;
        }
        args.push_back(line.substr(from, next - from));
        from = next + 1;
    }
}

std::vector<std::string> CmdManager::SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string current;
    for (char c : text) {
        if (c == '\r' || c == '\n') {
            // In "A\r\nB" the "\n" finds current empty, so the pair makes one break.
            if (!current.empty()) lines.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) lines.push_back(current);
    return lines;
}

std::string CmdManager::ForLog(const std::string& line) { return eng::SafeLogText(line, kLoggedLineLimit); }

bool CmdManager::Execute(const std::string& line, eng::LimitedWarnings* failures) {
    std::string word;
    std::vector<std::string> args;
    SplitLine(line, word, args);
    const auto& map = Executors();
    auto it = map.find(word);
    CmdResult failure;
    if (it == map.end()) failure = CmdException("no command is named \"" + ForLog(word) + "\"");
    else failure = it->second->Execute(line.find(' ') == std::string::npos ? Empty : args);
    if (!failure) return true;
    if (failures && !failures->Next()) return false;
    eng::Log::Error("Invalid token : {0}\n {1}", ForLog(line), "AdEvent.CmdException: " + ForLog(failure->Message()));
    return false;
}

void CmdManager::ExecuteBatch(const std::string& text) {
    eng::LimitedWarnings failures{kLoggedBatchFailures};
    // A failed line does not stop the ones after it; of seven bad lines five are logged and the
    // closing line counts 2.
    for (const std::string& line : SplitLines(text)) Execute(line, &failures);
    if (failures.unshown() > 0)
        eng::Log::Error("{} more invalid command lines of the batch are not shown", failures.unshown());
}

}  // namespace AdEvent
