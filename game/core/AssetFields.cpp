/*
 * Takes typed values out of JSON assets without throwing on a bad field. The Read overloads share
 * one course: Field looks the member up, an absent or null one returns false silently, one of the
 * wrong kind or range goes to Malformed for a warning, and a good one is written to out. On false,
 * out is untouched, so callers set their defaults first and may ignore the result.
 */
#include "game/core/AssetFields.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace AssetFields {

namespace {
// The pointer leads into json itself and holds only while that lives unchanged. A member that is
// present but null still gives a non-null pointer, which is why each Read tests is_null as well.
const nlohmann::json* Field(const nlohmann::json& json, const char* field) {
    if (!json.is_object()) return nullptr;
    auto it = json.find(field);
    return it == json.end() ? nullptr : &*it;
}

void Malformed(const char* field, const char* kind, const nlohmann::json& value, const std::string& asset) {
    eng::Log::Warning("Data asset \"{}\": field \"{}\" should be {} but is {}; the default is kept", asset, field,
                      kind, eng::JsonForLog(value));
}
}  // namespace

bool IsObject(const nlohmann::json& json, const std::string& asset) {
    if (json.is_object()) return true;
    eng::Log::Error("Data asset \"{}\" is not a JSON object", asset);
    return false;
}

bool AsInt(const nlohmann::json& value, int& out) {
    constexpr int64_t lo = std::numeric_limits<int>::min();
    constexpr int64_t hi = std::numeric_limits<int>::max();
    // Must come before the signed case, because is_number_integer is true for unsigned values too.
    // Read as int64_t, 18446744073709551615 would turn into -1 and pass the range test.
    if (value.is_number_unsigned()) {
        const uint64_t v = value.get<uint64_t>();
        if (v > static_cast<uint64_t>(hi)) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (value.is_number_integer()) {
        const int64_t v = value.get<int64_t>();
        if (v < lo || v > hi) return false;
        out = static_cast<int>(v);
        return true;
    }
    // Numbers written with a fraction or exponent end here, so 3.0 is refused as an integer.
    return false;
}

bool ParseId(const std::string& text, int& out) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = first + text.size();
    int value = 0;
    auto [end, ec] = std::from_chars(first, last, value);
    // from_chars stops at the first character it can't use, so "12a" is caught by end != last.
    // "+5" and " 5" fail at once, and 2147483648 is out of range. Leading zeros pass: "07" and "7"
    // give the same id.
    if (ec != std::errc() || end != last) return false;
    out = value;
    return true;
}

bool Read(const nlohmann::json& json, const char* field, std::string& out, const std::string& asset) {
    const nlohmann::json* v = Field(json, field);
    if (!v || v->is_null()) return false;
    if (!v->is_string()) {
        Malformed(field, "a text", *v, asset);
        return false;
    }
    out = v->get<std::string>();
    return true;
}

bool Read(const nlohmann::json& json, const char* field, int& out, const std::string& asset) {
    const nlohmann::json* v = Field(json, field);
    if (!v || v->is_null()) return false;
    if (!AsInt(*v, out)) {
        Malformed(field, "a 32-bit integer", *v, asset);
        return false;
    }
    return true;
}

bool Read(const nlohmann::json& json, const char* field, float& out, const std::string& asset) {
    const nlohmann::json* v = Field(json, field);
    if (!v || v->is_null()) return false;
    if (!v->is_number()) {
        Malformed(field, "a number", *v, asset);
        return false;
    }
    const double d = v->get<double>();
    // Checked while still a double, since converting a value beyond float's range is undefined:
    // 1e38 is taken, 1e39 is refused.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        Malformed(field, "a number in float range", *v, asset);
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool Read(const nlohmann::json& json, const char* field, bool& out, const std::string& asset) {
    const nlohmann::json* v = Field(json, field);
    if (!v || v->is_null()) return false;
    // No conversion from other kinds: 0, 1 and "true" in quotes are all reported as malformed.
    if (!v->is_boolean()) {
        Malformed(field, "true or false", *v, asset);
        return false;
    }
    out = v->get<bool>();
    return true;
}

}  // namespace AssetFields
