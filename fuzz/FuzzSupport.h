#pragma once
// What every fuzz target shares: a quiet log (the loaders log every fault they meet, and the
// console would slow the run down to nothing), a check of the lines they log, and the input
// as text.
#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

inline void Quiet() {
    eng::Log::Error("Fuzzing: the log is silent from here on");  // makes the console logger
    spdlog::set_level(spdlog::level::off);
}

// The longest log line a loader may write, outside text and all.
constexpr size_t kMaxLogLine = 2048;

// Every captured line is bounded, valid UTF-8, and free of control characters but the line
// breaks some of the program's own texts hold: outside text cannot forge or flood a line.
inline void CheckLogLines(const eng::LogCapture& log) {
    for (const eng::LogLine& line : log.lines()) {
        const std::string& t = line.text;
        if (t.size() > kMaxLogLine) std::abort();
        for (size_t i = 0; i < t.size();) {
            const unsigned char c = static_cast<unsigned char>(t[i]);
            if ((c < 0x20 && c != '\n') || c == 0x7F) std::abort();
            const size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
            if (len == 0 || i + len > t.size()) std::abort();
            for (size_t k = 1; k < len; ++k)
                if ((static_cast<unsigned char>(t[i + k]) & 0xC0) != 0x80) std::abort();
            i += len;
        }
    }
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
