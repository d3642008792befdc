/*
 * Cuts triangles against a rectangle, or against each grid cell they touch inside it, and writes
 * the pieces out as new triangles. A separate test tells whether a batch needs no cutting at all.
 * Each triangle becomes a polygon that is trimmed by four sides in turn and then split into a fan.
 * Vertices on a cut get blended colours and texture coordinates, while their position along the
 * cutting axis is set to the edge itself.
 */
#include "engine/render/TriangleClip.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// The blend at t from a (0) to b (1); the difference is taken in double so that far-apart
// positions keep their precision.
DrawVertex Between(const DrawVertex& a, const DrawVertex& b, double t) {
    auto mix = [t](float x, float y) { return static_cast<float>(x + (static_cast<double>(y) - x) * t); };
    return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
            {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)},
            {mix(a.uv.x, b.uv.x), mix(a.uv.y, b.uv.y)}};
}

// One side of the rectangle: keeps the points with sign * (coordinate - edge) >= 0.
struct Side {
    bool alongX;
    float edge;
    float sign;
    // In double: positions far outside the frame would lose the cut point in float.
    double Distance(const DrawVertex& v) const {
        return sign * (static_cast<double>(alongX ? v.position.x : v.position.y) - edge);
    }
};

// Sutherland-Hodgman: the polygon in `in` cut by one side, into `out`.
void CutBy(const Side& side, const std::vector<DrawVertex>& in, std::vector<DrawVertex>& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        const DrawVertex& a = in[i];
        // The modulo closes the polygon: the last point is paired with the first.
        const DrawVertex& b = in[(i + 1) % in.size()];
        const double da = side.Distance(a), db = side.Distance(b);
        if (da >= 0) out.push_back(a);
        // Both ends on the same side means no crossing. A point exactly on the edge counts as
        // inside.
        if ((da >= 0) == (db >= 0)) continue;
        // One distance is negative and the other is not, so the divisor cannot be zero. With da =
        // 3 and db = -1, t is 0.75.
        DrawVertex v = Between(a, b, da / (da - db));
        (side.alongX ? v.position.x : v.position.y) = side.edge;  // exactly on the cut, as its neighbour cell has it
        out.push_back(v);
    }
}

bool Finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

bool FitsUncut(std::span<const DrawVertex> vertices, std::span<const int> indices, Rect rect, float tile) {
    if (indices.empty()) return true;
    // Starts inside out, with lo at the far corner and hi at the near one, so that the first
    // vertex inside rect sets both.
    Vec2 lo{rect.x + rect.width, rect.y + rect.height}, hi{rect.x, rect.y};
    for (int i : indices) {
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return false;
        const Vec2 p = vertices[static_cast<size_t>(i)].position;
        if (!rect.Contains(p)) return false;  // NaN is never inside
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // The extent of the whole batch is measured, not that of each triangle.
    return tile <= 0 || (hi.x - lo.x <= tile && hi.y - lo.y <= tile);
}

void ClipTriangles(std::span<const DrawVertex> vertices, std::span<const int> indices, Rect rect, float tile,
                   std::vector<DrawVertex>& outVertices, std::vector<int>& outIndices) {
    std::vector<DrawVertex> triangle, polygon, cut;
    for (size_t t = 0; t + 3 <= indices.size(); t += 3) {
        triangle.clear();
        for (size_t k = 0; k < 3; ++k) {
            const int i = indices[t + k];
            // Leaving the loop early leaves fewer than three vertices, which the size check below
            // turns into a skipped triangle.
            if (i < 0 || static_cast<size_t>(i) >= vertices.size()) break;
            const DrawVertex& v = vertices[static_cast<size_t>(i)];
            if (!Finite(v.position)) break;
            triangle.push_back(v);
        }
        if (triangle.size() != 3) continue;

        // The cells of the grid (or the one cell, rect) that the triangle's box touches.
        float minX = triangle[0].position.x, maxX = minX, minY = triangle[0].position.y, maxY = minY;
        for (const DrawVertex& v : triangle) {
            minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
            minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
        }
        // Limiting the box to rect before the cell numbers are computed keeps far-off vertices
        // from producing huge loops or values that do not fit in an int. A box wholly outside ends
        // up with min above max.
        minX = std::max(minX, rect.x), maxX = std::min(maxX, rect.x + rect.width);
        minY = std::max(minY, rect.y), maxY = std::min(maxY, rect.y + rect.height);
        if (minX > maxX || minY > maxY) continue;
        const float step = tile > 0 ? tile : std::max(rect.width, rect.height);
        // With a tile of 64 and rect.x at 0, a box from 50 to 130 covers cells 0 to 2.
        const int cx0 = static_cast<int>((minX - rect.x) / step), cx1 = static_cast<int>((maxX - rect.x) / step);
        const int cy0 = static_cast<int>((minY - rect.y) / step), cy1 = static_cast<int>((maxY - rect.y) / step);
        for (int cy = cy0; cy <= cy1; ++cy) {
            for (int cx = cx0; cx <= cx1; ++cx) {
                const float x0 = rect.x + static_cast<float>(cx) * step, y0 = rect.y + static_cast<float>(cy) * step;
                // Cells at the far edges are cut short by rect: with a width of 100 and a tile of
                // 64, the second cell runs from 64 to 100.
                const Side sides[4] = {{true, std::max(x0, rect.x), 1},
                                       {true, std::min(x0 + step, rect.x + rect.width), -1},
                                       {false, std::max(y0, rect.y), 1},
                                       {false, std::min(y0 + step, rect.y + rect.height), -1}};
                polygon = triangle;
                for (const Side& side : sides) {
                    CutBy(side, polygon, cut);
                    polygon.swap(cut);
                    if (polygon.size() < 3) break;
                }
                if (polygon.size() < 3) continue;
                // Each piece brings its own vertices, so its indices start at the current end of
                // outVertices, which may already hold earlier output.
                const int first = static_cast<int>(outVertices.size());
                outVertices.insert(outVertices.end(), polygon.begin(), polygon.end());
                // A triangle cut by straight sides stays convex, so a fan from its first point
                // covers it: five points give three triangles.
                for (int k = 1; k + 1 < static_cast<int>(polygon.size()); ++k) {
                    outIndices.push_back(first);
                    outIndices.push_back(first + k);
                    outIndices.push_back(first + k + 1);
                }
            }
        }
    }
}

}  // namespace eng
