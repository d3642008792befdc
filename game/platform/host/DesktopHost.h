#pragma once
// The host the program has on a computer, where no phone application is around it. It logs
// every call. In Grant mode a rewarded video is answered at the start of the next frame with
// the reward message to the kit root; Decline never answers; Fail answers every call with an
// error. The app type query answers "0", the language query 0 (unspecified) and the
// quit-permission query 0 (permitted); the quit call ends the program; every other call
// returns normally. After the first frame it sends its launch command batch, when it has
// one, to the kit's command channel.
#include <string>
#include <vector>

#include "engine/platform/HostBridge.h"
#include "game/platform/host/HostMode.h"

namespace Quillmere {

class DesktopHost : public eng::HostBridge {
public:
    using Mode = DesktopHostMode;

    explicit DesktopHost(Mode mode = Mode::Grant, std::string launchBatch = "")
        : mode_(mode), launchBatch_(std::move(launchBatch)) {}

    eng::HostResult Call(const std::string& method, const std::vector<std::string>& args, eng::HostReturn kind) override;
    void OnFrameEnd() override;

    Mode mode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }
    int calls() const { return calls_; }

    // "grant", "decline", "fail"; false for anything else.
    static bool ParseMode(const std::string& text, Mode& out) { return ParseDesktopHostMode(text, out); }

private:
    Mode mode_;
    std::string launchBatch_;
    bool launched_ = false;
    int calls_ = 0;
};

}  // namespace Quillmere
