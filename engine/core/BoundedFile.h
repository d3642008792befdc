#pragma once
// Reading a file whose path comes from outside the program (the command line, a settings file,
// the assets folder): only a regular file is read, only up to a size limit, and never in a way
// that can block: a FIFO, a terminal or a device such as /dev/zero is turned down before a
// byte is read.
#include <cstddef>
#include <string>

namespace eng {

constexpr size_t kMiB = size_t{1} << 20;

struct BoundedFile {
    enum class Status { Ok, Missing, NotRegular, TooLarge, Unreadable };
    Status status = Status::Unreadable;
    std::string text;   // the whole file when ok()
    std::string error;  // why not, without the path: "is not a regular file", ...
    bool ok() const { return status == Status::Ok; }
};

// The limit as a person reads it: "1 MiB", "512 KiB", "100 bytes".
std::string SizeText(size_t bytes);

// path read whole when it names a regular file of at most maxBytes.
BoundedFile ReadBoundedFile(const std::string& path, size_t maxBytes);

}  // namespace eng
