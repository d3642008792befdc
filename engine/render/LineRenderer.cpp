/*
 * Turns the point list into a coloured strip: points go to world space, each gets a width and
 * colour by its share of the total length, and AppendStrip turns the strip into triangles, drawn
 * without a texture. SetPosition does not grow the list, so room has to be made first.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/DrawContext.h"
#include "engine/render/StripGeometry.h"

namespace eng {

void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("Line on \"{}\" has {} points; point {} cannot be set", name(), positionCount(), index);
        return;
    }
    positions[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions[static_cast<size_t>(index)];
}

void LineRenderer::Draw(RenderFrame& frame) const {
    if (positions.size() < 2) return;
    std::vector<Vec2> world;
    world.reserve(positions.size());
    const Affine2 toWorld = useWorldSpace ? Affine2{} : transform()->localToWorld();
    for (const Vec3& p : positions) world.push_back(toWorld.Apply(p.xy()));

    float total = 0;
    for (size_t i = 1; i < world.size(); ++i) total += Vec2::Distance(world[i - 1], world[i]);
    std::vector<StripPoint> strip;
    float along = 0;
    for (size_t i = 0; i < world.size(); ++i) {
        if (i > 0) along += Vec2::Distance(world[i - 1], world[i]);
        // Blends by distance, not by index: points at x 0, 1 and 4 give t 0, 0.25 and 1. When all
        // points coincide the total is 0 and t stays 0 instead of dividing by zero.
        float t = total > 0 ? along / total : 0.0f;
        strip.push_back({world[i], Mathf::Lerp(startWidth, endWidth, t), Color::Lerp(startColor, endColor, t)});
    }
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    AppendStrip(strip, frame.worldToScreen, vertices, indices);
    if (!indices.empty()) frame.context.DrawTriangles(vertices, indices, nullptr);
}

}  // namespace eng
