/*
 * Carries log lines to attached captures and a stderr console, and makes outside text fit for a
 * single line. Write is the common path: the minimum level is checked first, then the thread's
 * limit on warnings and errors, then captures record the line, then the console prints it. A line
 * dropped at one step doesn't reach the next. The level and the capture list are process-wide,
 * while the limiting scope belongs to one thread.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace eng {

namespace {
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> c;
    return c;
}
LogLevel g_minimum = LogLevel::Info;
thread_local LimitedLogScope* t_scope = nullptr;

spdlog::logger& Console() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = spdlog::stderr_color_mt("fishing-boat");
        l->set_pattern("[%L] %v");
        // Lets all levels through, so g_minimum alone decides what is dropped.
        l->set_level(spdlog::level::trace);
        return l;
    }();
    return *logger;
}
}  // namespace

void Log::SetMinimumLevel(LogLevel level) { g_minimum = level; }

LimitedLogScope::LimitedLogScope(std::string what, int shown)
    : what_(std::move(what)), problems_(shown), outermost_(t_scope == nullptr) {
    if (outermost_) t_scope = this;
}

LimitedLogScope::~LimitedLogScope() {
    if (!outermost_) return;
    // Cleared before the summary is written, or the used-up limit would swallow the summary too.
    t_scope = nullptr;
    if (const int more = problems_.unshown(); more > 0)
        Log::Warning("{}: {} more warnings and errors are not shown", what_, more);
}

void Log::Write(LogLevel level, std::string_view text) {
    if (level < g_minimum) return;
    // Next() counts as it answers, so the order of tests matters: lines below Warning don't use up
    // the limit. With 10 shown, the 11th problem is the first withheld, from captures as well.
    if (level >= LogLevel::Warning && t_scope && !t_scope->problems_.Next()) return;
    for (LogCapture* c : Captures()) c->lines_.push_back({level, std::string(text)});
    if (!Captures().empty() && level < LogLevel::Warning && !std::getenv("FB_LOG_VERBOSE")) return;
    // The text is passed as an argument, not as the format, so braces in it are printed as they
    // are.
    switch (level) {
        case LogLevel::Debug: Console().debug("{}", text); break;
        case LogLevel::Info: Console().info("{}", text); break;
        case LogLevel::Warning: Console().warn("{}", text); break;
        case LogLevel::Error: Console().error("{}", text); break;
    }
}

std::string SafeLogText(std::string_view text, size_t maxBytes) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // One character as it goes into the line, and how many input bytes it took.
        std::string piece;
        size_t used = 1;
        if (c < 0x20 || c == 0x7F) {
            piece = fmt::format("\\x{:02X}", c);
        } else if (c < 0x80) {
            piece.assign(1, static_cast<char>(c));
        } else {
            // The length and the smallest code point of a sequence led by c.
            const size_t len = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
            // Keeps the payload bits of the lead byte; each following byte adds six. E2 82 AC
            // starts at 2, becomes 130, then 8364, which is U+20AC.
            uint32_t cp = len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
            bool ok = len > 0 && i + len <= text.size();
            for (size_t k = 1; ok && k < len; ++k) {
                const unsigned char d = static_cast<unsigned char>(text[i + k]);
                ok = (d & 0xC0) == 0x80;
                cp = (cp << 6) | (d & 0x3F);
            }
            const uint32_t least = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
            // Refuses values written in more bytes than they need, such as E0 80 80, as well as
            // surrogates and values past the Unicode range.
            ok = ok && cp >= least && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
            if (!ok) {
                piece = "\xEF\xBF\xBD";  // U+FFFD for the lead byte alone; the rest follow on their own
            } else {
                used = len;
                if (cp <= 0x9F || cp == 0x2028 || cp == 0x2029) piece = fmt::format("\\u{{{:04X}}}", cp);
                else piece.assign(text.substr(i, len));
            }
        }
        // Measures the written-out form and adds a piece whole or not at all. With maxBytes 5,
        // "ab" plus a newline would need 6, so the result is "ab... (3 bytes)"; the ending is not
        // counted in the limit.
        if (out.size() + piece.size() > maxBytes) break;
        out += piece;
        i += used;
    }
    if (i < text.size()) out += fmt::format("... ({} bytes)", text.size());
    return out;
}

LogCapture::LogCapture() { Captures().push_back(this); }
LogCapture::~LogCapture() {
    auto& c = Captures();
    // Removes by address, so captures may end in any order.
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    });
}

// Counts lines, not occurrences: a line holding the fragment twice counts once.
int LogCapture::Count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace eng
