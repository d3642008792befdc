#include "engine/storage/PlayerPrefs.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PrefsFiles.h"
#include "engine/storage/PrefsPages.h"

namespace eng {

using PrefsFiles::ForLog;

namespace {

constexpr const char* kMemoryPath = ":memory:";
constexpr const char* kGameFolder = "fishing-boat";
constexpr const char* kFileName = "prefs.sqlite3";

// Marks a database as this game's preference store.
constexpr uint32_t kApplicationId = 0x46425046;  // "FBPF"

// Long enough to ride out another instance's single-row write, short enough not to freeze
// a frame for long when the file is held for good.
constexpr int kBusyTimeoutMs = 250;

enum Kind : int { kInt = 1, kFloat = 2, kString = 3 };

enum Query { kSelect, kUpsert, kDelete, kDeleteAll, kBegin, kCommit, kRollback, kQueryCount };

constexpr const char* kQuerySql[kQueryCount] = {
    "SELECT kind, ival, rval, sval FROM prefs WHERE key = ?1",
    "INSERT OR REPLACE INTO prefs(key, kind, ival, rval, sval) VALUES(?1, ?2, ?3, ?4, ?5)",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
};

constexpr const char* kCreateTable =
    "CREATE TABLE prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ival INTEGER, rval REAL, sval TEXT)";

struct Store {
    sqlite3* db = nullptr;
    sqlite3_stmt* statements[kQueryCount] = {};
    sqlite3_stmt* stamp = nullptr;  // rewrites the store id, so that page 1 is in every commit
    std::string path;               // what Open was given; empty for the lazy or fallback memory store
    bool opened = false;            // Open succeeded
    bool readOnly = false;          // the file can be read but not written
    bool cannotSave = false;        // the last Open left progress unsaved (read-only or no store)
    bool toldReadOnly = false;      // the one log line about refused writes is out
    int failedWrites = 0;
    bool lastWriteFailed = false;   // until a later commit goes through
    int depth = 0;                  // open batches
    bool batchFailed = false;       // a write or the begin of the open batch failed
    std::string batchError;         // why
    bool checkpointDue = false;     // Save was asked for inside a batch
    std::set<std::string> warnedKeys;  // keys whose unreadable value has been logged

