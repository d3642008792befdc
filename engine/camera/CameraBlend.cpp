#include "engine/camera/CameraBlend.h"

namespace eng {

float BlendWeight(BlendStyle style, float t) {
    t = Mathf::Clamp01(t);
    switch (style) {
        case BlendStyle::Cut: return 1.0f;
        case BlendStyle::Linear: return t;
        case BlendStyle::EaseInOut: return t * t * (3.0f - 2.0f * t);  // zero speed at both ends
    }
    return 1.0f;
}

}  // namespace eng
