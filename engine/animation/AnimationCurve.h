#pragma once
// A curve of keyframes evaluated at a time: between two keys it interpolates with the keys'
// tangents (cubic Hermite); a missing tangent is the slope of the segment, so keys without
// tangents join by straight lines. Outside the keys the curve holds the first or last value.
#include <optional>
#include <vector>

namespace eng {

struct Keyframe {
    Keyframe() = default;
    Keyframe(float t, float v) : time(t), value(v) {}
    Keyframe(float t, float v, std::optional<float> in, std::optional<float> out)
        : time(t), value(v), inTangent(in), outTangent(out) {}

    float time = 0;
    float value = 0;
    std::optional<float> inTangent;   // slope (value per second) arriving at the key
    std::optional<float> outTangent;  // slope leaving it
};

class AnimationCurve {
public:
    AnimationCurve() = default;  // no keys: evaluates to 0
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);  // flat at both ends

    float Evaluate(float t) const;
    void AddKey(Keyframe key);  // kept in time order; a key at an equal time goes after
    const std::vector<Keyframe>& keys() const { return keys_; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace eng
