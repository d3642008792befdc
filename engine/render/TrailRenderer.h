#pragma once
// A ribbon behind a moving object: the positions it passed through in the last `time`
// seconds, thinning and fading from the object (start) to the oldest point (end). The path is
// recorded once a frame, after LateUpdate, by the render service.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace eng {

class TrailRenderer : public Renderer {
public:
    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer& other);  // a copy starts without a trail

    float time = 5.0f;  // seconds a point stays
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    // Width in world units over the point's age (0 new, 1 at `time`); when set it replaces
    // the blend of startWidth and endWidth.
    std::function<float(float)> widthCurve;
    Color startColor = Color::white();
    Color endColor = Color::white();
    float minVertexDistance = 0.1f;
    bool emitting = true;  // false: no new points; the trail left behind still fades out

    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vec2 GetPosition(int index) const;  // oldest first
    float WidthAt(float age01) const;

    void OnEnable() override;
    void OnDisable() override;
    void Record(float now);  // by the render service, once a frame
    void Draw(RenderFrame& frame) const override;

private:
    struct Point {
        Vec2 position;
        float time;
    };
    std::vector<Point> points_;  // oldest first
};

}  // namespace eng
