#pragma once
// File-system chores around the preference database: owner-only directories and files, and
// moving an unreadable database out of the way without ever overwriting anything.
#include <cstdint>
#include <string>

namespace eng::PrefsFiles {

// A path or an error text as a log line shows it: the data folder is the player's choice, so
// its name may hold anything, and so may the texts of a damaged database.
std::string ForLog(const std::string& text);

// What the first 100 bytes of a database file and its size say about it.
struct Header {
    bool exists = false;
    bool regular = false;      // a regular file (not a directory, device...)
    uint64_t size = 0;
    bool database = false;     // starts like an SQLite database and holds a whole header
    uint32_t pageSize = 0;
    uint32_t pages = 0;        // the page count the header vouches for; 0 when it does not
    uint32_t applicationId = 0;
    uint32_t userVersion = 0;
    // Shorter than the pages it claims, or not a whole number of pages.
    bool Truncated() const;
};
Header ReadHeader(const std::string& path);

// What the write-ahead log beside a database holds, judged against that database's header.
enum class LogState {
    None,     // no log, or one without a whole frame of the current generation
    Plausible,
    Foreign,  // cannot belong to this database
};
// A log belongs to a store of applicationId only if its newest copy of page 1 carries the
// database's own application id and store id (the store stamps page 1 in every commit).
LogState InspectLog(const std::string& path, const Header& db, uint32_t applicationId);

// The directory (and the file, when it exists) can be written by this process.
bool Writable(const std::string& path);

// Renames path-wal and path-shm to "<path>-wal.foreign-YYYYMMDD-HHMMSS" (and "-shm...").
// Returns the log's new name, or "" with error set.
std::string MoveLogAside(const std::string& path, std::string& error);

// mkdir -p with mode 0700 for every directory it creates. False (and error set) when a
// component cannot be created or exists but is not a directory.
bool MakeDirectories(const std::string& dir, std::string& error);

// Makes sure path exists as a file readable by its owner only: a new file is created 0600,
// an existing one loses its group and other bits.
bool CreateOwnerOnlyFile(const std::string& path, std::string& error);

// Drops group and other bits of path if it exists (the database's -wal and -shm files).
void RestrictToOwner(const std::string& path);

// Renames path (and its -wal/-shm companions) to "<path>.corrupt-YYYYMMDD-HHMMSS", adding
// "-1", "-2"... when that name is taken. Returns the new name, or "" with error set.
std::string MoveAside(const std::string& path, std::string& error);

// Moves aside each file beside the database that SQLite or the repair would open and that is
// no regular file (a FIFO, a device, a directory, a link to one): opening a FIFO waits for a
// writer for ever. Each move is logged; false with error set when one cannot be moved.
bool MoveOddCompanionsAside(const std::string& path, std::string& error);

// Like MoveAside, but the file keeps its own name as well (a hard link): the caller then puts
// another file in its place by RenameOver. A name given by an earlier, interrupted call is
// found and returned again. Falls back to MoveAside where hard links are not to be had.
std::string LinkAside(const std::string& path, std::string& error);

// The file exists (a dangling link counts: it takes the name).
bool Exists(const std::string& path);

// Flushes the file to the disk, then its directory entry. False when either fails.
bool SyncToDisk(const std::string& path);

// Renames from to to, replacing to, and flushes the directory: the swap is atomic and durable.
bool RenameOver(const std::string& from, const std::string& to, std::string& error);

// Deletes path and its -wal, -shm and -journal companions, where they exist.
void RemoveDatabase(const std::string& path);

}  // namespace eng::PrefsFiles
