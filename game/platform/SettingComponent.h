#pragma once
// The kit's settings: typed values by key, kept directly in the preference store. When it
// wakes it adds the child "Setting Helper" that stands for the store.
#include <string>

#include "game/platform/ComponentBase.h"

namespace Quillmere {

class SettingComponent : public ComponentBase {
public:
    void Awake() override;
    void Start() override;

    bool HasSetting(const std::string& key) const;
    void RemoveSetting(const std::string& key);
    void Save();
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    bool GetBool(const std::string& key, bool defaultValue = false) const;
    void SetBool(const std::string& key, bool value);
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetString(const std::string& key, const std::string& value);
};

}  // namespace Quillmere
