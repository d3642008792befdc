#pragma once
// The native command registry: the commands by their class names, built once on first use
// (the start-up hook runs then), and the line runner.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/platform/commands/ICmdExecutor.h"

namespace eng {
class LimitedWarnings;
}

namespace AdEvent {

class CmdManager {
public:
    static constexpr const char* Split = " ";
    // The argument list of a line without arguments.
    static inline const std::vector<std::string> Empty{};
    static constexpr size_t kLoggedLineLimit = 200;

    // The failures of one batch that are logged line by line; the rest are only counted.
    static constexpr int kLoggedBatchFailures = 5;

    // Runs one line; a failure is logged as an invalid token (while failures, when given,
    // still lets it be shown) and reported as false.
    static bool Execute(const std::string& line, eng::LimitedWarnings* failures = nullptr);
    // Runs every line of a batch; past the first few failures one line counts the rest.
    static void ExecuteBatch(const std::string& text);
    // The word and arguments of a line: the word runs up to the first blank; the rest is cut
    // at every blank, empty pieces kept.
    static void SplitLine(const std::string& line, std::string& word, std::vector<std::string>& args);
    // Lines of a batch: cut at every "\r" and "\n", empty lines dropped.
    static std::vector<std::string> SplitLines(const std::string& text);
    // A line as the log shows it: control characters escaped, cut after at most
    // kLoggedLineLimit bytes with its full size shown.
    static std::string ForLog(const std::string& line);

    static const std::map<std::string, std::unique_ptr<ICmdExecutor>>& Executors();
    // Forgets the registry and the start-up hook's subscription.
    static void Reset();

private:
    static inline std::map<std::string, std::unique_ptr<ICmdExecutor>> executors;
    static inline bool built = false;
};

}  // namespace AdEvent
