/*
 * Draws an effect by building triangles on the CPU: Draw picks the effect by name, and the circle
 * wipe emits 96 wedges around a centre, each made of a thin fading quad and a solid quad reaching
 * past the corners. The quads are clipped to the rectangle before they join one shared vertex and
 * index list, which goes out in a single untextured draw call.
 */
#include "engine/render/MaterialEffects.h"

#include <cmath>
#include <vector>

#include "engine/render/DrawContext.h"

namespace eng {

namespace {

constexpr int kCircleSegments = 96;
constexpr float kFeatherPixels = 1.5f;

// Sutherland-Hodgman against one side of the rectangle; the polygon stays convex.
template <class Inside, class Cut>
std::vector<DrawVertex> ClipSide(const std::vector<DrawVertex>& in, Inside inside, Cut cut) {
    std::vector<DrawVertex> out;
    for (size_t i = 0; i < in.size(); ++i) {
        const DrawVertex& a = in[i];
        const DrawVertex& b = in[(i + 1) % in.size()];
        bool ia = inside(a.position), ib = inside(b.position);
        // A kept corner goes in before the cut on its outgoing edge, which keeps the winding
        // order. The cut runs only when a and b lie on different sides, so the divisions in atX
        // and atY do not meet a zero difference.
        if (ia) out.push_back(a);
        if (ia != ib) out.push_back(cut(a, b));
    }
    return out;
}

DrawVertex LerpVertex(const DrawVertex& a, const DrawVertex& b, float t) {
    return {Vec2::Lerp(a.position, b.position, t), Color::Lerp(a.color, b.color, t), Vec2::Lerp(a.uv, b.uv, t)};
}

std::vector<DrawVertex> ClipToRect(std::vector<DrawVertex> poly, Rect r) {
    const float x0 = r.x, x1 = r.x + r.width, y0 = r.y, y1 = r.y + r.height;
    auto atX = [](float x) {
        return [x](const DrawVertex& a, const DrawVertex& b) { return LerpVertex(a, b, (x - a.position.x) / (b.position.x - a.position.x)); };
    };
    auto atY = [](float y) {
        return [y](const DrawVertex& a, const DrawVertex& b) { return LerpVertex(a, b, (y - a.position.y) / (b.position.y - a.position.y)); };
    };
    poly = ClipSide(poly, [&](Vec2 p) { return p.x >= x0; }, atX(x0));
    if (poly.empty()) return poly;
    poly = ClipSide(poly, [&](Vec2 p) { return p.x <= x1; }, atX(x1));
    if (poly.empty()) return poly;
    poly = ClipSide(poly, [&](Vec2 p) { return p.y >= y0; }, atY(y0));
    if (poly.empty()) return poly;
    return ClipSide(poly, [&](Vec2 p) { return p.y <= y1; }, atY(y1));
}

void DrawCircleWipe(DrawContext& ctx, const Material& m, Rect rect, Color color) {
    if (rect.width <= 0 || rect.height <= 0) return;
    const float progress = m.GetFloat("_Progress");
    if (progress >= 1.0f) return;
    const Vec4 c = m.HasProperty("_CenterPoint") ? m.GetVector("_CenterPoint") : Vec4{0.5f, 0.5f, 0, 0};
    float aspect = m.HasProperty("_AspectRatio") ? m.GetFloat("_AspectRatio") : rect.width / rect.height;
    // Written as a negated test so that NaN falls back too, along with zero and negative ratios.
    if (!(aspect > 0)) aspect = rect.width / rect.height;

    // Distances are measured in rectangle heights, with x stretched by the aspect ratio.
    float farthest = 0;
    for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}})
        farthest = std::max(farthest, Vec2{(corner.x - c.x) * aspect, corner.y - c.y}.magnitude());
    // In a 540 x 960 rectangle with a centred circle, farthest is about 0.574 heights, so progress
    // 0.5 gives a radius near 0.287, or 275 pixels.
    const float radius = std::max(progress, 0.0f) * farthest;
    const float feather = kFeatherPixels / rect.height;
    // The extra 1.0 also makes up for the chords between segment ends, which run slightly inside
    // the true circle.
    const float outer = radius + feather + farthest + 1.0f;  // past every corner

    auto toFrame = [&](float angle, float r) {
        // Dividing by aspect undoes the stretch, so r spans the same number of pixels both ways
        // when aspect is the rectangle's own.
        float u = c.x + std::cos(angle) * r / aspect;
        float v = c.y + std::sin(angle) * r;
        return Vec2{rect.x + u * rect.width, rect.y + v * rect.height};
    };
    const Color clearEdge{color.r, color.g, color.b, 0};
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    auto emit = [&](std::vector<DrawVertex> quad) {
        quad = ClipToRect(std::move(quad), rect);
        if (quad.size() < 3) return;
        int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), quad.begin(), quad.end());
        // A clipped quad is still convex, so a fan from its first vertex fills it: five vertices
        // give three triangles.
        for (int i = 1; i + 1 < static_cast<int>(quad.size()); ++i) indices.insert(indices.end(), {base, base + i, base + i + 1});
    };
    for (int i = 0; i < kCircleSegments; ++i) {
        float a0 = 2.0f * Mathf::PI * static_cast<float>(i) / kCircleSegments;
        float a1 = 2.0f * Mathf::PI * static_cast<float>(i + 1) / kCircleSegments;
        float inner = radius, edge = radius + feather;
        // The ring fades from clear to solid over the feather. At radius 0 it is skipped and the
        // solid part starts at the centre, or progress 0 would leave a small hole there.
        if (radius > 0) emit({{toFrame(a0, inner), clearEdge, {}}, {toFrame(a1, inner), clearEdge, {}},
                              {toFrame(a1, edge), color, {}}, {toFrame(a0, edge), color, {}}});
        else edge = 0;
        emit({{toFrame(a0, edge), color, {}}, {toFrame(a1, edge), color, {}}, {toFrame(a1, outer), color, {}},
              {toFrame(a0, outer), color, {}}});
    }
    if (!indices.empty()) ctx.DrawTriangles(vertices, indices, nullptr);
}

}  // namespace

bool MaterialEffects::Draw(DrawContext& context, const Material& material, Rect rect, Color color) {
    if (material.effect == kCircleWipe) {
        DrawCircleWipe(context, material, rect, color);
        return true;
    }
    return false;
}

}  // namespace eng
