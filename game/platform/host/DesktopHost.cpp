/*
 * Serves host calls inside the program: Call records each one and picks its result by method name,
 * while OnFrameEnd sends the launch batch. Rewards and the batch don't come back as results. They
 * travel as host messages addressed to an object by name.
 */
#include "game/platform/host/DesktopHost.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/HostMessages.h"
#include "game/platform/GameEntry.h"
#include "game/platform/ads/Constant.h"
#include "game/platform/ads/NativeMsgReceiver.h"
#include "game/platform/commands/AutoAdSettings.h"

namespace Quillmere {

namespace {
std::string JoinArgs(const std::vector<std::string>& args) {
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        out += '"' + eng::SafeLogText(args[i]) + '"';
    }
    return out;
}
}  // namespace

eng::HostResult DesktopHost::Call(const std::string& method, const std::vector<std::string>& args, eng::HostReturn kind) {
    using Constant::AdMethodName;
    ++calls_;
    eng::Log::Info("Desktop host: {}({})", eng::SafeLogText(method, 80), JoinArgs(args));
    // Checked after the count and the log line, so failed calls still show in calls(), and before
    // the method names, so a quit call ends nothing in this mode.
    if (mode_ == Mode::Fail) return eng::HostResult::Fail("the desktop host is set to fail every call");
    eng::HostResult r;
    r.ok = true;
    if (method == AdMethodName::ShowRewardedVideoAd) {
        // Decline also returns ok; only the message is missing. The call's first argument comes
        // back as the message text.
        if (mode_ == Mode::Grant)
            eng::HostMessages::Send(GameEntry::kRootName, NativeMsgReceiver::kRewardedVideoSuccess,
                                    args.empty() ? std::string() : args.front());
    } else if (method == AdMethodName::GetAppType) {
        r.text = "0";
    } else if (method == AdMethodName::Quit) {
        eng::Engine::Get().RequestQuit();
    }
    // The language query (unspecified) and the quit-permission query (permitted) both answer 0.
    (void)kind;
    return r;
}

void DesktopHost::OnFrameEnd() {
    if (launched_) return;
    // Set even when the batch is empty, so later frames return at once.
    launched_ = true;
    if (!launchBatch_.empty())
        eng::HostMessages::Send(AutoAdSettings::kObjectName, AutoAdSettings::kReceiverMethod, launchBatch_);
}

}  // namespace Quillmere
