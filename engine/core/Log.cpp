#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>

namespace eng {

namespace {
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> c;
    return c;
}
LogLevel g_minimum = LogLevel::Info;

spdlog::logger& Console() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = spdlog::stderr_color_mt("fishing-boat");
        l->set_pattern("[%L] %v");
        l->set_level(spdlog::level::trace);
        return l;
    }();
    return *logger;
}
}  // namespace

void Log::SetMinimumLevel(LogLevel level) { g_minimum = level; }

void Log::Write(LogLevel level, std::string_view text) {
    if (level < g_minimum) return;
    for (LogCapture* c : Captures()) c->lines_.push_back({level, std::string(text)});
    if (!Captures().empty() && level < LogLevel::Warning && !std::getenv("FB_LOG_VERBOSE")) return;
    switch (level) {
        case LogLevel::Debug: Console().debug("{}", text); break;
        case LogLevel::Info: Console().info("{}", text); break;
        case LogLevel::Warning: Console().warn("{}", text); break;
        case LogLevel::Error: Console().error("{}", text); break;
    }
}

LogCapture::LogCapture() { Captures().push_back(this); }
LogCapture::~LogCapture() {
    auto& c = Captures();
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace eng
