#pragma once
// The kit's settings component: a settings manager whose back end, the preference store, sits
// on the child "Setting Helper" that the component adds when it wakes. The settings are loaded
// at the first frame.
#include <string>

#include "game/platform/ComponentBase.h"
#include "game/platform/settings/SettingManager.h"

namespace Quillmere {

class SettingComponent : public ComponentBase {
public:
    static constexpr const char* kHelperName = "Setting Helper";

    void Awake() override;
    void Start() override;

    bool HasSetting(const std::string& key) const { return m_SettingManager.HasSetting(key); }
    bool RemoveSetting(const std::string& key) { return m_SettingManager.RemoveSetting(key); }
    bool Save() { return m_SettingManager.Save(); }
    int GetInt(const std::string& key, int defaultValue = 0) const { return m_SettingManager.GetInt(key, defaultValue); }
    void SetInt(const std::string& key, int value) { m_SettingManager.SetInt(key, value); }
    bool GetBool(const std::string& key, bool defaultValue = false) const {
        return m_SettingManager.GetBool(key, defaultValue);
    }
    void SetBool(const std::string& key, bool value) { m_SettingManager.SetBool(key, value); }
    float GetFloat(const std::string& key, float defaultValue = 0) const {
        return m_SettingManager.GetFloat(key, defaultValue);
    }
    void SetFloat(const std::string& key, float value) { m_SettingManager.SetFloat(key, value); }
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const {
        return m_SettingManager.GetString(key, defaultValue);
    }
    void SetString(const std::string& key, const std::string& value) { m_SettingManager.SetString(key, value); }
    template <class T>
    T GetObject(const std::string& key, const T& defaultValue = T()) const {
        return m_SettingManager.GetObject<T>(key, defaultValue);
    }
    template <class T>
    void SetObject(const std::string& key, const T& value) {
        m_SettingManager.SetObject<T>(key, value);
    }

    SettingManager& manager() { return m_SettingManager; }

private:
    SettingManager m_SettingManager;
};

}  // namespace Quillmere
