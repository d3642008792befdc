#pragma once
// The engine log (spdlog underneath). Tests attach a LogCapture to read what was written.
#include <spdlog/fmt/fmt.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The most bytes of one outside text that SafeLogText lets into a log line.
constexpr size_t kLogTextLimit = 200;

// Text from outside the program (a file, the host, a command) made fit for one log line:
// control characters are written as \xNN (C1 controls and line separators as \u{NNNN}), bytes
// that are not UTF-8 become U+FFFD, and a text longer than maxBytes once written out is cut at
// a character boundary and ends in "... (N bytes)" with its full size.
std::string SafeLogText(std::string_view text, size_t maxBytes = kLogTextLimit);

// Warns about the first few of many problems of one kind and only counts the rest, so that a
// file or batch full of bad entries cannot flood the log. Summary() tells how many went unshown.
class LimitedWarnings {
public:
    explicit LimitedWarnings(int shown = 5) : shown_(shown) {}
    // True while this problem should still be written out; counts it either way.
    bool Next() { return ++count_ <= shown_; }
    int unshown() const { return count_ > shown_ ? count_ - shown_ : 0; }

private:
    int shown_;
    int count_ = 0;
};

enum class LogLevel { Debug, Info, Warning, Error };

namespace Log {
void Write(LogLevel level, std::string_view text);
}

// While one lives, the warnings and errors written on its thread go through it: the first few
// are written, the rest only counted, and as it ends one line says how many went unshown. For
// reading one outside file whose every entry may be bad; a scope opened inside another (a file
// that reads others) counts with the outer one.
class LimitedLogScope {
public:
    explicit LimitedLogScope(std::string what, int shown = 10);
    ~LimitedLogScope();
    LimitedLogScope(const LimitedLogScope&) = delete;
    LimitedLogScope& operator=(const LimitedLogScope&) = delete;

private:
    friend void Log::Write(LogLevel, std::string_view);
    std::string what_;
    LimitedWarnings problems_;
    bool outermost_;
};

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace Log {
void Write(LogLevel level, std::string_view text);
void SetMinimumLevel(LogLevel level);  // lines below it are dropped (debug is off by default)

template <typename... A>
void Debug(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...)); }
template <typename... A>
void Info(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...)); }
template <typename... A>
void Warning(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...)); }
template <typename... A>
void Error(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...)); }
}  // namespace Log

// Records every line written while it lives (nesting allowed). Also silences the console
// below warnings unless FB_LOG_VERBOSE is set, so test output stays readable.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    friend void Log::Write(LogLevel, std::string_view);
    std::vector<LogLine> lines_;
};

}  // namespace eng
