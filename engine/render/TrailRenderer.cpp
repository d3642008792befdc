/*
 * Keeps a time-stamped list of where the object has been and draws it as a ribbon. Recording drops
 * expired points and adds new ones, while drawing only reads the list and builds fresh geometry
 * from it. Enabling and disabling enter and remove the object in the render service's trails.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderService.h"
#include "engine/render/StripGeometry.h"

namespace eng {

// The settings are listed by hand so that points_ can be left out; a new setting has to be added
// here too, or copies get its default.
TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Renderer(other),
      time(other.time),
      startWidth(other.startWidth),
      endWidth(other.endWidth),
      widthCurve(other.widthCurve),
      startColor(other.startColor),
      endColor(other.endColor),
      minVertexDistance(other.minVertexDistance),
      emitting(other.emitting) {}

Vec2 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return points_[static_cast<size_t>(index)].position;
}

float TrailRenderer::WidthAt(float age01) const {
    return widthCurve ? widthCurve(age01) : Mathf::Lerp(startWidth, endWidth, age01);
}

void TrailRenderer::OnEnable() { Engine::Get().Service<RenderService>().AddTrail(this); }

void TrailRenderer::OnDisable() {
    if (auto* s = Engine::Get().FindService<RenderService>()) s->RemoveTrail(this);
}

void TrailRenderer::Record(float now) {
    // Runs before the emitting check, so an old trail keeps shrinking after emission stops.
    std::erase_if(points_, [&](const Point& p) { return now - p.time > time; });
    if (!emitting || time <= 0) return;
    const Vec2 here = transform()->position().xy();
    // An object at rest adds nothing until its last point expires; then the list is empty and its
    // place is recorded afresh.
    if (!points_.empty() && Vec2::Distance(points_.back().position, here) < minVertexDistance) return;
    points_.push_back({here, now});
}

void TrailRenderer::Draw(RenderFrame& frame) const {
    if (time <= 0) return;
    const float now = Time::time();
    std::vector<StripPoint> strip;
    auto add = [&](Vec2 p, float bornAt) {
        // With time 5, a point 2 seconds old gets t = 0.4.
        float t = Mathf::Clamp01((now - bornAt) / time);
        strip.push_back({p, WidthAt(t), Color::Lerp(startColor, endColor, t)});
    };
    // The ribbon starts at the object itself, then runs back through older and older points.
    if (emitting) add(transform()->position().xy(), now);
    // Age is tested again because points may have expired since the last recording.
    for (auto it = points_.rbegin(); it != points_.rend(); ++it)
        if (now - it->time <= time) add(it->position, it->time);
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    AppendStrip(strip, frame.worldToScreen, vertices, indices);
    if (!indices.empty()) frame.context.DrawTriangles(vertices, indices, nullptr);
}

}  // namespace eng
