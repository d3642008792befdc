/*
 * Passes saved values to and from PlayerPrefs, with a Save after each set. Range checks clamp only
 * the value handed back and leave the stored one as it is. The one piece of state kept here is
 * whether the notice was taken.
 */
#include "game/core/SaveSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

int SaveSystem::GetInt(const std::string& key, int defaultValue) const {
    return eng::PlayerPrefs::GetInt(key, defaultValue);
}

void SaveSystem::SetInt(const std::string& key, int value) {
    eng::PlayerPrefs::SetInt(key, value);
    eng::PlayerPrefs::Save();
}

int SaveSystem::GetIntWithin(const std::string& key, int defaultValue, int lo, int hi) const {
    return Within(key, GetInt(key, defaultValue), lo, hi);
}

int SaveSystem::Within(const std::string& key, int value, int lo, int hi) {
    // With a range of 0 to 5, a stored 9 gives 5 and a warning, while 5 itself passes silently. lo
    // must not exceed hi, or std::clamp is undefined.
    const int held = std::clamp(value, lo, hi);
    if (held != value) eng::Log::Warning("Saved \"{}\" is {}, outside {} to {}; {} is used", key, value, lo, hi, held);
    return held;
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
    // Asking while the store can save does not use up the notice, so it is still available if
    // saving is lost later.
    if (noticeTaken_ || eng::PlayerPrefs::CanSave()) return false;
    noticeTaken_ = true;
    return true;
}

bool SaveSystem::WritesWork() const { return eng::PlayerPrefs::WritesWork(); }
