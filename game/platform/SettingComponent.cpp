/*
 * Offers typed settings as a thin layer over eng::PlayerPrefs, holding no copy of its own, so
 * other code using the same keys there sees the same values. Waking adds a child object, and
 * starting only checks that the store is open. The accessors make no such check themselves and
 * pass keys and defaults straight down.
 */
#include "game/platform/SettingComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"

namespace Quillmere {

void SettingComponent::Awake() {
    eng::GameObject* helper = eng::GameObject::Create("Setting Helper", transform());
    helper->transform()->SetLocalScale({1, 1, 1});
}

void SettingComponent::Start() {
    // The preference store is open for the whole run: there is nothing more to load, unless
    // it could not be opened at all.
    if (!eng::PlayerPrefs::IsOpen()) eng::Log::Error("Load settings failure.");
}

bool SettingComponent::HasSetting(const std::string& key) const { return eng::PlayerPrefs::HasKey(key); }
void SettingComponent::RemoveSetting(const std::string& key) { eng::PlayerPrefs::DeleteKey(key); }
void SettingComponent::Save() { eng::PlayerPrefs::Save(); }
int SettingComponent::GetInt(const std::string& key, int d) const { return eng::PlayerPrefs::GetInt(key, d); }
void SettingComponent::SetInt(const std::string& key, int v) { eng::PlayerPrefs::SetInt(key, v); }
// Booleans are kept as integers: the default becomes 1 or 0, and a stored value other than 0 reads
// as true. After SetInt(key, 5), GetBool gives true, while SetBool(key, true) makes GetInt give 1.
bool SettingComponent::GetBool(const std::string& key, bool d) const { return eng::PlayerPrefs::GetInt(key, d ? 1 : 0) != 0; }
void SettingComponent::SetBool(const std::string& key, bool v) { eng::PlayerPrefs::SetInt(key, v ? 1 : 0); }
float SettingComponent::GetFloat(const std::string& key, float d) const { return eng::PlayerPrefs::GetFloat(key, d); }
void SettingComponent::SetFloat(const std::string& key, float v) { eng::PlayerPrefs::SetFloat(key, v); }
std::string SettingComponent::GetString(const std::string& key, const std::string& d) const {
    return eng::PlayerPrefs::GetString(key, d);
}
void SettingComponent::SetString(const std::string& key, const std::string& v) { eng::PlayerPrefs::SetString(key, v); }

}  // namespace Quillmere
