/*
 * Carries out the native commands on the settings object, the advertisement component and the
 * eye-panel manager, each looked up when the command runs. A command that cannot run returns a
 * CmdException, which CmdManager logs, and leaves the current value as it was. SetPlatform also
 * keeps a static list of listeners and calls them after each set; PlatformChangedEvent joins that
 * list when the registry is built, which carries the platform on to the advertisement component.
 */
#include "game/platform/commands/KitCommands.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

#include "engine/core/Log.h"
#include "game/platform/ads/AdComponent.h"
#include "game/platform/commands/AutoAdSettings.h"
#include "game/platform/ads/EyeManager.h"
#include "game/platform/GameEntry.h"

namespace AdEvent {

namespace {
const char* Word(bool b) { return b ? "True" : "False"; }

CmdResult TooMany() { return CmdException(); }
}  // namespace

bool ParseBool(const std::string& text, bool& out) {
    std::string lower = text;
    // tolower is undefined for negative values other than EOF, so the bytes go in as unsigned
    // char.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "true") out = true;
    else if (lower == "false") out = false;
    else return false;
    return true;
}

bool SetPlatform::Parse(const std::string& text, Quillmere::GamePlatform& out) {
    if (Quillmere::TryParseGamePlatformName(text, out)) return true;
    // from_chars would take a leading minus, so anything but digits is refused first; the empty
    // text needs its own test because all_of is true for it.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    int32_t value = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "2147483648" is one past the int32_t range and fails through ec; "007" gives 7.
    if (ec != std::errc() || p != text.data() + text.size()) return false;
    out = static_cast<Quillmere::GamePlatform>(value);
    return true;
}

CmdResult SetPlatform::Execute(const std::vector<std::string>& args) {
    AutoAdSettings* settings = AutoAdSettings::Instance();
    if (args.size() > 1) return TooMany();
    if (!settings) return CmdException("there is no AutoAdSettings object");
    if (args.empty()) {
        eng::Log::Info("Current Platform:{}", Quillmere::ToString(settings->platform));
        return std::nullopt;
    }
    Quillmere::GamePlatform value{};
    if (!Parse(args[0], value)) return CmdException("\"" + args[0] + "\" is not a GamePlatform");
    // Stored before the listeners run, so one that reads the settings sees the new platform. The
    // change is raised even when the value is the same, which AutoAdSettings::Start relies on: it
    // sends the platform already set.
    settings->platform = value;
    RaisePlatformChanged(value);
    return std::nullopt;
}

int SetPlatform::SubscribePlatformChanged(Listener listener) {
    OnPlatformChanged.emplace_back(nextToken, std::move(listener));
    return nextToken++;
}

void SetPlatform::UnsubscribePlatformChanged(int token) {
    std::erase_if(OnPlatformChanged, [token](const auto& entry) { return entry.first == token; });
}

void SetPlatform::RaisePlatformChanged(Quillmere::GamePlatform platform) {
    // A copy, so a listener may subscribe or unsubscribe during the loop without invalidating it.
    const auto listeners = OnPlatformChanged;
    for (const auto& [token, fn] : listeners) fn(platform);
}

void SetPlatform::ResetListeners() { OnPlatformChanged.clear(); }

CmdResult Reward::Execute(const std::vector<std::string>& args) {
    Quillmere::AdComponent* ad = Quillmere::GameEntry::Ad();
    if (args.size() > 1) return TooMany();
    if (!ad) return CmdException("there is no advertisement component");
    if (args.empty()) {
        eng::Log::Info("{0}\nTrue 表示直接发放奖励，无激励角标;False 反之", Word(ad->SimulatedRewards()));
        return std::nullopt;
    }
    bool value = false;
    if (!ParseBool(args[0], value)) return CmdException("\"" + args[0] + "\" is not true or false");
    // The two switches move in opposite directions: "Reward true" turns simulated rewards on and
    // the badge off. The badges pick this up in the refresh that follows the batch.
    ad->SetSimulatedRewards(value);
    ad->SetRewardIconEnable(!value);
    return std::nullopt;
}

CmdResult EyePanel::Execute(const std::vector<std::string>& args) {
    APK::EyeManager* eye = APK::EyeManager::Instance();
    if (args.size() > 1) return TooMany();
    if (!eye) return CmdException("there is no EyeManager");
    if (args.empty()) {
        eng::Log::Info("{}", Word(eye->Enabled()));
        return std::nullopt;
    }
    bool value = false;
    if (!ParseBool(args[0], value)) return CmdException("\"" + args[0] + "\" is not true or false");
    eye->SetEnabled(value);
    return std::nullopt;
}

CmdResult SetOrientation::Execute(const std::vector<std::string>& args) {
    AutoAdSettings* settings = AutoAdSettings::Instance();
    if (args.size() > 1) return TooMany();
    if (!settings) return CmdException("there is no AutoAdSettings object");
    if (args.empty()) {
        eng::Log::Info("{}", static_cast<int>(settings->orientation));
        return std::nullopt;
    }
    int value = 0;
    const std::string& text = args[0];
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be read: "1x" yields 1 but stops before the end and is refused, as is
    // "+1", because from_chars takes no plus sign.
    if (text.empty() || ec != std::errc() || p != text.data() + text.size())
        return CmdException("\"" + text + "\" is not a whole number");
    settings->orientation = static_cast<Ori>(value);
    return std::nullopt;
}

void PlatformChangedEvent::Init() {
    SetPlatform::SubscribePlatformChanged([](Quillmere::GamePlatform platform) {
        // Looked up at each change rather than captured, so the hook can subscribe before the
        // component exists. The token is not kept, so this listener is removed through
        // ResetListeners.
        Quillmere::AdComponent* ad = Quillmere::GameEntry::Ad();
        if (!ad) return;
        ad->SetCurrentAppPlatform(platform == Quillmere::GamePlatform::Harmony ? Quillmere::AppPlatform::Harmony
                                                                              : Quillmere::AppPlatform::Android);
    });
}

}  // namespace AdEvent
