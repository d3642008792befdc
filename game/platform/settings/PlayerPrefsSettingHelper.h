#pragma once
// The settings' back end that keeps every setting directly in the engine's preference store.
// Loading fails when no store could be opened (settings then last only for the run); saving
// fails when the store cannot be written.
#include <string>

#include "game/platform/settings/SettingManager.h"

namespace Quillmere {

class PlayerPrefsSettingHelper : public SettingHelperBase {
public:
    bool Load() override;
    bool Save() override;
    bool HasSetting(const std::string& key) const override;
    bool RemoveSetting(const std::string& key) override;
    int GetInt(const std::string& key, int defaultValue) const override;
    void SetInt(const std::string& key, int value) override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    void SetFloat(const std::string& key, float value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetString(const std::string& key, const std::string& value) override;
};

}  // namespace Quillmere
