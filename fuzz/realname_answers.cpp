// The real-name services' answers as they arrive: the identity-card answer, the play-time
// answer and the record answer's body, read from any bytes without a fault; what is read
// stays within what the game can act on.
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/platform/compliance/RealNameRules.h"
#include "game/platform/compliance/RealNameWire.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto res = Quillmere::ALiRes::FromJson(text)) {
        if (res->data) (void)Quillmere::RealNameRules::ParseBirthday(res->data->birthday);
    }
    if (auto online = Quillmere::UserOnlineResult::FromJson(text)) {
        const long long duration = online->content ? online->content->duration_today : 0;
        const Quillmere::PlayTimeDecision d =
            Quillmere::RealNameRules::Decide(online->can_play, online->is_holiday, duration, true);
        if (!d.curfew && (d.leftMinutes < 0 || d.leftMinutes > d.canPlayMinutes)) std::abort();
        // Allowed play is only ever judged on a duration that was there to read.
        if (online->can_play == 1 && (!online->content || online->content->duration_today < 0)) std::abort();
    }
    const std::string trimmed = Quillmere::RealNameRules::TrimName(text);
    if (trimmed.size() > text.size()) std::abort();
    if (Quillmere::RealNameRules::IsName(trimmed) && trimmed.empty()) std::abort();
    (void)Quillmere::RealNameRules::IsName(text);
    (void)Quillmere::RealNameRules::IsIdentityNumber(text);
    return 0;
}
