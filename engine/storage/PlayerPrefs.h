#pragma once
// The preference store: integer, float and text values under text keys, in one SQLite file.
// Every set is durable before it returns (synchronous=FULL, WAL), or, inside a Batch, when the
// outermost Batch ends.
#include <string>

namespace eng {

namespace PlayerPrefs {
// Opens (or creates) the store at path; ":memory:" gives a store for tests. A file that is
// not this game's readable, undamaged store is renamed aside with a timestamp and a fresh
// store is started with every row that could still be read from it, one per key; the fresh
// store takes the file's place only once complete, and an Open after a kill part way through
// finishes or restarts that repair. A write-ahead log that
// belongs to another database is moved aside unread. A file (or folder) that cannot be
// written is opened for reading only: its values read as stored and every write is refused.
// Returns false only when no store could be opened at all (the game then runs on memory).
// Before Open and after Close, gets and sets work on a store in memory.
bool Open(const std::string& path);
void Close();
bool IsOpen();       // the last Open succeeded and Close has not been called since
bool CanSave();      // false when the last Open found the file read-only or opened none
bool WritesWork();   // CanSave, and the last write (or commit) did not fail
std::string path();  // what the last successful Open was given; "" otherwise

// Default location: $XDG_DATA_HOME/fishing-boat/prefs.sqlite3 (or ~/.local/share/...),
// or dataDir/prefs.sqlite3 when dataDir is given. Creates the directory (0700).
// Gives ":memory:" when there is no home directory to put it in.
std::string DefaultPath(const std::string& dataDir = "");

// A key stored as another kind, or a number field holding anything but a number, reads as
// the default with a warning naming the key (once per key until it is set again). Write
// failures are logged and counted; on a read-only store they are counted and logged once.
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

// Groups the writes made while it lives into one commit, made when the outermost Batch ends:
// a kill leaves all of them or none. Nests. After a failed write the rest of the batch is
// refused and the whole batch rolled back.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    int uncaught_;  // a batch left by an exception is rolled back
};

// Counts of writes that failed (each is also logged at error level); for tests.
int failedWrites();
}  // namespace PlayerPrefs

}  // namespace eng
