#pragma once
// The preference store: integer, float and text values under text keys, in one SQLite file.
// Every set is durable before it returns (autocommit, synchronous=FULL, WAL).
#include <string>

namespace eng {

namespace PlayerPrefs {
// Opens (or creates) the store at path; ":memory:" gives a store for tests. A file that is
// not a readable database is renamed aside with a timestamp and a fresh store is started.
// Returns false only when no store could be opened at all (the game then runs on memory).
// Before Open and after Close, gets and sets work on a store in memory.
bool Open(const std::string& path);
void Close();
bool IsOpen();       // the last Open succeeded and Close has not been called since
std::string path();  // what the last successful Open was given; "" otherwise

// Default location: $XDG_DATA_HOME/fishing-boat/prefs.sqlite3 (or ~/.local/share/...),
// or dataDir/prefs.sqlite3 when dataDir is given. Creates the directory (0700).
// Gives ":memory:" when there is no home directory to put it in.
std::string DefaultPath(const std::string& dataDir = "");

// A key stored as another kind reads as the default. Write failures are logged and counted.
int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0.0f);
std::string GetString(const std::string& key, const std::string& defaultValue = "");
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
void Save();  // flush; every set is already durable, so this only checkpoints

// Counts of writes that failed (each is also logged at error level); for tests.
int failedWrites();
}  // namespace PlayerPrefs

}  // namespace eng
