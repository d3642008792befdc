#pragma once
// How the brain moves from one camera set-up to the next.
#include "engine/core/Math.h"

namespace eng {

enum class BlendStyle {
    Cut,        // jump at once
    Linear,     // constant speed
    EaseInOut,  // slow start, slow end
};

struct CameraBlendDefinition {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 2.0f;  // seconds; 0 or less cuts whatever the style
};

// What a camera shows: the view centre (x, y) and the orthographic half height.
struct CameraPose {
    Vec2 position;
    float orthographicSize = 5.0f;
};

// Blend weight at normalised time t (clamped to [0, 1]).
float BlendWeight(BlendStyle style, float t);

}  // namespace eng
