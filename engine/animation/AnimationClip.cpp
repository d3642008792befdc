/*
 * Builds animation clips from JSON and poses objects with them. Loading checks each field before
 * converting it, so that a bad optional field costs a warning and not the clip. Sampling turns the
 * elapsed seconds into a time within the clip, looped or held at the end, and both the sprite
 * frame and the transform curves are read at that one time. The clip's length, set or derived,
 * decides where it wraps or stops.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

namespace {

// Accumulated frame steps land a hair below a frame boundary (15 x 1/60 < 0.25); without the
// slack a 4 fps clip would show each frame, and start each loop, one display frame late.
constexpr float kTimeSlack = 1e-5f;

// Finite and within float range, so reading it as a float is exact enough and well defined.
bool IsFiniteNumber(const nlohmann::json& j) {
    // The range is tested as a double because 1e39 is finite there but too large for a float.
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max();
}

// One bad key drops the whole curve, and the channel is then left alone as if the field were
// absent. An empty list is refused as well, since a curve without keys evaluates to 0 and would
// force the channel to 0. Keys may come in any order; the curve's constructor sorts them.
std::optional<AnimationCurve> ReadCurve(const nlohmann::json& json, const char* key, const std::string& context) {
    auto it = json.find(key);
    if (it == json.end()) return std::nullopt;
    if (!it->is_array() || it->empty()) {
        Log::Warning("Animation clip \"{}\": \"{}\" must be a list of keys; left out", context, key);
        return std::nullopt;
    }
    std::vector<Keyframe> keys;
    for (const auto& k : *it) {
        const bool shapeOk = k.is_array() && (k.size() == 2 || k.size() == 4) &&
                             std::all_of(k.begin(), k.end(), IsFiniteNumber);
        if (!shapeOk) {
            Log::Warning("Animation clip \"{}\": a key of \"{}\" is not [time, value] or [time, value, in, out]; "
                         "left out", context, key);
            return std::nullopt;
        }
        if (k.size() == 2)
            keys.emplace_back(k[0].get<float>(), k[1].get<float>());
        else
            keys.emplace_back(k[0].get<float>(), k[1].get<float>(), k[2].get<float>(), k[3].get<float>());
    }
    return AnimationCurve(std::move(keys));
}

// Relies on the curve keeping its keys in time order, which makes the last one the latest.
float LastKeyTime(const std::optional<AnimationCurve>& curve) {
    return curve && !curve->keys().empty() ? curve->keys().back().time : 0.0f;
}

}  // namespace

float AnimationClip::length() const {
    if (length_) return *length_;
    float seconds = 0;
    // Six sprites at 12 a second give 0.5 s; if a rotation key lies at 0.8 s the clip lasts 0.8 s,
    // and SpriteAt holds the last sprite for the remaining 0.3 s.
    if (!sprites.empty() && frameRate > 0) seconds = static_cast<float>(sprites.size()) / frameRate;
    for (const auto* curve : {&positionX, &positionY, &rotation, &scaleX, &scaleY})
        seconds = std::max(seconds, LastKeyTime(*curve));
    return seconds;
}

float AnimationClip::ClipTime(float seconds, bool loop) const {
    const float len = length();
    // A clip of length 0 stays at its start; without this test the loop below would take fmod by
    // zero and return NaN.
    if (!std::isfinite(seconds) || seconds <= 0 || !(len > 0)) return 0.0f;
    // The slack goes in before the wrap, so a time just under the length already counts as the
    // start of the next loop.
    if (loop) return std::fmod(seconds + kTimeSlack, len);
    return std::min(seconds + kTimeSlack, len);
}

const std::string* AnimationClip::SpriteAt(float seconds, bool loop) const {
    if (sprites.empty()) return nullptr;
    // Without a usable rate no frame can be worked out, so the first sprite stands still.
    if (!(frameRate > 0) || !std::isfinite(frameRate)) return &sprites.front();
    const float frame = std::floor(ClipTime(seconds, loop) * frameRate);
    const float last = static_cast<float>(sprites.size() - 1);
    // A held clip reaches its full length: three sprites at 12 a second end at 0.25 s, which gives
    // frame 3, and the clamp brings it back to index 2. It also covers a set length that outlasts
    // the sprites.
    return &sprites[static_cast<size_t>(std::clamp(frame, 0.0f, last))];
}

void AnimationClip::Sample(GameObject* root, float seconds, bool loop, bool reportMissing) const {
    if (!root) return;
    Transform* t = root->transform();
    if (!target.empty()) {
        // A missing target ends the whole pose, whereas a missing SpriteRenderer further down
        // skips only the sprite and the transform curves still apply.
        t = t->Find(target);
        if (!t) {
            if (reportMissing)
                Log::Warning("Animation clip \"{}\": no child \"{}\" under \"{}\"", name, target, root->name());
            return;
        }
    }
    if (const std::string* sprite = SpriteAt(seconds, loop)) {
        if (auto* renderer = t->gameObject()->GetComponent<SpriteRenderer>())
            renderer->sprite = *sprite;
        else if (reportMissing)
            Log::Warning("Animation clip \"{}\": \"{}\" has no SpriteRenderer to show its frames", name,
                         t->gameObject()->name());
    }
    const float at = ClipTime(seconds, loop);
    if (positionX || positionY) {
        // Starts from the current position, so z and an axis without a curve keep their values;
        // the scale below works the same way.
        Vec3 p = t->localPosition();
        if (positionX) p.x = positionX->Evaluate(at);
        if (positionY) p.y = positionY->Evaluate(at);
        t->SetLocalPosition(p);
    }
    if (rotation) t->SetLocalRotation(rotation->Evaluate(at));
    if (scaleX || scaleY) {
        Vec3 s = t->localScale();
        if (scaleX) s.x = scaleX->Evaluate(at);
        if (scaleY) s.y = scaleY->Evaluate(at);
        t->SetLocalScale(s);
    }
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, const std::string& context) {
    if (!json.is_object()) {
        Log::Error("Animation clip in \"{}\" is not an object; skipped", context);
        return nullptr;
    }
    // The name is the one required field, and it is read first because the later warnings quote
    // it.
    auto nameIt = json.find("name");
    if (nameIt == json.end() || !nameIt->is_string() || nameIt->get<std::string>().empty()) {
        Log::Error("Animation clip in \"{}\" has no name; skipped", context);
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>(nameIt->get<std::string>());
    const std::string where = context + "/" + clip->name;

    if (auto it = json.find("target"); it != json.end()) {
        if (it->is_string())
            clip->target = it->get<std::string>();
        else
            Log::Warning("Animation clip \"{}\": \"target\" must be text; the clip animates its own object", where);
    }
    if (auto it = json.find("frameRate"); it != json.end()) {
        // The type is tested first because get throws on a non-number. Comparing after the
        // conversion to float also refuses a tiny rate that rounds to 0.
        if (IsFiniteNumber(*it) && it->get<float>() > 0)
            clip->frameRate = it->get<float>();
        else
            Log::Warning("Animation clip \"{}\": \"frameRate\" must be a positive number; {} used", where,
                         clip->frameRate);
    }
    if (auto it = json.find("sprites"); it != json.end()) {
        if (it->is_array() && std::all_of(it->begin(), it->end(), [](const auto& s) { return s.is_string(); }))
            clip->sprites = it->get<std::vector<std::string>>();
        else
            Log::Warning("Animation clip \"{}\": \"sprites\" must be a list of sprite names; left out", where);
    }
    clip->positionX = ReadCurve(json, "localPosition.x", where);
    clip->positionY = ReadCurve(json, "localPosition.y", where);
    clip->rotation = ReadCurve(json, "localRotation", where);
    clip->scaleX = ReadCurve(json, "localScale.x", where);
    clip->scaleY = ReadCurve(json, "localScale.y", where);
    if (auto it = json.find("length"); it != json.end()) {
        // Zero is accepted and overrides the derived length, which freezes the clip at its first
        // sprite and its values at time 0.
        if (IsFiniteNumber(*it) && it->get<float>() >= 0)
            clip->SetLength(it->get<float>());
        else
            Log::Warning("Animation clip \"{}\": \"length\" must be a number of seconds, at least 0; "
                         "taken from its frames and keys", where);
    }
    return clip;
}

}  // namespace eng
