// Messages from the host: object name, method and text separated by newlines. Whatever they
// hold, they reach only registered handlers at the next frame, and a reward is paid at most
// once, and only when its id came; what they hold reaches the log bounded and escaped.
#include <cstdlib>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/HostMessages.h"
#include "game/platform/host/DesktopHost.h"
#include "game/platform/ads/ADManager.h"
#include "game/platform/ads/AdComponent.h"
#include "game/platform/ads/AdEventManager.h"
#include "game/platform/GameEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::Quiet(), true);
    static eng::Engine& engine = *new eng::Engine;  // kept to the end: the registry it uses goes first at exit
    static const bool built = [] {
        eng::Host::SetBridge(std::make_unique<Quillmere::DesktopHost>(Quillmere::DesktopHost::Mode::Decline));
        engine.SuspendWakes();
        eng::GameObject* root = eng::GameObject::Create(Quillmere::GameEntry::kRootName);
        auto* ad = root->AddComponent<Quillmere::AdComponent>();
        root->AddComponent<Quillmere::GameEntry>();
        engine.ResumeWakes();
        ad->Init();
        return true;
    }();
    (void)quiet;
    (void)built;

    eng::LogCapture log;
    int paid = 0;
    ADManager::Instance::ShowRewardAD([&paid] { ++paid; });
    const std::string text(fuzz::Text(data, size));
    size_t at = 0;
    while (at <= text.size()) {
        const size_t a = text.find('\n', at);
        const size_t b = a == std::string::npos ? a : text.find('\n', a + 1);
        const size_t c = b == std::string::npos ? b : text.find('\n', b + 1);
        if (c == std::string::npos) break;
        eng::HostMessages::Send(text.substr(at, a - at), text.substr(a + 1, b - a - 1), text.substr(b + 1, c - b - 1));
        at = c + 1;
    }
    const bool named = text.find(AdEvent::AdEventManager::kRewardId) != std::string::npos;
    engine.Step();
    if (paid > 1 || (paid == 1 && !named)) std::abort();
    fuzz::CheckLogLines(log);
    AdEvent::AdEventManager::ReleaseEvent(AdEvent::AdEventManager::kRewardId);
    return 0;
}
