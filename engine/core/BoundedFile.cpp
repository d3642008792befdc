/*
 * Reads a whole file into memory within a byte limit. The checks run on the open descriptor, not
 * on the path, so the file examined is the file read even if the path is renamed meanwhile. The
 * size from fstat only sets the first buffer; the read loop counts the bytes itself and applies
 * the limit again.
 */
#include "engine/core/BoundedFile.h"

#include <fcntl.h>
#include <spdlog/fmt/fmt.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace eng {

std::string SizeText(size_t bytes) {
    // A unit is used only when it divides exactly, so 1536 is printed as "1536 bytes" and 2048 as
    // "2 KiB".
    if (bytes >= kMiB && bytes % kMiB == 0) return fmt::format("{} MiB", bytes / kMiB);
    if (bytes >= 1024 && bytes % 1024 == 0) return fmt::format("{} KiB", bytes / 1024);
    return fmt::format("{} bytes", bytes);
}

BoundedFile ReadBoundedFile(const std::string& path, size_t maxBytes) {
    BoundedFile r;
    auto fail = [&](BoundedFile::Status status, std::string why) {
        r.status = status;
        r.error = std::move(why);
        r.text.clear();
        return r;
    };
    // c_str() would end at an embedded null and open a different, shorter path.
    if (path.empty() || path.find('\0') != std::string::npos) return fail(BoundedFile::Status::Missing, "is not a file name");
    // O_NONBLOCK: opening a FIFO that has no writer returns at once instead of waiting for one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        return fail(e == ENOENT || e == ENOTDIR ? BoundedFile::Status::Missing : BoundedFile::Status::Unreadable,
                    e == ENOENT || e == ENOTDIR ? "does not exist" : fmt::format("cannot be opened ({})", std::strerror(e)));
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(BoundedFile::Status::Unreadable, fmt::format("cannot be examined ({})", std::strerror(errno)));
    if (!S_ISREG(st.st_mode)) return fail(BoundedFile::Status::NotRegular, "is not a regular file");
    const auto tooLarge = [&] { return fail(BoundedFile::Status::TooLarge, "is larger than the limit of " + SizeText(maxBytes)); };
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) return tooLarge();
    // The file may grow while it is read: one byte past the limit is enough to know.
    r.text.resize(static_cast<size_t>(st.st_size) + 1);
    // An unchanged file of 10 bytes gets a buffer of 11: the first read brings 10, the second
    // finds the end without growing the buffer.
    size_t have = 0;
    for (;;) {
        if (have == r.text.size()) {
            if (have > maxBytes) return tooLarge();
            r.text.resize(std::min(maxBytes + 1, have * 2 + 4096));
        }
        // The block above has made room first: a read of length zero returns 0 and would pass for
        // the end of the file.
        const ssize_t n = ::read(fd, r.text.data() + have, r.text.size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(BoundedFile::Status::Unreadable, fmt::format("cannot be read ({})", std::strerror(errno)));
        }
        if (n == 0) break;
        have += static_cast<size_t>(n);
        if (have > maxBytes) return tooLarge();
    }
    r.text.resize(have);
    r.status = BoundedFile::Status::Ok;
    return r;
}

}  // namespace eng
