#include "engine/storage/PlayerPrefs.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PrefsFiles.h"

namespace eng {

namespace {

constexpr const char* kMemoryPath = ":memory:";
constexpr const char* kGameFolder = "fishing-boat";
constexpr const char* kFileName = "prefs.sqlite3";

// Long enough to ride out another instance's single-row write, short enough not to freeze
// a frame for long when the file is held for good.
constexpr int kBusyTimeoutMs = 250;

enum Kind : int { kInt = 1, kFloat = 2, kString = 3 };

enum Query { kSelect, kUpsert, kDelete, kDeleteAll, kQueryCount };

constexpr const char* kQuerySql[kQueryCount] = {
    "SELECT kind, ival, rval, sval FROM prefs WHERE key = ?1",
    "INSERT OR REPLACE INTO prefs(key, kind, ival, rval, sval) VALUES(?1, ?2, ?3, ?4, ?5)",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
};

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ival INTEGER, rval REAL, sval TEXT)";

struct Store {
    sqlite3* db = nullptr;
    sqlite3_stmt* statements[kQueryCount] = {};
    std::string path;     // what Open was given; empty for the lazy or fallback memory store
    bool opened = false;  // Open succeeded
    int failedWrites = 0;

    void Close() {
        for (sqlite3_stmt*& s : statements) {
            sqlite3_finalize(s);
            s = nullptr;
        }
        if (db) sqlite3_close_v2(db);
        db = nullptr;
        path.clear();
        opened = false;
    }
};

// Never destroyed, so that code running in static destructors can still reach it; every
// set is already on disk, so nothing is lost when the process ends without a Close.
Store& TheStore() {
    static Store* store = new Store;
    return *store;
}

std::string Where() {
    const Store& s = TheStore();
    return s.path.empty() ? kMemoryPath : s.path;
}

enum class OpenResult { Opened, NotADatabase, Failed };

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

OpenResult Classify(int rc) { return IsDamage(rc) ? OpenResult::NotADatabase : OpenResult::Failed; }

// Runs sql and keeps the first column of the first row (pragmas answer that way).
int QueryText(sqlite3* db, const char* sql, std::string& first) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    bool haveFirst = false;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (haveFirst) continue;
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        first = text ? reinterpret_cast<const char*>(text) : "";
        haveFirst = true;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Sets the connection up and proves the file really is a readable preference store: opening
// is lazy in SQLite, so garbage only shows once pages are read. Nothing is written before the
// checks pass, so a file that fails them is moved aside exactly as it was found.
OpenResult Prepare(Store& s, bool onDisk, std::string& error) {
    sqlite3_extended_result_codes(s.db, 1);
    sqlite3_busy_timeout(s.db, kBusyTimeoutMs);
    auto failed = [&](int rc) {
        error = sqlite3_errmsg(s.db);
        return Classify(rc);
    };
    std::string answer;
    int rc = QueryText(s.db, "PRAGMA quick_check", answer);
    if (rc != SQLITE_OK) return failed(rc);
    if (answer != "ok") {
        error = "quick_check: " + answer;
        return OpenResult::NotADatabase;
    }
    rc = QueryText(s.db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", answer);
    if (rc != SQLITE_OK) return failed(rc);
    const bool haveTable = answer != "0";
    if (haveTable) {
        // A readable database whose prefs table has other columns is not ours to write into.
        sqlite3_stmt* probe = nullptr;
        rc = sqlite3_prepare_v2(s.db, kQuerySql[kSelect], -1, &probe, nullptr);
        sqlite3_finalize(probe);
        if (rc != SQLITE_OK) {
            error = std::string("not a preference store: ") + sqlite3_errmsg(s.db);
            return (rc & 0xff) == SQLITE_ERROR ? OpenResult::NotADatabase : Classify(rc);
        }
    }
    if (onDisk) {
        rc = QueryText(s.db, "PRAGMA journal_mode=WAL", answer);
        if (rc != SQLITE_OK) return failed(rc);
        if (answer != "wal") Log::Warning("PlayerPrefs: {} stays in journal mode {}", s.path, answer);
        rc = sqlite3_exec(s.db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failed(rc);
    }
    if (!haveTable) {
        rc = sqlite3_exec(s.db, kCreateTable, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failed(rc);
    }
    for (int q = 0; q < kQueryCount; ++q) {
        rc = sqlite3_prepare_v3(s.db, kQuerySql[q], -1, SQLITE_PREPARE_PERSISTENT, &s.statements[q], nullptr);
        if (rc != SQLITE_OK) return failed(rc);
    }
    if (onDisk) {
        PrefsFiles::RestrictToOwner(s.path + "-wal");
        PrefsFiles::RestrictToOwner(s.path + "-shm");
    }
    return OpenResult::Opened;
}

OpenResult OpenAt(const std::string& path, std::string& error) {
    Store& s = TheStore();
    s.Close();
    const bool onDisk = path != kMemoryPath;
    if (onDisk) {
        std::error_code ec;
        const auto status = std::filesystem::status(path, ec);
        if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
            error = "not a regular file";
            return OpenResult::NotADatabase;
        }
        // Caught before SQLite sees it: SQLite would otherwise clear a -wal found beside it.
        if (!PrefsFiles::HasDatabaseHeader(path)) {
            error = "file is not a database";
            return OpenResult::NotADatabase;
        }
        if (!PrefsFiles::CreateOwnerOnlyFile(path, error)) return OpenResult::Failed;
    }
    int rc = sqlite3_open_v2(path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        error = s.db ? sqlite3_errmsg(s.db) : sqlite3_errstr(rc);
        s.Close();
        return Classify(rc);
    }
    s.path = onDisk ? path : "";
    const OpenResult result = Prepare(s, onDisk, error);
    if (result != OpenResult::Opened) s.Close();
    return result;
}

// The store used before Open, after Close, and when the file cannot be used at all.
void OpenMemory() {
    std::string error;
    if (OpenAt(kMemoryPath, error) != OpenResult::Opened) {
        Log::Error("PlayerPrefs: could not open a store in memory: {}", error);
    }
}

Store& Ready() {
    Store& s = TheStore();
    if (!s.db) OpenMemory();
    return s;
}

// Resets a cached statement however the call using it leaves.
class Use {
public:
    explicit Use(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~Use() {
        if (!stmt_) return;
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_;
};

int BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void WriteFailed(const char* action, const std::string& key, const std::string& why) {
    ++TheStore().failedWrites;
    Log::Error("PlayerPrefs: could not {} \"{}\" in {}: {}", action, key, Where(), why);
}

// Steps a bound write statement; in autocommit mode a DONE means the change is on disk.
void RunWrite(sqlite3_stmt* stmt, int bindRc, const char* action, const std::string& key) {
    const int rc = bindRc == SQLITE_OK ? sqlite3_step(stmt) : bindRc;
    if (rc != SQLITE_DONE) WriteFailed(action, key, sqlite3_errmsg(TheStore().db));
}

void Upsert(const std::string& key, int kind, const sqlite3_int64* ival, const double* rval,
            const std::string* sval) {
    Store& s = Ready();
    if (!s.db) {
        WriteFailed("set", key, "no store");
        return;
    }
    Use use(s.statements[kUpsert]);
    sqlite3_stmt* stmt = use.get();
    int rc = BindText(stmt, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, 2, kind);
    if (rc == SQLITE_OK) rc = ival ? sqlite3_bind_int64(stmt, 3, *ival) : sqlite3_bind_null(stmt, 3);
    if (rc == SQLITE_OK) rc = rval ? sqlite3_bind_double(stmt, 4, *rval) : sqlite3_bind_null(stmt, 4);
    if (rc == SQLITE_OK) rc = sval ? BindText(stmt, 5, *sval) : sqlite3_bind_null(stmt, 5);
    RunWrite(stmt, rc, "set", key);
}

struct Row {
    int kind = 0;
    sqlite3_int64 ival = 0;
    bool rvalNull = true;
    double rval = 0.0;
    std::string sval;
};

// False when the key is absent or could not be read (the latter is logged).
bool Read(const std::string& key, Row& row) {
    Store& s = Ready();
    if (!s.db) return false;
    Use use(s.statements[kSelect]);
    sqlite3_stmt* stmt = use.get();
    int rc = BindText(stmt, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE) return false;
    if (rc != SQLITE_ROW) {
        Log::Error("PlayerPrefs: could not read \"{}\" from {}: {}", key, Where(), sqlite3_errmsg(s.db));
        return false;
    }
    row.kind = sqlite3_column_int(stmt, 0);
    row.ival = sqlite3_column_int64(stmt, 1);
    row.rvalNull = sqlite3_column_type(stmt, 2) == SQLITE_NULL;
    row.rval = sqlite3_column_double(stmt, 2);
    const void* text = sqlite3_column_blob(stmt, 3);
    row.sval.assign(text ? static_cast<const char*>(text) : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 3)));
    return true;
}

std::string HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
        return found->pw_dir;
    }
    return "";
}

}  // namespace

