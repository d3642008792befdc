// The kit settings file: whatever it holds, it is read without a fault, what it sets lies in
// the ranges the kit expects, and it writes a few bounded, escaped log lines.
#include <cmath>
#include <cstdlib>

#include "FuzzSupport.h"
#include "game/platform/settings/KitSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::Quiet(), true);
    (void)quiet;
    eng::LogCapture log;
    const KitSettings s = KitSettings::Parse(fuzz::Text(data, size));
    fuzz::CheckLogLines(log);
    if (log.lines().size() > 40) std::abort();  // a file of many bad keys names a few
    if (!std::isfinite(s.splashSeconds) || s.splashSeconds < 0 || s.splashSeconds > 3600) std::abort();
    const int platform = static_cast<int>(s.platform);
    if (platform < 100 || platform > 118) std::abort();
    return 0;
}
