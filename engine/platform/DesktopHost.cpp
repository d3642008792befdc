/*
 * Answers host calls by comparing the method name; whatever the host has to say back is queued
 * through HostMessages, so no game handler runs inside Call.
 */
#include "engine/platform/DesktopHost.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/HostMessages.h"

namespace eng {

namespace {
std::string JoinArgs(const std::vector<std::string>& args) {
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        out += '"' + SafeLogText(args[i]) + '"';
    }
    return out;
}
}  // namespace

HostResult DesktopHost::Call(const std::string& method, const std::vector<std::string>& args, HostReturn kind) {
    ++calls_;
    Log::Info("Desktop host: {}({})", SafeLogText(method, 80), JoinArgs(args));
    // Tested after the count and the log line, so failed calls still show in both, but before any
    // method acts: in this mode even "Quit" does nothing.
    if (mode_ == Mode::Fail) return HostResult::Fail("the desktop host is set to fail every call");
    HostResult r;
    r.ok = true;
    if (method == "ShowRewardedVideoAd") {
        if (mode_ == Mode::Grant)
            HostMessages::Send(kRootObject, "OnRewardedVideoAdSuccess", args.empty() ? std::string() : args.front());
    } else if (method == "GetAppType") {
        r.text = "0";
    } else if (method == "Quit") {
        Engine::Get().RequestQuit();
    }
    // GetAppLanguage (Unspecified) and the quit-permission query (permitted) both answer 0.
    (void)kind;
    return r;
}

void DesktopHost::OnFrameEnd() {
    if (launched_) return;
    // Set whether or not there is a batch, so this happens once. The batch goes out as the first
    // frame ends, which leaves that frame for its receiver to register.
    launched_ = true;
    if (!launchBatch_.empty()) HostMessages::Send(kCommandObject, "Receiver", launchBatch_);
}

// For an unknown word, out keeps the value it had.
bool DesktopHost::ParseMode(const std::string& text, Mode& out) {
    if (text == "grant") out = Mode::Grant;
    else if (text == "decline") out = Mode::Decline;
    else if (text == "fail") out = Mode::Fail;
    else return false;
    return true;
}

}  // namespace eng
