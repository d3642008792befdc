#include "game/platform/settings/SettingManager.h"

namespace Quillmere {

SettingHelperBase* SettingManager::Helper(const char* operation) const {
    SettingHelperBase* helper = m_SettingHelper.Get();
    if (!helper) eng::Log::Error("Setting helper is invalid: {} is skipped.", operation);
    return helper;
}

bool SettingManager::Load() {
    SettingHelperBase* h = Helper("Load");
    return h && h->Load();
}

bool SettingManager::Save() {
    SettingHelperBase* h = Helper("Save");
    return h && h->Save();
}

bool SettingManager::HasSetting(const std::string& key) const {
    SettingHelperBase* h = Helper("HasSetting");
    return h && h->HasSetting(key);
}

bool SettingManager::RemoveSetting(const std::string& key) {
    SettingHelperBase* h = Helper("RemoveSetting");
    return h && h->RemoveSetting(key);
}

int SettingManager::GetInt(const std::string& key, int d) const {
    SettingHelperBase* h = Helper("GetInt");
    return h ? h->GetInt(key, d) : d;
}

void SettingManager::SetInt(const std::string& key, int v) {
    if (SettingHelperBase* h = Helper("SetInt")) h->SetInt(key, v);
}

// A bool is kept as the integer 1 or 0.
bool SettingManager::GetBool(const std::string& key, bool d) const { return GetInt(key, d ? 1 : 0) != 0; }
void SettingManager::SetBool(const std::string& key, bool v) { SetInt(key, v ? 1 : 0); }

float SettingManager::GetFloat(const std::string& key, float d) const {
    SettingHelperBase* h = Helper("GetFloat");
    return h ? h->GetFloat(key, d) : d;
}

void SettingManager::SetFloat(const std::string& key, float v) {
    if (SettingHelperBase* h = Helper("SetFloat")) h->SetFloat(key, v);
}

std::string SettingManager::GetString(const std::string& key, const std::string& d) const {
    SettingHelperBase* h = Helper("GetString");
    return h ? h->GetString(key, d) : d;
}

void SettingManager::SetString(const std::string& key, const std::string& v) {
    if (SettingHelperBase* h = Helper("SetString")) h->SetString(key, v);
}

std::optional<nlohmann::json> SettingManager::ReadJson(const std::string& key) const {
    if (!HasSetting(key)) return std::nullopt;
    std::string why;
    std::optional<nlohmann::json> json = eng::ParseJsonLimited(GetString(key, ""), &why);
    if (!json) eng::Log::Warning("Setting '{}' is not readable JSON ({}); the default is used", key, why);
    return json;
}

}  // namespace Quillmere
