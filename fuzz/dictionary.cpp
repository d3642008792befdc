// The kit's XML dictionaries: whatever the text, reading it never faults, and every text read
// can be asked for with arguments that look like placeholders without them being taken as one;
// what it holds reaches the log bounded and escaped.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "game/platform/localization/LocalizationManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::Quiet(), true);
    (void)quiet;
    const std::string_view text = fuzz::Text(data, size);
    eng::LogCapture log;
    for (Quillmere::Language language : {Quillmere::Language::ChineseSimplified, Quillmere::Language::English}) {
        Quillmere::LocalizationManager m;
        m.language = language;
        m.ParseData(text, "fuzz");
        for (const char* key : {"a", "Game.Name", "Reward.Coins"}) {
            const std::string got = m.GetString(key, {"{0}", "{1}"});
            if (got.empty() && !m.HasRawString(key)) std::abort();
        }
    }
    fuzz::CheckLogLines(log);
    return 0;
}
