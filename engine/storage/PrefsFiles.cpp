/*
 * Wraps POSIX calls so that a preference database and its side files can be created, judged,
 * renamed and flushed without opening them through SQLite. ReadHeader takes the fixed fields from
 * the database file, and InspectLog needs that result to decide whether the log beside it can
 * belong to it. The functions that move files aside look for a free name and step to the next
 * number when a name turns out to be taken. RenameOver and RemoveDatabase are the ones that
 * replace or delete. No state is kept between calls, but failures travel in errno, so it has to be
 * turned into text before another call changes it.
 */
#include "engine/storage/PrefsFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"

namespace eng::PrefsFiles {

namespace {

std::string ErrnoText() { return std::strerror(errno); }

// Never replaces an existing target. Falls back to a checked plain rename on file systems
// without RENAME_NOREPLACE; the window there is tiny and only our own process writes here.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    // The kernel checks the target and renames in one step, so no file can appear under the new
    // name in between.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // EINVAL comes from a file system that lacks the flag and ENOSYS from a kernel that lacks the
    // call. Any other errno, EEXIST included, is a real refusal and stays set for the caller.
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (Exists(to)) {
        // Sets what renameat2 would have set: PutAside and MoveLogAside try the next number on
        // EEXIST and give up on anything else.
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// A freshly created or renamed file is only durable once its directory entry is.
bool SyncDirectoryOf(const std::string& path) {
    std::string dir = std::filesystem::path(path).parent_path().string();
    // A bare file name has an empty parent path, which open would refuse, so the current directory
    // is meant.
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// SQLite stores these fields with the high byte first. Joining single bytes works on any host and
// at any alignment: 00 00 10 00 gives 4096.
uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Reads up to n bytes at offset; the count read, or -1.
ssize_t ReadAt(int fd, unsigned char* into, size_t n, uint64_t offset) {
    size_t done = 0;
    // pread may deliver less than asked, so the loop runs until n bytes are there or the file
    // ends. A count below n therefore means end of file, and callers compare it with the size they
    // wanted.
    while (done < n) {
        const ssize_t got = ::pread(fd, into + done, n - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

// Local time in whole seconds: two moves within one second get the same stamp, which is why the
// callers can append a number.
std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

std::string ForLog(const std::string& text) { return SafeLogText(text, 2 * kLogTextLimit); }

bool Exists(const std::string& path) {
    // Any lstat failure reads as "not there", including a folder that may not be searched.
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

bool SyncToDisk(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    // The directory entry is flushed only after the contents are on disk, so a name is not made
    // durable for data that failed to get there.
    return synced && SyncDirectoryOf(path);
}

bool RenameOver(const std::string& from, const std::string& to, std::string& error) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        error = "cannot rename " + from + ": " + ErrnoText();
        return false;
    }
    // The rename has already happened here. A false result from this branch means it may not
    // survive a power loss, not that the old file is back.
    if (!SyncDirectoryOf(to)) {
        error = "cannot flush the folder of " + to + ": " + ErrnoText();
        return false;
    }
    return true;
}

void RemoveDatabase(const std::string& path) {
    // The database itself, the empty suffix, goes last: a stop part way cannot leave a log without
    // its database, waiting beside the next file of that name. Unlinking a missing file just fails
    // and is ignored.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) ::unlink((path + suffix).c_str());
    SyncDirectoryOf(path);
}

bool MakeDirectories(const std::string& dir, std::string& error) {
    std::filesystem::path current;
    // "/a/b" is walked as "/", "a" and "b", so current grows from "/" to "/a" to "/a/b".
    // Directories that already exist answer EEXIST and keep their mode.
    for (const std::filesystem::path& part : std::filesystem::path(dir)) {
        if (part.empty()) continue;  // trailing separator
        current /= part;
        const std::string p = current.string();
        if (::mkdir(p.c_str(), 0700) == 0) {
            ::chmod(p.c_str(), 0700);  // the umask may have taken owner bits
            continue;
        }
        if (errno != EEXIST) {
            error = p + ": " + ErrnoText();
            return false;
        }
        struct stat st;
        // stat follows links, so a link to a directory is accepted as a component.
        if (::stat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            error = p + ": exists and is not a directory";
            return false;
        }
    }
    return true;
}

bool CreateOwnerOnlyFile(const std::string& path, std::string& error) {
    // O_EXCL makes creation and the test for an existing file one step, so an existing store is
    // never mistaken for a new one.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
        SyncDirectoryOf(path);
        return true;
    }
    if (errno != EEXIST) {
        error = "cannot create the file: " + ErrnoText();
        return false;
    }
    RestrictToOwner(path);
    return true;
}

bool Header::Truncated() const {
    if (!database) return false;
    // The zero test must come first, as it guards the division. With 4096-byte pages and 5 pages
    // claimed, 20480 bytes are needed: 16384 is too short, and 18000 is no whole number of pages.
    // A file longer than its claim passes.
    if (pageSize == 0 || size % pageSize != 0) return true;
    return pages != 0 && size < static_cast<uint64_t>(pages) * pageSize;
}

Header ReadHeader(const std::string& path) {
    static const char kMagic[] = "SQLite format 3";  // 16 bytes with its NUL
    Header h;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return h;
    h.exists = true;
    h.regular = S_ISREG(st.st_mode);
    h.size = static_cast<uint64_t>(st.st_size);
    // Returning before open matters for a FIFO, where open would wait for a writer. Each early
    // return keeps what is known so far, so a caller can tell a missing file from an unreadable
    // one.
    if (!h.regular) return h;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return h;
    unsigned char head[100] = {};
    const ssize_t n = ReadAt(fd, head, sizeof head, 0);
    ::close(fd);
    if (n != static_cast<ssize_t>(sizeof head) || std::memcmp(head, kMagic, sizeof kMagic) != 0) return h;
    h.database = true;
    const uint32_t rawPageSize = (uint32_t(head[16]) << 8) | head[17];
    // The two-byte field cannot hold 65536, so the format writes it as 1.
    h.pageSize = rawPageSize == 1 ? 65536 : rawPageSize;
    // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 1000 & 999 is
    // 992. Zero marks a size that cannot be used, and Truncated then reports true.
    if (h.pageSize < 512 || (h.pageSize & (h.pageSize - 1)) != 0) h.pageSize = 0;
    // The page count in the header is only vouched for while its stamp matches the change counter.
    if (BigEndian32(head + 92) == BigEndian32(head + 24)) h.pages = BigEndian32(head + 28);
    h.userVersion = BigEndian32(head + 60);
    h.applicationId = BigEndian32(head + 68);
    return h;
}

LogState InspectLog(const std::string& path, const Header& db, uint32_t applicationId) {
    const std::string log = path + "-wal";
    // O_NONBLOCK keeps the open from waiting should the log's name belong to a FIFO.
    int fd = ::open(log.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return LogState::None;
    struct stat st;
    const uint64_t size = ::fstat(fd, &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
    unsigned char head[32] = {};
    LogState state = LogState::None;
    if (size >= sizeof head && ReadAt(fd, head, sizeof head, 0) == static_cast<ssize_t>(sizeof head)) {
        const uint32_t magic = BigEndian32(head);
        const uint32_t pageSize = BigEndian32(head + 8);
        // A frame is a 24-byte header and one page. With 4096-byte pages that is 4120 bytes, so a
        // log below 4152 holds no whole frame.
        const uint64_t frameSize = 24 + static_cast<uint64_t>(pageSize);
        if (size < sizeof head + frameSize) {
            state = LogState::None;  // a header alone replays nothing
        } else if ((magic & 0xfffffffe) != 0x377f0682 || !db.database || pageSize != db.pageSize) {
            // The lowest bit of the magic only selects the checksum's byte order and is masked
            // off. A log with another page size cannot have been written for this database.
            state = LogState::Foreign;
        } else {
            // Frames of the current generation carry the header's salts; older ones are dead.
            bool sawPageOne = false, pageOneMatches = false, sawFrame = false;
            // The page size equals the database's by now, so this buffer is at most 65560 bytes
            // whatever the log claims.
            std::vector<unsigned char> frame(static_cast<size_t>(frameSize));
            for (uint64_t at = sizeof head; at + frameSize <= size; at += frameSize) {
                if (ReadAt(fd, frame.data(), frame.size(), at) != static_cast<ssize_t>(frame.size())) break;
                // SQLite restarts a log from the front under new salts, leaving older frames
                // behind the new ones. The first mismatch therefore ends the current generation.
                if (std::memcmp(frame.data() + 8, head + 16, 8) != 0) break;
                sawFrame = true;
                if (BigEndian32(frame.data()) != 1) continue;
                sawPageOne = true;
                const unsigned char* page = frame.data() + 24;
                // Each later copy of page 1 replaces the verdict, so the newest one decides.
                pageOneMatches = BigEndian32(page + 68) == db.applicationId && BigEndian32(page + 60) == db.userVersion;
            }
            if (!sawFrame) state = LogState::None;
            else if (sawPageOne) state = pageOneMatches ? LogState::Plausible : LogState::Foreign;
            // Our own store stamps page 1 in every commit; an older store without the id did not.
            else state = db.applicationId == applicationId ? LogState::Foreign : LogState::Plausible;
        }
    }
    ::close(fd);
    return state;
}

bool Writable(const std::string& path) {
    std::string dir = std::filesystem::path(path).parent_path().string();
    if (dir.empty()) dir = ".";
    // AT_EACCESS: what this process may do, not what its real user could.
    if (::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return false;
    // A file still to be created needs only the folder. The folder is tested even for an existing
    // file, because SQLite creates its log and journal beside it.
    if (!Exists(path)) return true;
    return ::faccessat(AT_FDCWD, path.c_str(), R_OK | W_OK, AT_EACCESS) == 0;
}

std::string MoveLogAside(const std::string& path, std::string& error) {
    const std::string stamp = ".foreign-" + Timestamp();
    for (int n = 0; n < 10000; ++n) {
        const std::string tail = n == 0 ? stamp : stamp + "-" + std::to_string(n);
        const std::string wal = path + "-wal" + tail, shm = path + "-shm" + tail;
        // Both names have to be free, so that the log and its -shm file keep the same tail and can
        // be matched later.
        if (Exists(wal) || Exists(shm)) continue;
        if (!RenameNoReplace(path + "-wal", wal)) {
            if (errno == EEXIST) continue;
            error = ErrnoText();
            return "";
        }
        // Failing here is only a warning: the log, which holds the data, has already moved, and
        // its new name is still returned.
        if (Exists(path + "-shm") && !RenameNoReplace(path + "-shm", shm)) {
            Log::Warning("PlayerPrefs: could not move {}-shm aside: {}", ForLog(path), ErrnoText());
        }
        return wal;
    }
    error = "no free name next to it";
    return "";
}

void RestrictToOwner(const std::string& path) {
    struct stat st;
    // Leaves the file alone when no group or other bit is set. Otherwise the mask clears just
    // those bits: 0644 becomes 0600.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & 077) == 0) return;
    ::chmod(path.c_str(), st.st_mode & 07700);
}

namespace {

// Gives path a "<path>.corrupt-..." name of its own: by renaming it, or, with link, by a
// second name for the same file, so that path itself stays in place.
std::string PutAside(const std::string& path, bool link, std::string& error) {
    const std::string base = path + ".corrupt-" + Timestamp();
    for (int n = 0; n < 10000; ++n) {
        const std::string candidate = n == 0 ? base : base + "-" + std::to_string(n);
        // The companions will take this name too. SQLite finds a log by its database's name, so
        // the set stays readable together only if all three names are free.
        if (Exists(candidate) || Exists(candidate + "-wal") || Exists(candidate + "-shm")) continue;
        const bool done = link ? ::link(path.c_str(), candidate.c_str()) == 0 : RenameNoReplace(path, candidate);
        if (!done) {
            if (errno == EEXIST) continue;
            error = ErrnoText();
            return "";
        }
        // A stale log left beside a fresh database would be replayed into it.
        for (const char* suffix : {"-wal", "-shm"}) {
            const std::string from = path + suffix;
            if (Exists(from) && !RenameNoReplace(from, candidate + suffix)) {
                Log::Warning("PlayerPrefs: could not move {} aside: {}", ForLog(from), ErrnoText());
            }
        }
        SyncDirectoryOf(path);
        return candidate;
    }
    error = "no free name next to it";
    return "";
}

}  // namespace

std::string MoveAside(const std::string& path, std::string& error) { return PutAside(path, false, error); }

bool MoveOddCompanionsAside(const std::string& path, std::string& error) {
    for (const char* suffix : {"-wal", "-shm", "-journal", ".repair", ".repair-new"}) {
        const std::string companion = path + suffix;
        struct stat st;
        if (::lstat(companion.c_str(), &st) != 0) continue;
        // A link that leads nowhere is no file to open; one to a regular file is opened as that.
        if (S_ISLNK(st.st_mode) && ::stat(companion.c_str(), &st) != 0) continue;
        // For a link, st now describes its target, so a link to a regular file passes here while
        // one to a FIFO or a directory goes on to be renamed. The rename moves the link, not what
        // it points to.
        if (S_ISREG(st.st_mode)) continue;
        std::string moveError;
        const std::string aside = PutAside(companion, false, moveError);
        if (aside.empty()) {
            error = companion + " is not a regular file and cannot be moved aside: " + moveError;
            return false;
        }
        Log::Error("PlayerPrefs: {} is not a regular file; moved it to {}", ForLog(companion), ForLog(aside));
    }
    return true;
}

std::string LinkAside(const std::string& path, std::string& error) {
    struct stat target;
    if (::stat(path.c_str(), &target) != 0) {
        error = ErrnoText();
        return "";
    }
    // An earlier run that was stopped half way may have given it its second name already.
    const std::filesystem::path file(path);
    const std::string prefix = file.filename().string() + ".corrupt-";
    // With the error code, a folder that cannot be opened yields no entries instead of an
    // exception, and the search simply finds nothing.
    std::error_code ec;
    const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        struct stat other;
        // Inode and device together identify a file under any name, so another store's copy with a
        // similar name is not taken for this one.
        if (entry.path().filename().string().rfind(prefix, 0) == 0 && ::stat(entry.path().c_str(), &other) == 0 &&
            other.st_ino == target.st_ino && other.st_dev == target.st_dev) {
            return (dir / entry.path().filename()).string();
        }
    }
    // This error is dropped, since the rename below is tried next and reports its own.
    std::string linkError;
    const std::string aside = PutAside(path, true, linkError);
    if (!aside.empty()) return aside;
    // Without hard links the file is renamed, and its name stays empty for a moment.
    return PutAside(path, false, error);
}

}  // namespace eng::PrefsFiles
