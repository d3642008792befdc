#pragma once
// One animation: sprite frames shown at a frame rate, keys on the local transform, or both,
// applied to the animator's own object or to a child below it. Clips are shared, immutable
// data once built; an animator only reads them.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"

namespace eng {

class GameObject;

class AnimationClip {
public:
    AnimationClip() = default;
    explicit AnimationClip(std::string clipName) : name(std::move(clipName)) {}

    std::string name;
    // Path below the animator's object ("Body", "Body/Arm"); empty animates the object itself.
    std::string target;

    // Sprite names shown one after another, frameRate a second.
    std::vector<std::string> sprites;
    float frameRate = 12.0f;

    // Local transform channels; a channel without a curve is left alone.
    std::optional<AnimationCurve> positionX, positionY, rotation, scaleX, scaleY;

    // Seconds. Unless set, the longer of the sprite frames and the last transform key.
    float length() const;
    void SetLength(float seconds) { length_ = seconds; }

    // The sprite shown at `seconds` into the clip, or nullptr for a clip without frames.
    const std::string* SpriteAt(float seconds, bool loop) const;
    // Poses root (or the target below it) at `seconds`. A missing target or sprite renderer is
    // skipped, and reported as a warning only when reportMissing is set (once per state entry
    // is enough; every frame would flood the log).
    void Sample(GameObject* root, float seconds, bool loop, bool reportMissing) const;

    // {"name", "length"?, "target"?, "frameRate"?, "sprites"?: [names],
    //  "localPosition.x"|"localPosition.y"|"localRotation"|"localScale.x"|"localScale.y"?:
    //  [[time, value], [time, value, inTangent, outTangent], ...]}.
    // Nullptr (logged) when the clip has no name; a bad field is logged and left out.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json, const std::string& context);

private:
    float ClipTime(float seconds, bool loop) const;

    std::optional<float> length_;
};

}  // namespace eng
