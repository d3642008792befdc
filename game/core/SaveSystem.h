#pragma once
// The game's one way into the preference store. Every set is flushed before it returns, so
// progress survives the program being killed right after.
#include <string>

#include "engine/arch/Architecture.h"

class SaveSystem : public eng::arch::AbstractSystem {
public:
    int GetInt(const std::string& key, int defaultValue) const;
    void SetInt(const std::string& key, int value);
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    void SetString(const std::string& key, const std::string& value);
    void SaveData();

protected:
    void OnInit() override {}
};
