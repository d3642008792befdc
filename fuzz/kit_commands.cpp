// Native command batches as the host sends them to "AutoAdSettings": whatever the text, every
// line runs or is logged as an invalid token, the batch ends with its refresh, and the logged
// line, as every line it logs, is short, valid UTF-8 and free of control characters.
#include <cstdlib>
#include <memory>

#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HostBridge.h"
#include "game/platform/host/DesktopHost.h"
#include "game/platform/ads/AdComponent.h"
#include "game/platform/commands/AutoAdSettings.h"
#include "game/platform/commands/CmdManager.h"
#include "game/platform/ads/EyeManager.h"
#include "game/platform/GameEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::Quiet(), true);
    static eng::Engine& engine = *new eng::Engine;  // kept to the end: the registry it uses goes first at exit
    static AutoAdSettings* settings = [] {
        eng::Host::SetBridge(std::make_unique<Quillmere::DesktopHost>());
        engine.SuspendWakes();
        eng::GameObject* root = eng::GameObject::Create(Quillmere::GameEntry::kRootName);
        root->AddComponent<Quillmere::AdComponent>();
        root->AddComponent<Quillmere::GameEntry>();
        eng::GameObject* box = eng::GameObject::Create("EyeManager");
        box->AddComponent<APK::EyeManager>();
        eng::GameObject::Create("Landscape", box->transform());
        auto* made = eng::GameObject::Create("AutoAdSettings")->AddComponent<AutoAdSettings>();
        engine.ResumeWakes();
        return made;
    }();
    (void)quiet;
    static int refreshes = 0;
    static const int token = AutoAdSettings::SubscribeRefresh(settings, [] { ++refreshes; });
    (void)token;

    eng::LogCapture log;
    const int before = refreshes;
    settings->Receiver(std::string(fuzz::Text(data, size)));
    if (refreshes != before + 1) std::abort();
    fuzz::CheckLogLines(log);
    int invalid = 0;
    for (const eng::LogLine& line : log.lines()) {
        if (line.text.rfind("Invalid token : ", 0) != 0) continue;
        if (line.text.size() > 1000) std::abort();
        ++invalid;
    }
    // A batch full of bad lines names a few of them and counts the rest.
    if (invalid > AdEvent::CmdManager::kLoggedBatchFailures) std::abort();
    return 0;
}