    void Close() {
        for (sqlite3_stmt*& s : statements) {
            sqlite3_finalize(s);
            s = nullptr;
        }
        sqlite3_finalize(stamp);
        stamp = nullptr;
        if (db) sqlite3_close_v2(db);
        db = nullptr;
        path.clear();
        opened = false;
        readOnly = false;
        toldReadOnly = false;
        lastWriteFailed = false;
        depth = 0;
        batchFailed = false;
        checkpointDue = false;
        warnedKeys.clear();
    }
};

// Never destroyed, so that code running in static destructors can still reach it; every
// commit is already on disk, so nothing is lost when the process ends without a Close.
Store& TheStore() {
    static Store* store = new Store;
    return *store;
}

std::string Where() {
    const Store& s = TheStore();
    return s.path.empty() ? kMemoryPath : s.path;
}

enum class OpenResult { Opened, Damaged, Failed };

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

OpenResult Classify(int rc) { return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed; }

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

// A file: URI for path; the query selects read-only or immutable opening.
std::string UriFor(const std::string& path, const char* query) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?" + query;
}

// The store's layout: the prefs table with its key as primary key, and nothing else.
enum class Schema { Empty, Ours, Other };

Schema ReadSchema(sqlite3* db, std::string& why, int& rc) {
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT type, name FROM sqlite_master", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return Schema::Other;
    int objects = 0;
    bool table = false, index = false;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        ++objects;
        const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        if (type == "table" && name == "prefs") table = true;
        else if (type == "index" && name == "sqlite_autoindex_prefs_1") index = true;
        else why = "it holds " + type + " \"" + name + "\"";
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return Schema::Other;
    rc = SQLITE_OK;
    if (objects == 0) return Schema::Empty;
    if (!why.empty()) return Schema::Other;
    if (!table) {
        why = "it has no prefs table";
        return Schema::Other;
    }
    // Column names in order, and the key alone as primary key.
    static const char* const kColumns[] = {"key", "kind", "ival", "rval", "sval"};
    rc = sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return Schema::Other;
    int column = 0;
    bool shape = true;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const char* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const int pk = sqlite3_column_int(stmt, 1);
        if (column >= 5 || std::string(name ? name : "") != kColumns[column] || pk != (column == 0 ? 1 : 0)) shape = false;
        ++column;
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return Schema::Other;
    rc = SQLITE_OK;
    if (!shape || column != 5 || !index) {
        why = "its prefs table has another shape or no primary key";
        return Schema::Other;
    }
    return Schema::Ours;
}

std::string StampSql(uint32_t storeId) {
    return "PRAGMA user_version=" + std::to_string(static_cast<int32_t>(storeId));
}

uint32_t NewStoreId() {
    std::random_device random;
    uint32_t id = 0;
    while (id == 0) id = random() & 0x7fffffff;
    return id;
}

int Exec(sqlite3* db, const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }

int PrepareStatements(Store& s, uint32_t storeId) {
    for (int q = 0; q < kQueryCount; ++q) {
        const int rc = sqlite3_prepare_v3(s.db, kQuerySql[q], -1, SQLITE_PREPARE_PERSISTENT, &s.statements[q], nullptr);
        if (rc != SQLITE_OK) return rc;
    }
    return sqlite3_prepare_v3(s.db, StampSql(storeId).c_str(), -1, SQLITE_PREPARE_PERSISTENT, &s.stamp, nullptr);
}

// Sets the connection up and proves the file really is this game's readable preference store:
// opening is lazy in SQLite, so damage only shows once pages are read. Nothing is written
// before the checks pass, so a file that fails them is moved aside exactly as it was found.
OpenResult Prepare(Store& s, bool onDisk, std::string& error) {
    sqlite3_extended_result_codes(s.db, 1);
    sqlite3_busy_timeout(s.db, kBusyTimeoutMs);
    auto failed = [&](int rc) {
        error = sqlite3_errmsg(s.db);
        return Classify(rc);
    };
    std::string answer;
    // The full check: it also reads every index, which the quick one skips.
    int rc = QueryText(s.db, "PRAGMA integrity_check", answer);
    if (rc != SQLITE_OK) return failed(rc);
    if (answer != "ok") {
        error = "integrity_check: " + answer;
        return OpenResult::Damaged;
    }
    std::string why;
    const Schema schema = ReadSchema(s.db, why, rc);
    if (rc != SQLITE_OK) return failed(rc);
    if (schema == Schema::Other) {
        error = "not a preference store: " + why;
        return OpenResult::Damaged;
    }
    rc = QueryText(s.db, "PRAGMA application_id", answer);
    if (rc != SQLITE_OK) return failed(rc);
    const uint32_t appId = static_cast<uint32_t>(std::strtoll(answer.c_str(), nullptr, 10));
    if (appId != 0 && appId != kApplicationId) {
        error = "the database belongs to another program (application id " + answer + ")";
        return OpenResult::Damaged;
    }
    rc = QueryText(s.db, "PRAGMA user_version", answer);
    if (rc != SQLITE_OK) return failed(rc);
    uint32_t storeId = static_cast<uint32_t>(std::strtoll(answer.c_str(), nullptr, 10));

    if (s.readOnly) {
        if (schema == Schema::Ours) {
            rc = sqlite3_prepare_v3(s.db, kQuerySql[kSelect], -1, SQLITE_PREPARE_PERSISTENT,
                                    &s.statements[kSelect], nullptr);
            if (rc != SQLITE_OK) return failed(rc);
        }
        return OpenResult::Opened;
    }
    // The identity goes into the main file before any log exists, so every log written
    // later can be checked against it.
    if (schema == Schema::Empty || appId == 0 || storeId == 0) {
        if (storeId == 0) storeId = NewStoreId();
        std::string sql = "BEGIN IMMEDIATE; PRAGMA application_id=" + std::to_string(static_cast<int32_t>(kApplicationId)) +
                          "; " + StampSql(storeId) + ";";
        if (schema == Schema::Empty) sql += std::string(" ") + kCreateTable + ";";
        sql += " COMMIT;";
        rc = Exec(s.db, sql);
        if (rc != SQLITE_OK) {
            error = sqlite3_errmsg(s.db);
            Exec(s.db, "ROLLBACK");
            return Classify(rc);
        }
    }
    if (onDisk) {
        rc = QueryText(s.db, "PRAGMA journal_mode=WAL", answer);
        if (rc != SQLITE_OK) return failed(rc);
        if (answer != "wal") Log::Warning("PlayerPrefs: {} stays in journal mode {}", ForLog(s.path), ForLog(answer));
        rc = Exec(s.db, "PRAGMA synchronous=FULL");
        if (rc != SQLITE_OK) return failed(rc);
    }
    rc = PrepareStatements(s, storeId);
    if (rc != SQLITE_OK) return failed(rc);
    if (onDisk) {
        PrefsFiles::RestrictToOwner(s.path + "-wal");
        PrefsFiles::RestrictToOwner(s.path + "-shm");
    }
    return OpenResult::Opened;
}

// Opens path for reading only, without creating a log or index file beside it when there
// is no log to read.
// A salvage also reads a file shorter than its header says, which SQLite otherwise refuses.
int OpenForReading(const std::string& path, bool ignoreLog, sqlite3** db, bool salvage = false) {
    struct stat st;
    const bool haveLog = !ignoreLog && ::stat((path + "-wal").c_str(), &st) == 0 && st.st_size > 0;
    int rc = SQLITE_CANTOPEN;
    for (const char* query : {haveLog ? "mode=ro" : "immutable=1", "immutable=1"}) {
        rc = sqlite3_open_v2(UriFor(path, query).c_str(), db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        std::string answer;
        if (rc == SQLITE_OK && salvage) rc = Exec(*db, "PRAGMA writable_schema=ON");
        if (rc == SQLITE_OK) rc = QueryText(*db, "SELECT count(*) FROM sqlite_master", answer);
        if (rc == SQLITE_OK || IsDamage(rc)) return rc;
        sqlite3_close_v2(*db);
        *db = nullptr;
    }
    return rc;
}

OpenResult OpenAt(const std::string& path, bool readOnly, bool ignoreLog, std::string& error) {
    Store& s = TheStore();
    s.Close();
    const bool onDisk = path != kMemoryPath;
    int rc;
    if (readOnly) {
        rc = OpenForReading(path, ignoreLog, &s.db);
    } else {
        if (onDisk && !PrefsFiles::CreateOwnerOnlyFile(path, error)) return OpenResult::Failed;
        rc = sqlite3_open_v2(path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    }
    if (rc != SQLITE_OK) {
        error = s.db ? sqlite3_errmsg(s.db) : sqlite3_errstr(rc);
        s.Close();
        return Classify(rc);
    }
    s.path = onDisk ? path : "";
    s.readOnly = readOnly;
    const OpenResult result = Prepare(s, onDisk, error);
    if (result != OpenResult::Opened) s.Close();
    return result;
}

// The store used before Open, after Close, and when the file cannot be used at all.
void OpenMemory() {
    std::string error;
    if (OpenAt(kMemoryPath, false, false, error) != OpenResult::Opened) {
        Log::Error("PlayerPrefs: could not open a store in memory: {}", ForLog(error));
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
    TheStore().lastWriteFailed = true;
    Log::Error("PlayerPrefs: could not {} \"{}\" in {}: {}", action, key, ForLog(Where()), ForLog(why));
}

int Step(sqlite3_stmt* stmt) {
    Use use(stmt);
    return sqlite3_step(stmt);
}

// Runs one write of the open batch. A write after a failed one is refused, so that a batch
// never leaves part of its writes behind.
template <class Bind>
void Write(const char* action, const std::string& key, Query query, Bind bind) {
    Store& s = Ready();
    if (!s.db) {
        WriteFailed(action, key, "no store");
        return;
    }
    if (s.readOnly) {
        ++s.failedWrites;
        if (!s.toldReadOnly) {
            s.toldReadOnly = true;
            Log::Error("PlayerPrefs: {} is read-only; nothing is saved in this run", ForLog(s.path));
        }
        return;
    }
    PlayerPrefs::Batch batch;
    if (s.batchFailed) {
        WriteFailed(action, key, s.batchError);
        return;
    }
    Use use(s.statements[query]);
    const int bound = bind(use.get());
    const int rc = bound == SQLITE_OK ? sqlite3_step(use.get()) : bound;
    if (rc != SQLITE_DONE) {
        s.batchFailed = true;
        s.batchError = std::string("an earlier write of the same change failed: ") + sqlite3_errmsg(s.db);
        WriteFailed(action, key, sqlite3_errmsg(s.db));
    }
}

void Upsert(const std::string& key, int kind, const sqlite3_int64* ival, const double* rval,
            const std::string* sval) {
    TheStore().warnedKeys.erase(key);  // a value of another kind later on is news again
    Write("set", key, kUpsert, [&](sqlite3_stmt* stmt) {
        int rc = BindText(stmt, 1, key);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, 2, kind);
        if (rc == SQLITE_OK) rc = ival ? sqlite3_bind_int64(stmt, 3, *ival) : sqlite3_bind_null(stmt, 3);
        if (rc == SQLITE_OK) rc = rval ? sqlite3_bind_double(stmt, 4, *rval) : sqlite3_bind_null(stmt, 4);
        if (rc == SQLITE_OK) rc = sval ? BindText(stmt, 5, *sval) : sqlite3_bind_null(stmt, 5);
        return rc;
    });
}

void Checkpoint(Store& s) {
    if (!s.db || s.path.empty() || s.readOnly) return;
    const int rc = sqlite3_wal_checkpoint_v2(s.db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) Log::Warning("PlayerPrefs: checkpoint of {} failed: {}", ForLog(s.path), ForLog(sqlite3_errmsg(s.db)));
}

struct Row {
    int kind = 0;
    int ivalType = SQLITE_NULL;
    sqlite3_int64 ival = 0;
    int rvalType = SQLITE_NULL;
    double rval = 0.0;
    std::string sval;
};

// False when the key is absent or could not be read (the latter is logged).
bool Read(const std::string& key, Row& row) {
    Store& s = Ready();
    if (!s.db || !s.statements[kSelect]) return false;
    Use use(s.statements[kSelect]);
    sqlite3_stmt* stmt = use.get();
    int rc = BindText(stmt, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE) return false;
    if (rc != SQLITE_ROW) {
        Log::Error("PlayerPrefs: could not read \"{}\" from {}: {}", key, ForLog(Where()), ForLog(sqlite3_errmsg(s.db)));
        return false;
    }
    row.kind = sqlite3_column_int(stmt, 0);
    row.ivalType = sqlite3_column_type(stmt, 1);
    row.ival = sqlite3_column_int64(stmt, 1);
    row.rvalType = sqlite3_column_type(stmt, 2);
    row.rval = sqlite3_column_double(stmt, 2);
    const void* text = sqlite3_column_blob(stmt, 3);
    row.sval.assign(text ? static_cast<const char*>(text) : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 3)));
    return true;
}

// A row that could still be read from a damaged store: key, kind, ival, rval, sval.
using SavedRow = PrefsPages::Row;

// Reads every row of the prefs table that the file's pages still hold, one per key (where a
// key appears twice, the later row wins), in the order they were written. lost is the number
// of rows the key index knows of that could not be read, or -1 when the index cannot tell.
std::vector<SavedRow> Salvage(const std::string& path, bool ignoreLog, sqlite3* db, int& lost) {
    PrefsPages::Table table = PrefsPages::ReadTable(path, "prefs", ignoreLog);
    std::map<std::string, SavedRow> byKey;
    for (SavedRow& row : table.rows) {
        auto& c = row.columns;
        // Anything else is not one of our rows (a stray page of some other table).
        if (c.size() < 2 || c.size() > 5 || c[0].type != PrefsPages::Value::Text ||
            c[1].type != PrefsPages::Value::Integer) {
            continue;
        }
        c.resize(5);  // columns a row was written without read as NULL
        auto [at, added] = byKey.try_emplace(c[0].bytes, SavedRow {});
        if (added || row.rowid > at->second.rowid) at->second = std::move(row);
    }
    std::vector<SavedRow> rows;
    rows.reserve(byKey.size());
    for (auto& entry : byKey) rows.push_back(std::move(entry.second));
    std::sort(rows.begin(), rows.end(), [](const SavedRow& x, const SavedRow& y) { return x.rowid < y.rowid; });

    lost = -1;
    std::string answer;
    if (db && QueryText(db, "SELECT count(*) FROM prefs INDEXED BY sqlite_autoindex_prefs_1", answer) == SQLITE_OK) {
        const long long known = std::strtoll(answer.c_str(), nullptr, 10);
        const long long read = static_cast<long long>(rows.size());
        lost = known > read ? static_cast<int>(known - read) : 0;
    }
    return rows;
}

int Bind(sqlite3_stmt* stmt, int index, const PrefsPages::Value& v) {
    switch (v.type) {
        case PrefsPages::Value::Integer: return sqlite3_bind_int64(stmt, index, v.integer);
        case PrefsPages::Value::Real: return sqlite3_bind_double(stmt, index, v.real);
        case PrefsPages::Value::Text: return BindText(stmt, index, v.bytes);
        case PrefsPages::Value::Blob:
            return sqlite3_bind_blob64(stmt, index, v.bytes.data(), v.bytes.size(), SQLITE_TRANSIENT);
        case PrefsPages::Value::Null: break;
    }
    return sqlite3_bind_null(stmt, index);
}

// Writes the rows into the store just opened, in one commit.
int Restore(const std::vector<SavedRow>& rows) {
    Store& s = TheStore();
    int written = 0;
    {
        PlayerPrefs::Batch batch;
        for (const SavedRow& row : rows) {
            Use use(s.statements[kUpsert]);
            int rc = SQLITE_OK;
            for (int i = 0; i < 5 && rc == SQLITE_OK; ++i) rc = Bind(use.get(), i + 1, row.columns[i]);
            if (rc == SQLITE_OK && sqlite3_step(use.get()) == SQLITE_DONE) ++written;
        }
    }
    return written;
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

namespace {

// A repair builds the fresh store under the first name and renames it to the second once it
// is complete and on the disk; only then is the damaged file moved aside and the fresh one
// renamed into its place. A kill at any point leaves either the damaged file with all it
// held or the complete fresh store, and the next start carries on from there.
std::string BuildingName(const std::string& path) { return path + ".repair-new"; }
std::string ReadyName(const std::string& path) { return path + ".repair"; }

// Puts the complete fresh store in the place of the damaged one; the latter's new name, or ""
// with error set.
std::string SwapInRepair(const std::string& path, std::string& error) {
    std::string aside = "(it was already moved)";
    if (PrefsFiles::Exists(path)) {
        std::string moveError;
        aside = PrefsFiles::LinkAside(path, moveError);
        if (aside.empty()) {
            error = "could not move it aside: " + moveError;
            return "";
        }
    }
    if (PrefsFiles::Exists(path + "-wal")) {
        // The file went aside but the kill came before its log followed.
        std::string moveError;
        if (PrefsFiles::MoveLogAside(path, moveError).empty()) {
            error = "could not move the old log aside: " + moveError;
            return "";
        }
    }
    ::unlink((path + "-shm").c_str());
    return PrefsFiles::RenameOver(ReadyName(path), path, error) ? aside : "";
}

// Finishes or restarts a repair that an earlier run did not get to the end of. False when
// one was found and could not be finished (error set).
bool ResumeRepair(const std::string& path, std::string& error) {
    if (PrefsFiles::Exists(BuildingName(path))) {
        // Half built: the damaged file is still in place, so the repair simply runs again.
        PrefsFiles::RemoveDatabase(BuildingName(path));
        Log::Warning("PlayerPrefs: an earlier repair of {} was cut short; it starts again", ForLog(path));
    }
    if (!PrefsFiles::Exists(ReadyName(path))) return true;
    const std::string aside = SwapInRepair(path, error);
    if (aside.empty()) return false;
    Log::Error("PlayerPrefs: an earlier repair of {} was cut short; finished it with the rows it had rescued "
               "(the damaged store is at {})",
               ForLog(path), ForLog(aside));
    return true;
}

// Builds the complete fresh store at ReadyName(path) from the rows: error set when it fails.
bool BuildRepair(const std::string& path, const std::vector<SavedRow>& rows, int& saved, std::string& error) {
    const std::string building = BuildingName(path);
    PrefsFiles::RemoveDatabase(building);
    if (OpenAt(building, false, false, error) != OpenResult::Opened) return false;
    const int failedBefore = TheStore().failedWrites;
    saved = Restore(rows);
    const int failed = TheStore().failedWrites - failedBefore;
    TheStore().Close();  // the last connection folds its log into the file and deletes it
    if (failed > 0 || saved != static_cast<int>(rows.size())) {
        error = "the rescued rows could not be written";
    } else if (PrefsFiles::Exists(building + "-wal")) {
        error = "the fresh store kept its log";
    } else if (!PrefsFiles::SyncToDisk(building)) {
        error = "the fresh store could not be flushed to the disk";
    } else if (PrefsFiles::RenameOver(building, ReadyName(path), error)) {
        return true;
    }
    PrefsFiles::RemoveDatabase(building);
    return false;
}

// Moves a damaged store aside and starts a fresh one with every row that could still be read.
// For a file that cannot be written the rows go into a store in memory instead.
OpenResult Replace(const std::string& path, bool readOnly, bool ignoreLog, const std::string& damage,
                   std::string& error) {
    std::vector<SavedRow> rows;
    int lost = -1;
    sqlite3* old = nullptr;
    if (OpenForReading(path, ignoreLog, &old, true) != SQLITE_OK) {
        sqlite3_close_v2(old);
        old = nullptr;
    }
    rows = Salvage(path, ignoreLog, old, lost);
    sqlite3_close_v2(old);
    const std::string lostText = lost < 0 ? "an unknown number" : std::to_string(lost);

    if (readOnly) {
        Log::Error("PlayerPrefs: {} is damaged ({}) and read-only; {} rows could be read, {} lost", ForLog(path), ForLog(damage),
                   rows.size(), lostText);
        if (OpenAt(kMemoryPath, false, false, error) != OpenResult::Opened) return OpenResult::Failed;
        Restore(rows);
        return OpenResult::Opened;
    }
    int saved = 0;
    std::string repairError;
    if (!BuildRepair(path, rows, saved, repairError)) {
        error = damage + "; the repair failed, the file is left as it is: " + repairError;
        return OpenResult::Failed;
    }
    const std::string aside = SwapInRepair(path, repairError);
    if (aside.empty()) {
        error = damage + "; " + repairError;
        return OpenResult::Failed;
    }
    const OpenResult result = OpenAt(path, false, false, error);
    if (result != OpenResult::Opened) return result;
    Log::Error("PlayerPrefs: {} was damaged ({}); moved it to {} and started a fresh store with the {} rows "
               "that could be read ({} lost)",
               ForLog(path), ForLog(damage), ForLog(aside), saved, lostText);
    return OpenResult::Opened;
}

}  // namespace

bool PlayerPrefs::Open(const std::string& path) {
    Store& store = TheStore();
    store.Close();
    store.failedWrites = 0;
    store.cannotSave = false;
    std::string error;
    OpenResult result = OpenResult::Failed;
    bool readOnly = false;
    bool ignoreLog = false;
    if (path == kMemoryPath) {
        result = OpenAt(path, false, false, error);
    } else if (!PrefsFiles::MoveOddCompanionsAside(path, error)) {
        result = OpenResult::Failed;
    } else {
        if (PrefsFiles::Writable(path) && !ResumeRepair(path, error)) {
            Log::Error("PlayerPrefs: could not finish an earlier repair of {}: {}", ForLog(path), ForLog(error));
        }
        const PrefsFiles::Header header = PrefsFiles::ReadHeader(path);
        readOnly = header.exists && !PrefsFiles::Writable(path);
        if (header.exists && !header.regular) {
            error = "not a regular file";
            result = OpenResult::Damaged;
        } else if (header.exists && header.size > 0 && !header.database) {
            // Caught before SQLite sees it: SQLite would otherwise clear a -wal found beside it.
            error = "file is not a database";
            result = OpenResult::Damaged;
        } else {
            const PrefsFiles::LogState log = PrefsFiles::InspectLog(path, header, kApplicationId);
            if (log == PrefsFiles::LogState::Foreign) {
                std::string moveError = "the folder is read-only";
                const std::string aside = readOnly ? "" : PrefsFiles::MoveLogAside(path, moveError);
                if (aside.empty()) {
                    // Unmovable: reading the main file alone keeps the log out of play.
                    readOnly = ignoreLog = true;
                    Log::Error("PlayerPrefs: the log beside {} belongs to another database and cannot be moved: {}",
                               ForLog(path), ForLog(moveError));
                } else {
                    Log::Error("PlayerPrefs: the log beside {} belongs to another database; moved it to {}",
                               ForLog(path), ForLog(aside));
                }
            }
            // A log replays what the main file lacks, and a rollback journal left by a kill puts
            // back what it held; without either the file must hold every page.
            struct stat journal;
            const bool hotJournal = ::stat((path + "-journal").c_str(), &journal) == 0 && journal.st_size > 0;
            if (header.Truncated() && log != PrefsFiles::LogState::Plausible && !hotJournal) {
                error = "the file is shorter than the pages it holds";
                result = OpenResult::Damaged;
            } else {
                result = OpenAt(path, readOnly, ignoreLog, error);
                // A connection that SQLite could only open for reading is treated as such.
                if (result == OpenResult::Opened && !readOnly && sqlite3_db_readonly(store.db, "main") == 1) {
                    readOnly = true;
                    result = OpenAt(path, true, ignoreLog, error);
                }
            }
        }
        if (result == OpenResult::Damaged) {
            if (header.exists && header.regular && header.database) {
                result = Replace(path, readOnly, ignoreLog, error, error);
            } else {
                std::string moveError;
                const std::string aside = PrefsFiles::MoveAside(path, moveError);
                if (aside.empty()) {
                    Log::Error("PlayerPrefs: {} is not a readable database ({}) and could not be moved aside: {}",
                               ForLog(path), ForLog(error), ForLog(moveError));
                    result = OpenResult::Failed;
                } else {
                    Log::Error("PlayerPrefs: {} is not a readable database ({}); moved it to {} and started a "
                               "fresh store",
                               ForLog(path), ForLog(error), ForLog(aside));
                    result = OpenAt(path, false, false, error);
                }
            }
        }
    }
    if (result != OpenResult::Opened) {
        Log::Error("PlayerPrefs: could not open {} ({}); preferences are kept in memory only", ForLog(path),
                   ForLog(error));
        OpenMemory();
        store.cannotSave = true;
        return false;
    }
    if (readOnly) {
        store.cannotSave = true;
        Log::Warning("PlayerPrefs: {} can only be read; progress of this run will not be saved", ForLog(path));
    }
    store.opened = true;
    store.path = path;
    return true;
}

void PlayerPrefs::Close() {
    TheStore().Close();
    TheStore().cannotSave = false;
}

bool PlayerPrefs::IsOpen() { return TheStore().opened; }

bool PlayerPrefs::CanSave() { return !TheStore().cannotSave; }

bool PlayerPrefs::WritesWork() { return CanSave() && !TheStore().lastWriteFailed; }

std::string PlayerPrefs::path() { return TheStore().opened ? TheStore().path : ""; }

PlayerPrefs::Batch::Batch() : uncaught_(std::uncaught_exceptions()) {
    Store& s = Ready();
    if (!s.db || s.readOnly || s.depth++ > 0) return;
    s.batchFailed = false;
    const int rc = Step(s.statements[kBegin]);
    if (rc != SQLITE_DONE) {
        // Nothing of the batch may go in one write at a time: each of its writes is refused.
        s.batchFailed = true;
        s.batchError = sqlite3_errmsg(s.db);
    }
}

PlayerPrefs::Batch::~Batch() {
    Store& s = TheStore();
    if (!s.db || s.readOnly || s.depth == 0) return;
    if (std::uncaught_exceptions() > uncaught_) s.batchFailed = true;
    if (--s.depth > 0) return;
    const bool began = !sqlite3_get_autocommit(s.db);
    if (!s.batchFailed) {
        int rc = Step(s.stamp);
        if (rc == SQLITE_DONE) rc = Step(s.statements[kCommit]);
        if (rc != SQLITE_DONE) {
            s.batchFailed = true;
            WriteFailed("commit", "*", sqlite3_errmsg(s.db));
        } else {
            s.lastWriteFailed = false;
        }
    }
    if (s.batchFailed && began && !sqlite3_get_autocommit(s.db)) Step(s.statements[kRollback]);
    s.batchFailed = false;
    if (s.checkpointDue) {
        s.checkpointDue = false;
        Checkpoint(s);
    }
}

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
    if (!PrefsFiles::MakeDirectories(dir, error)) Log::Error("PlayerPrefs: could not create {}: {}", ForLog(dir), ForLog(error));
    return (std::filesystem::path(dir) / kFileName).string();
}

namespace {

const char* KindName(int kind) {
    switch (kind) {
        case kInt: return "a whole number";
        case kFloat: return "a decimal number";
        case kString: return "text";
        default: return nullptr;
    }
}

// A value the caller cannot use reads as the default; the log hears of it once per key.
template <class Default>
void Unreadable(const std::string& key, const std::string& why, const Default& defaultValue) {
    if (!TheStore().warnedKeys.insert(key).second) return;
    Log::Warning("PlayerPrefs: \"{}\" {}; it reads as {}", key, why, defaultValue);
}

// True when the row is of the kind asked for; otherwise says so (once) and the default is used.
template <class Default>
bool OfKind(const std::string& key, const Row& row, int wanted, const Default& defaultValue) {
    if (row.kind == wanted) return true;
    const char* stored = KindName(row.kind);
    Unreadable(key,
               std::string("is stored as ") + (stored ? stored : "kind " + std::to_string(row.kind)) +
                   ", not as " + KindName(wanted),
               defaultValue);
    return false;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    Row row;
    if (!Read(key, row) || !OfKind(key, row, kInt, defaultValue)) return defaultValue;
    if (row.ivalType != SQLITE_INTEGER) {
        Unreadable(key, "holds no whole number", defaultValue);
        return defaultValue;
    }
    if (row.ival < std::numeric_limits<int>::min() || row.ival > std::numeric_limits<int>::max()) {
        Unreadable(key, "holds " + std::to_string(row.ival) + ", which is out of range for an int", defaultValue);
        return defaultValue;
    }
    return static_cast<int>(row.ival);
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    Row row;
    if (!Read(key, row) || !OfKind(key, row, kFloat, defaultValue)) return defaultValue;
    // SQLite keeps a NaN as NULL.
    if (row.rvalType == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    if (row.rvalType != SQLITE_FLOAT && row.rvalType != SQLITE_INTEGER) {
        Unreadable(key, "holds no number", defaultValue);
        return defaultValue;
    }
    return static_cast<float>(row.rval);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    Row row;
    if (!Read(key, row) || !OfKind(key, row, kString, "\"" + defaultValue + "\"")) return defaultValue;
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
    Write("delete", key, kDelete, [&](sqlite3_stmt* stmt) { return BindText(stmt, 1, key); });
}

void PlayerPrefs::DeleteAll() {
    Write("delete", "*", kDeleteAll, [](sqlite3_stmt*) { return SQLITE_OK; });
}

void PlayerPrefs::Save() {
    Store& s = TheStore();
    if (s.depth > 0) {
        s.checkpointDue = true;  // a checkpoint cannot run inside the open transaction
        return;
    }
    Checkpoint(s);
}

int PlayerPrefs::failedWrites() { return TheStore().failedWrites; }

}  // namespace eng
