#include "game/core/SaveSystem.h"

#include "engine/storage/PlayerPrefs.h"

int SaveSystem::GetInt(const std::string& key, int defaultValue) const {
    return eng::PlayerPrefs::GetInt(key, defaultValue);
}

void SaveSystem::SetInt(const std::string& key, int value) {
    eng::PlayerPrefs::SetInt(key, value);
    eng::PlayerPrefs::Save();
}

std::string SaveSystem::GetString(const std::string& key, const std::string& defaultValue) const {
    return eng::PlayerPrefs::GetString(key, defaultValue);
}

void SaveSystem::SetString(const std::string& key, const std::string& value) {
    eng::PlayerPrefs::SetString(key, value);
    eng::PlayerPrefs::Save();
}

void SaveSystem::SaveData() { eng::PlayerPrefs::Save(); }

bool SaveSystem::TakeCannotSaveNotice() {
    if (noticeTaken_ || eng::PlayerPrefs::CanSave()) return false;
    noticeTaken_ = true;
    return true;
}
