#include "app/GameBoot.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>

#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/backend/curl/CurlHttpClient.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/content/GameStart.h"
#include "game/core/GameArchitecture.h"
#include "game/wiring/GameSession.h"
#include "game/core/InventoryModel.h"
#include "game/core/MoneyModel.h"
#include "game/platform/settings/KitSettings.h"

namespace GameBoot {

const char* Version() { return "0.1.0"; }

namespace {
void LogProgress() {
    auto* arch = GameArchitecture::Interface();
    eng::Log::Info("Progress: money {}, fish capacity {}", arch->GetModel<MoneyModel>()->Money.Value(),
                   arch->GetModel<InventoryModel>()->capability.Value());
}

// The kit settings of the run: the file given, else kit.json beside the saved progress.
KitSettings ReadKitSettings(const Settings& settings) {
    if (!settings.kitSettings.empty()) return KitSettings::Load(settings.kitSettings, true);
    const std::filesystem::path prefs = eng::PlayerPrefs::DefaultPath(settings.dataDir);
    if (prefs == ":memory:") return KitSettings{};
    return KitSettings::Load((prefs.parent_path() / "kit.json").string(), false);
}

int Play(const Settings& settings, eng::Engine& engine) {
    eng::Screen::SetSize(settings.width, settings.height);
    const KitSettings kit = ReadKitSettings(settings);
    GameStart::Boot(kit, std::make_unique<eng::CurlHttpClient>(eng::CurlHttpSettings{kit.caFile}));

    if (!settings.screenshot.empty()) {
        // Frame N itself is drawn offscreen by the same renderer, window or not.
        engine.RunFrames(std::max(settings.frames, 1) - 1);
        eng::Image frame = eng::Offscreen::StepAndCapture(settings.width, settings.height);
        if (!eng::Offscreen::SavePng(frame, settings.screenshot)) {
            std::fprintf(stderr, "fishing-boat: could not write %s\n", settings.screenshot.c_str());
            return 1;
        }
        return 0;
    }
    if (settings.headless) {
        engine.RunFrames(settings.frames < 0 ? 600 : settings.frames);
        eng::Application::NotifyQuitting();
        return 0;
    }
    eng::SdlApp app;
    if (!app.OpenWindow(settings.width, settings.height, "Fishing Boat")) {
        std::fprintf(stderr, "fishing-boat: %s\n", app.error().c_str());
        return 2;
    }
    app.OpenAudio();
    app.RunWindowLoop(settings.frames);
    eng::Application::NotifyQuitting();
    return 0;
}
}  // namespace

int Run(const Settings& settings) {
    GameSession::Reset();
    // Headless runs are repeatable; a played game gets a fresh sea every time.
    eng::Random::InitState(settings.headless ? 20270101u : static_cast<uint64_t>(std::time(nullptr)));
    if (!eng::PlayerPrefs::Open(eng::PlayerPrefs::DefaultPath(settings.dataDir)))
        eng::Log::Error("Progress will not be saved in this run");
    int code = 0;
    {
        eng::Engine engine;
        LogProgress();
        code = Play(settings, engine);
    }
    // After the engine is gone, so whatever its objects wrote on the way out is in the file.
    eng::PlayerPrefs::Close();
    return code;
}

}  // namespace GameBoot
