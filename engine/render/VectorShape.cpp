#include "engine/render/VectorShape.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

Color StopsAt(const std::vector<GradientStop>& stops, float t) {
    if (stops.empty()) return Color::white();
    if (std::isnan(t)) return stops.back().color;
    if (t <= stops.front().offset) return stops.front().color;
    // The first stop at or past t; a search, since a picture asks once per pixel.
    auto b = std::lower_bound(stops.begin() + 1, stops.end(), t,
                              [](const GradientStop& stop, float value) { return stop.offset < value; });
    if (b == stops.end()) return stops.back().color;
    const GradientStop& a = *(b - 1);
    const float span = b->offset - a.offset;
    return span > 0 ? Color::Lerp(a.color, b->color, (t - a.offset) / span) : b->color;
}

// Enough segments that a chord never strays more than a tenth of a pixel from its arc.
int ArcSegments(float radiusPixels, float sweepRadians) {
    float r = std::max(radiusPixels, 0.5f);
    float step = 2.0f * std::acos(std::max(0.0f, 1.0f - 0.1f / r));
    int n = static_cast<int>(std::ceil(sweepRadians / std::max(step, 0.02f)));
    return std::clamp(n, 3, 512);
}

void AppendArc(std::vector<Vec2>& out, Vec2 c, Vec2 r, float a0, float a1, int segments) {
    // Chords cut inside the arc; pushing the vertices out a little keeps the enclosed area
    // (and so the shape's weight on screen) that of the true curve.
    const float step = std::fabs(a1 - a0) / static_cast<float>(segments);
    const float k = step > 1e-4f ? std::sqrt(step / std::sin(step)) : 1.0f;
    r = r * k;
    for (int i = 0; i <= segments; ++i) {
        float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({c.x + r.x * std::cos(a), c.y + r.y * std::sin(a)});
    }
}

}  // namespace

Color Paint::At(Vec2 p) const {
    switch (kind) {
        case Kind::Solid:
            return color;
        case Kind::Linear: {
            Vec2 d = to - from;
            float len2 = d.sqrMagnitude();
            float t = len2 > 0 ? Vec2::Dot(p - from, d) / len2 : 0.0f;
            return StopsAt(stops, t);
        }
        case Kind::Radial: {
            float t = radius > 0 ? Vec2::Distance(p, center) / radius : 0.0f;
            return StopsAt(stops, t);
        }
    }
    return color;
}

std::vector<std::vector<Vec2>> FlattenShape(const VectorShape& shape, float pixelsPerDesignUnit) {
    std::vector<Vec2> out;
    const float ppd = std::max(pixelsPerDesignUnit, 1e-3f);
    switch (shape.kind) {
        case VectorShape::Kind::Polygon:
        case VectorShape::Kind::Line:
            out = shape.points;
            break;
        case VectorShape::Kind::Ellipse: {
            const float full = 2.0f * Mathf::PI;
            int n = ArcSegments(std::max(shape.radii.x, shape.radii.y) * ppd, full);
            AppendArc(out, shape.center, shape.radii, 0, full, n);
            out.pop_back();  // the last point repeats the first
            break;
        }
        case VectorShape::Kind::Rect: {
            const Rect& r = shape.rect;
            float cr = std::clamp(shape.cornerRadius, 0.0f, std::min(r.width, r.height) * 0.5f);
            if (cr <= 0) {
                out = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
                break;
            }
            const float q = Mathf::PI * 0.5f;
            int n = ArcSegments(cr * ppd, q);
            const Vec2 rr{cr, cr};
            AppendArc(out, {r.x + r.width - cr, r.y + cr}, rr, -q, 0, n);
            AppendArc(out, {r.x + r.width - cr, r.y + r.height - cr}, rr, 0, q, n);
            AppendArc(out, {r.x + cr, r.y + r.height - cr}, rr, q, 2 * q, n);
            AppendArc(out, {r.x + cr, r.y + cr}, rr, 2 * q, 3 * q, n);
            break;
        }
    }
    if (out.empty()) return {};
    return {out};
}

}  // namespace eng
