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

#include "engine/core/Log.h"

namespace eng::PrefsFiles {

namespace {

std::string ErrnoText() { return std::strerror(errno); }

bool Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;  // a dangling link still takes the name
}

// Never replaces an existing target. Falls back to a checked plain rename on file systems
// without RENAME_NOREPLACE; the window there is tiny and only our own process writes here.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (Exists(to)) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// A freshly created file is only durable once its directory entry is.
void SyncDirectoryOf(const std::string& path) {
    std::string dir = std::filesystem::path(path).parent_path().string();
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

bool MakeDirectories(const std::string& dir, std::string& error) {
    std::filesystem::path current;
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
        if (::stat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            error = p + ": exists and is not a directory";
            return false;
        }
    }
    return true;
}

bool CreateOwnerOnlyFile(const std::string& path, std::string& error) {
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

bool HasDatabaseHeader(const std::string& path) {
    static const char kMagic[] = "SQLite format 3";  // 16 bytes with its NUL
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;
    char head[sizeof kMagic] = {};
    const ssize_t n = ::read(fd, head, sizeof head);
    ::close(fd);
    return n <= 0 || std::memcmp(head, kMagic, std::min<size_t>(static_cast<size_t>(n), sizeof kMagic)) == 0;
}

void RestrictToOwner(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & 077) == 0) return;
    ::chmod(path.c_str(), st.st_mode & 07700);
}

std::string MoveAside(const std::string& path, std::string& error) {
    const std::string base = path + ".corrupt-" + Timestamp();
    for (int n = 0; n < 10000; ++n) {
        const std::string candidate = n == 0 ? base : base + "-" + std::to_string(n);
        if (Exists(candidate) || Exists(candidate + "-wal") || Exists(candidate + "-shm")) continue;
        if (!RenameNoReplace(path, candidate)) {
            if (errno == EEXIST) continue;
            error = ErrnoText();
            return "";
        }
        // A stale log left beside a fresh database would be replayed into it.
        for (const char* suffix : {"-wal", "-shm"}) {
            const std::string from = path + suffix;
            if (Exists(from) && !RenameNoReplace(from, candidate + suffix)) {
                Log::Warning("PlayerPrefs: could not move {} aside: {}", from, ErrnoText());
            }
        }
        return candidate;
    }
    error = "no free name next to it";
    return "";
}

}  // namespace eng::PrefsFiles
