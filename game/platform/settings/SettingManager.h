#pragma once
// The kit's settings: typed values by key, each with the default a missing or unreadable value
// reads as. The manager keeps nothing itself; its helper, a component, is the storage back end.
// A value of any type that nlohmann::json can convert is kept as its JSON text:
//
//     manager.SetObject("window", Size{540, 960});
//     Size size = manager.GetObject("window", Size{});
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Quillmere {

// The storage back end of the settings manager.
class SettingHelperBase : public eng::Component {
public:
    virtual bool Load() = 0;
    virtual bool Save() = 0;
    virtual bool HasSetting(const std::string& key) const = 0;
    virtual bool RemoveSetting(const std::string& key) = 0;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    bool WantsUpdates() const override { return false; }
};

class SettingManager {
public:
    // Without a helper every get answers its default, every set and Load and Save fail with
    // an error line.
    void SetSettingHelper(SettingHelperBase* helper) { m_SettingHelper = helper; }
    SettingHelperBase* helper() const { return m_SettingHelper.Get(); }

    bool Load();
    bool Save();
    bool HasSetting(const std::string& key) const;
    bool RemoveSetting(const std::string& key);
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    bool GetBool(const std::string& key, bool defaultValue = false) const;
    void SetBool(const std::string& key, bool value);
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetString(const std::string& key, const std::string& value);

    template <class T>
    T GetObject(const std::string& key, const T& defaultValue = T()) const;
    template <class T>
    void SetObject(const std::string& key, const T& value);

private:
    SettingHelperBase* Helper(const char* operation) const;
    // The stored JSON text under key, parsed; nullopt (with a warning) when it is not JSON.
    std::optional<nlohmann::json> ReadJson(const std::string& key) const;

    eng::Ref<SettingHelperBase> m_SettingHelper;
};

template <class T>
T SettingManager::GetObject(const std::string& key, const T& defaultValue) const {
    const std::optional<nlohmann::json> json = ReadJson(key);
    if (!json) return defaultValue;
    try {
        return json->get<T>();
    } catch (const nlohmann::json::exception& e) {
        eng::Log::Warning("Setting '{}' does not hold the object asked for ({}); the default is used", key, e.what());
        return defaultValue;
    }
}

template <class T>
void SettingManager::SetObject(const std::string& key, const T& value) {
    SetString(key, nlohmann::json(value).dump());
}

}  // namespace Quillmere
