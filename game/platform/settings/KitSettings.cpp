#include "game/platform/settings/KitSettings.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/BoundedFile.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/platform/HttpClient.h"

namespace {
using nlohmann::json;

KitSettings& CurrentSlot() {
    static KitSettings current;
    return current;
}

// A settings file is a few hundred bytes.
constexpr size_t kSettingsFileLimit = eng::kMiB;

struct Reader {
    std::vector<std::string>* problems;
    eng::LimitedWarnings unknownKeys{5};

    void Problem(bool error, std::string text) {
        if (error) eng::Log::Error("Kit settings: {}", text);
        else eng::Log::Warning("Kit settings: {}", text);
        if (problems) problems->push_back(std::move(text));
    }
    void WrongType(const std::string& key, const char* wanted) {
        Problem(true, "\"" + key + "\" must be " + wanted + "; its default is kept");
    }
    void Bool(const json& v, const std::string& key, bool& out) {
        if (v.is_boolean()) out = v.get<bool>();
        else WrongType(key, "true or false");
    }
    void Seconds(const json& v, const std::string& key, float& out) {
        if (v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= 0 && v.get<double>() <= 3600)
            out = static_cast<float>(v.get<double>());
        else WrongType(key, "a number of seconds from 0 to 3600");
    }
    void Platform(const json& v, const std::string& key, Quillmere::GamePlatform& out) {
        if (v.is_string() && Quillmere::TryParseGamePlatformName(v.get<std::string>(), out)) return;
        if (v.is_number_integer() && v.get<int64_t>() >= 100 && v.get<int64_t>() <= 118) {
            out = static_cast<Quillmere::GamePlatform>(v.get<int64_t>());
            return;
        }
        WrongType(key, "a platform name (\"Hw\", \"Harmony\", ...) or its number 100 to 118");
    }
    void App(const json& v, const std::string& key, Quillmere::AppPlatform& out) {
        if (v.is_string() && Quillmere::TryParseAppPlatformName(v.get<std::string>(), out)) return;
        WrongType(key, "\"Pc\", \"Android\", \"Ios\" or \"Harmony\"");
    }
    void Mode(const json& v, const std::string& key, Quillmere::DesktopHostMode& out) {
        if (v.is_string() && Quillmere::ParseDesktopHostMode(v.get<std::string>(), out)) return;
        WrongType(key, "\"grant\", \"decline\" or \"fail\"");
    }
    // Text settings may hold secrets: a problem names the key, never the value.
    void Text(const json& v, const std::string& key, std::string& out) {
        if (v.is_string() && v.get<std::string>().size() <= 4096) out = v.get<std::string>();
        else WrongType(key, "a text");
    }
    void Address(const json& v, const std::string& key, std::string& out) {
        std::string why;
        if (v.is_string() && v.get<std::string>().size() <= 2048 && eng::HttpAddressAllowed(v.get<std::string>(), &why))
            out = v.get<std::string>();
        else WrongType(key, "an https address (plain http only to this machine)");
    }
    void AppCode(const json& v, const std::string& key, std::string& out) {
        if (v.is_string()) {
            const std::string code = v.get<std::string>();
            bool ok = code.size() == 32;
            for (const char c : code) ok = ok && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
            if (ok) {
                out = code;
                return;
            }
        }
        WrongType(key, "32 lower-case hexadecimal characters");
    }
    void Commands(const json& v, const std::string& key, std::string& out) {
        if (v.is_string()) {
            out = v.get<std::string>();
            return;
        }
        if (v.is_array()) {
            std::string joined;
            for (const json& line : v) {
                if (!line.is_string()) return WrongType(key, "a text or a list of texts");
                joined += line.get<std::string>() + "\n";
            }
            out = joined;
            return;
        }
        WrongType(key, "a text or a list of texts");
    }
};
}  // namespace

KitSettings KitSettings::Parse(std::string_view text, std::vector<std::string>* problems) {
    KitSettings s;
    Reader r{problems};
    std::string why;
    const std::optional<json> parsed = eng::ParseJsonLimited(text, &why);
    if (!parsed) {
        r.Problem(true, "the file is not JSON (" + why + "); every setting keeps its default");
        return s;
    }
    const json& doc = *parsed;
    if (!doc.is_object()) {
        r.Problem(true, "the file must hold one JSON object; every setting keeps its default");
        return s;
    }
    for (const auto& [key, v] : doc.items()) {
        if (key == "compliance") r.Bool(v, key, s.compliance);
        else if (key == "testMode") r.Bool(v, key, s.testMode);
        else if (key == "clearDataRuntime") r.Bool(v, key, s.clearDataRuntime);
        else if (key == "splashSeconds") r.Seconds(v, key, s.splashSeconds);
        else if (key == "platform") r.Platform(v, key, s.platform);
        else if (key == "whitePackage") r.Bool(v, key, s.whitePackage);
        else if (key == "appPlatform") r.App(v, key, s.appPlatform);
        else if (key == "gamePlatform") r.Platform(v, key, s.gamePlatform);
        else if (key == "simulatedRewards") r.Bool(v, key, s.simulatedRewards);
        else if (key == "rewardIconEnable") r.Bool(v, key, s.rewardIconEnable);
        else if (key == "hostMode") r.Mode(v, key, s.hostMode);
        else if (key == "launchCommands") r.Commands(v, key, s.launchCommands);
        else if (key == "identityServiceUrl") r.Address(v, key, s.identityServiceUrl);
        else if (key == "identityAppCode") r.AppCode(v, key, s.identityAppCode);
        else if (key == "complianceServiceUrl") r.Address(v, key, s.complianceServiceUrl);
        else if (key == "gameId") r.Text(v, key, s.gameId);
        else if (key == "testUserName") r.Text(v, key, s.testUserName);
        else if (key == "testIdentityNumber") r.Text(v, key, s.testIdentityNumber);
        else if (key == "caFile") r.Text(v, key, s.caFile);
        else if (r.unknownKeys.Next()) r.Problem(false, "unknown key \"" + eng::SafeLogText(key, 80) + "\" is ignored");
    }
    if (const int more = r.unknownKeys.unshown(); more > 0)
        r.Problem(false, fmt::format("{} more unknown keys are ignored", more));
    return s;
}

KitSettings KitSettings::Load(const std::string& path, bool required) {
    const eng::BoundedFile file = eng::ReadBoundedFile(path, kSettingsFileLimit);
    if (!file.ok()) {
        // Only a missing file is normal, and only where no file was asked for.
        const bool missing = file.status == eng::BoundedFile::Status::Missing;
        if (missing && !required) return KitSettings{};
        eng::Log::Write(missing ? eng::LogLevel::Warning : eng::LogLevel::Error,
                        fmt::format("Kit settings: {} cannot be read: it {}; the defaults are used",
                                    eng::SafeLogText(path), file.error));
        return KitSettings{};
    }
    eng::Log::Info("Kit settings read from {}", eng::SafeLogText(path));
    KitSettings s = Parse(file.text);
    // A bad certificate file is told of now rather than at the first request. It stays set, so
    // that the services fail closed instead of trusting certificates it was meant to replace.
    if (!s.caFile.empty()) {
        std::string why;
        if (!eng::ReadCertificateFile(s.caFile, &why))
            eng::Log::Error("Kit settings: \"caFile\" {}; every request to the services will fail", why);
    }
    return s;
}

const KitSettings& KitSettings::Current() { return CurrentSlot(); }
void KitSettings::SetCurrent(const KitSettings& settings) { CurrentSlot() = settings; }
void KitSettings::ResetCurrent() { CurrentSlot() = KitSettings{}; }
