#pragma once
// File-system chores around the preference database: owner-only directories and files, and
// moving an unreadable database out of the way without ever overwriting anything.
#include <string>

namespace eng::PrefsFiles {

// mkdir -p with mode 0700 for every directory it creates. False (and error set) when a
// component cannot be created or exists but is not a directory.
bool MakeDirectories(const std::string& dir, std::string& error);

// Makes sure path exists as a file readable by its owner only: a new file is created 0600,
// an existing one loses its group and other bits.
bool CreateOwnerOnlyFile(const std::string& path, std::string& error);

// False only for a non-empty file that does not start like an SQLite database. A missing,
// empty or unreadable file passes; SQLite has the last word on those.
bool HasDatabaseHeader(const std::string& path);

// Drops group and other bits of path if it exists (the database's -wal and -shm files).
void RestrictToOwner(const std::string& path);

// Renames path (and its -wal/-shm companions) to "<path>.corrupt-YYYYMMDD-HHMMSS", adding
// "-1", "-2"... when that name is taken. Returns the new name, or "" with error set.
std::string MoveAside(const std::string& path, std::string& error);

}  // namespace eng::PrefsFiles