bool PlayerPrefs::Open(const std::string& path) {
    TheStore().failedWrites = 0;
    std::string error;
    OpenResult result = OpenAt(path, error);
    if (result == OpenResult::NotADatabase) {
        std::string moveError;
        const std::string aside = PrefsFiles::MoveAside(path, moveError);
        if (aside.empty()) {
            Log::Error("PlayerPrefs: {} is not a readable database ({}) and could not be moved aside: {}", path,
                       error, moveError);
            result = OpenResult::Failed;
        } else {
            Log::Error("PlayerPrefs: {} is not a readable database ({}); moved it to {} and started a fresh store",
                       path, error, aside);
            result = OpenAt(path, error);
        }
    }
    if (result != OpenResult::Opened) {
        Log::Error("PlayerPrefs: could not open {} ({}); preferences are kept in memory only", path, error);
        OpenMemory();
        return false;
    }
    TheStore().opened = true;
    TheStore().path = path;
    return true;
}

void PlayerPrefs::Close() { TheStore().Close(); }

bool PlayerPrefs::IsOpen() { return TheStore().opened; }

std::string PlayerPrefs::path() { return TheStore().opened ? TheStore().path : ""; }

std::string PlayerPrefs::DefaultPath(const std::string& dataDir) {
    std::string dir = dataDir;
    if (dir.empty()) {
        // Relative values are to be ignored, as the XDG base directory rules say.
        const char* xdg = std::getenv("XDG_DATA_HOME");
        if (xdg && xdg[0] == '/') {
            dir = std::string(xdg) + "/" + kGameFolder;
        } else {
            const std::string home = HomeDirectory();
            if (home.empty()) {
                Log::Error("PlayerPrefs: no home directory; preferences are kept in memory only");
                return kMemoryPath;
            }
            dir = home + "/.local/share/" + kGameFolder;
        }
    }
    std::string error;
    if (!PrefsFiles::MakeDirectories(dir, error)) Log::Error("PlayerPrefs: could not create {}: {}", dir, error);
    return (std::filesystem::path(dir) / kFileName).string();
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    Row row;
    if (!Read(key, row) || row.kind != kInt) return defaultValue;
    if (row.ival < std::numeric_limits<int>::min() || row.ival > std::numeric_limits<int>::max()) {
        Log::Warning("PlayerPrefs: \"{}\" holds {}, which is out of range for an int", key, row.ival);
        return defaultValue;
    }
    return static_cast<int>(row.ival);
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    Row row;
    if (!Read(key, row) || row.kind != kFloat) return defaultValue;
    // SQLite keeps a NaN as NULL.
    if (row.rvalNull) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(row.rval);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    Row row;
    if (!Read(key, row) || row.kind != kString) return defaultValue;
    return row.sval;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    const sqlite3_int64 v = value;
    Upsert(key, kInt, &v, nullptr, nullptr);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    const double v = value;
    Upsert(key, kFloat, nullptr, std::isnan(v) ? nullptr : &v, nullptr);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Upsert(key, kString, nullptr, nullptr, &value);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    Row row;
    return Read(key, row);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& s = Ready();
    if (!s.db) {
        WriteFailed("delete", key, "no store");
        return;
    }
    Use use(s.statements[kDelete]);
    RunWrite(use.get(), BindText(use.get(), 1, key), "delete", key);
}

void PlayerPrefs::DeleteAll() {
    Store& s = Ready();
    if (!s.db) {
        WriteFailed("delete", "*", "no store");
        return;
    }
    Use use(s.statements[kDeleteAll]);
    RunWrite(use.get(), SQLITE_OK, "delete", "*");
}

void PlayerPrefs::Save() {
    Store& s = TheStore();
    if (!s.db || s.path.empty()) return;
    const int rc = sqlite3_wal_checkpoint_v2(s.db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) Log::Warning("PlayerPrefs: checkpoint of {} failed: {}", s.path, sqlite3_errmsg(s.db));
}

int PlayerPrefs::failedWrites() { return TheStore().failedWrites; }

}  // namespace eng
