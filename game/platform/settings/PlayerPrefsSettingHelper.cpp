#include "game/platform/settings/PlayerPrefsSettingHelper.h"

#include "engine/storage/PlayerPrefs.h"

namespace Quillmere {

bool PlayerPrefsSettingHelper::Load() { return eng::PlayerPrefs::IsOpen(); }

bool PlayerPrefsSettingHelper::Save() {
    eng::PlayerPrefs::Save();
    return eng::PlayerPrefs::IsOpen() && eng::PlayerPrefs::CanSave();
}

bool PlayerPrefsSettingHelper::HasSetting(const std::string& key) const { return eng::PlayerPrefs::HasKey(key); }

bool PlayerPrefsSettingHelper::RemoveSetting(const std::string& key) {
    if (!eng::PlayerPrefs::HasKey(key)) return false;
    eng::PlayerPrefs::DeleteKey(key);
    return true;
}

int PlayerPrefsSettingHelper::GetInt(const std::string& key, int d) const { return eng::PlayerPrefs::GetInt(key, d); }
void PlayerPrefsSettingHelper::SetInt(const std::string& key, int v) { eng::PlayerPrefs::SetInt(key, v); }
float PlayerPrefsSettingHelper::GetFloat(const std::string& key, float d) const {
    return eng::PlayerPrefs::GetFloat(key, d);
}
void PlayerPrefsSettingHelper::SetFloat(const std::string& key, float v) { eng::PlayerPrefs::SetFloat(key, v); }
std::string PlayerPrefsSettingHelper::GetString(const std::string& key, const std::string& d) const {
    return eng::PlayerPrefs::GetString(key, d);
}
void PlayerPrefsSettingHelper::SetString(const std::string& key, const std::string& v) {
    eng::PlayerPrefs::SetString(key, v);
}

}  // namespace Quillmere
