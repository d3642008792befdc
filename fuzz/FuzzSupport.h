#pragma once
// What every fuzz target shares: a quiet log (the loaders log every fault they meet, and the
// console would slow the run down to nothing) and the input as text.
#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

inline void Quiet() {
    eng::Log::Error("Fuzzing: the log is silent from here on");  // makes the console logger
    spdlog::set_level(spdlog::level::off);
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
