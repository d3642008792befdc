#pragma once
// The host the program has on a computer, where no phone application is around it. It logs
// every call. In Grant mode a rewarded video ("ShowRewardedVideoAd") is answered at the start
// of the next frame with OnRewardedVideoAdSuccess(id) to the kit root; Decline never answers;
// Fail answers every call with an error. "GetAppType" answers "0", "GetAppLanguage" 0 and the
// quit-permission query 0 (permitted); "Quit" ends the program; every other call returns
// normally. After the first frame it sends its launch command batch, when it has one, to the
// kit's command object.
#include <string>

#include "engine/platform/HostBridge.h"

namespace eng {

class DesktopHost : public HostBridge {
public:
    enum class Mode { Grant, Decline, Fail };

    static constexpr const char* kRootObject = "Game Framework";
    static constexpr const char* kCommandObject = "AutoAdSettings";
    static constexpr const char* kQuitPermission = "IsQuitPermitted";

    explicit DesktopHost(Mode mode = Mode::Grant, std::string launchBatch = "")
        : mode_(mode), launchBatch_(std::move(launchBatch)) {}

    HostResult Call(const std::string& method, const std::vector<std::string>& args, HostReturn kind) override;
    void OnFrameEnd() override;

    Mode mode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }
    int calls() const { return calls_; }

    // "grant", "decline", "fail"; false for anything else.
    static bool ParseMode(const std::string& text, Mode& out);

private:
    Mode mode_;
    std::string launchBatch_;
    bool launched_ = false;
    int calls_ = 0;
};

}  // namespace eng
