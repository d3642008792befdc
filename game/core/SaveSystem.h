#pragma once
// The game's one way into the preference store. Every set is flushed before it returns, so
// progress survives the program being killed right after; the sets of one player action made
// inside a Batch are flushed together when it ends, so a kill leaves all of them or none.
#include <string>

#include "engine/arch/Architecture.h"
#include "engine/storage/PlayerPrefs.h"

class SaveSystem : public eng::arch::AbstractSystem {
public:
    // What the player is told, once a run, when progress cannot be saved.
    static constexpr const char* kCannotSaveText = "无法保存进度";

    // One commit for every set made while it lives; batches nest.
    class Batch {
    public:
        Batch() = default;
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        eng::PlayerPrefs::Batch batch_;
    };

    int GetInt(const std::string& key, int defaultValue) const;
    // GetInt held to lo..hi: a stored number outside (only a damaged or edited store holds one)
    // reads as the nearest bound, with one warning naming the key.
    int GetIntWithin(const std::string& key, int defaultValue, int lo, int hi) const;
    // value held to lo..hi, with the same warning when it was outside.
    static int Within(const std::string& key, int value, int lo, int hi);
    void SetInt(const std::string& key, int value);
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    void SetString(const std::string& key, const std::string& value);
    void SaveData();

    // True once, the first time it is asked while the store cannot keep progress (read-only,
    // or not opened at all); the caller then shows kCannotSaveText.
    bool TakeCannotSaveNotice();
    // False while progress is not being saved: the store is read-only or missing, or its last
    // write failed; true again after a write goes through.
    bool WritesWork() const;

protected:
    void OnInit() override {}

private:
    bool noticeTaken_ = false;
};
