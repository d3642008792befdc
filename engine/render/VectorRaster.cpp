/*
 * Paints vector shapes into a straight-alpha image. Each shape is flattened to contours, moved
 * from design space (y up) to pixels (y down), turned into per-pixel coverage and blended over
 * what earlier shapes left. Strokes take the same path, as a set of overlapping polygons built
 * around the contour. Blending works on premultiplied floats; only at the end are these divided by
 * alpha, rounded to bytes and given edge colours for their clear pixels.
 */
#include "engine/render/VectorRaster.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Coverage is measured exactly along x but sampled along y, so a level edge can only move in steps
// of an eighth of a pixel.
constexpr int kSubScanlines = 8;

struct Edge {
    Vec2 a, b;  // a.y != b.y
    float yMin, yMax;
    // +1 when the edge runs towards larger y, -1 when it runs back.
    int winding;
};

struct Coverage {
    std::vector<float> values;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // touched pixels: [x0, x1) x [y0, y1)
};

// Adds the span's share of each pixel it touches. From 2.25 to 4.5, pixel 2 gets 0.75, pixel 3
// gets 1 and pixel 4 gets 0.5, each times weight. Parts beyond the row are clamped away.
void AddSpan(float* row, int width, float xa, float xb, float weight) {
    xa = std::clamp(xa, 0.0f, static_cast<float>(width));
    xb = std::clamp(xb, 0.0f, static_cast<float>(width));
    if (xb <= xa) return;
    int ia = static_cast<int>(xa);
    int ib = static_cast<int>(xb);
    if (ia == ib) {
        row[ia] += (xb - xa) * weight;
        return;
    }
    row[ia] += (static_cast<float>(ia + 1) - xa) * weight;
    for (int i = ia + 1; i < ib; ++i) row[i] += weight;
    // A span that reaches the right border has ib == width, one past the row.
    if (ib < width) row[ib] += (xb - static_cast<float>(ib)) * weight;
}

// Scanline fill with the non-zero winding rule. Contours are in pixels and are closed implicitly,
// the last point joining the first.
Coverage Rasterize(const std::vector<std::vector<Vec2>>& contours, int width, int height) {
    Coverage cov;
    cov.values.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0.0f);
    std::vector<Edge> edges;
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (const auto& c : contours) {
        for (size_t i = 0; i < c.size(); ++i) {
            Vec2 a = c[i], b = c[(i + 1) % c.size()];
            minX = std::min(minX, a.x), maxX = std::max(maxX, a.x);
            minY = std::min(minY, a.y), maxY = std::max(maxY, a.y);
            // A level edge never crosses a sub-scanline and would divide by zero below. The sum is
            // non-finite if any coordinate is.
            if (a.y == b.y || !std::isfinite(a.x + a.y + b.x + b.y)) continue;
            edges.push_back({a, b, std::min(a.y, b.y), std::max(a.y, b.y), b.y > a.y ? 1 : -1});
        }
    }
    // The touched box is still empty here, so compositing this result paints nothing.
    if (edges.empty()) return cov;
    // Clamped while still floats: a point far outside the picture does not fit in an int.
    auto pixel = [](float v, int limit) { return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(limit))); };
    cov.x0 = pixel(std::floor(minX), width);
    // Exclusive end with a pixel to spare: x from 2.3 to 5.6 gives x0 = 2 and x1 = 7.
    cov.x1 = std::min(pixel(std::ceil(maxX), width) + 1, width);
    cov.y0 = pixel(std::floor(minY), height);
    cov.y1 = std::min(pixel(std::ceil(maxY), height) + 1, height);

    struct Crossing {
        float x;
        int winding;
    };
    std::vector<Crossing> crossings;
    // Edges by their top; each sub-scanline looks only at the edges that span it.
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.yMin < r.yMin; });
    std::vector<const Edge*> active;
    // Sub-scanlines only move down, so this never has to go back.
    size_t nextEdge = 0;
    const float weight = 1.0f / kSubScanlines;
    for (int py = cov.y0; py < cov.y1; ++py) {
        float* row = &cov.values[static_cast<size_t>(py) * static_cast<size_t>(width)];
        for (int s = 0; s < kSubScanlines; ++s) {
            // Samples sit in the middle of their strips: row 3 is sampled at 3.0625, 3.1875 and so
            // on up to 3.9375.
            const float y = static_cast<float>(py) + (static_cast<float>(s) + 0.5f) * weight;
            while (nextEdge < edges.size() && edges[nextEdge].yMin <= y) active.push_back(&edges[nextEdge++]);
            // An edge counts from yMin up to but not including yMax, so a vertex where one edge
            // ends and the next begins is not crossed twice.
            active.erase(std::remove_if(active.begin(), active.end(), [y](const Edge* e) { return y >= e->yMax; }),
                         active.end());
            crossings.clear();
            for (const Edge* edge : active) {
                const Edge& e = *edge;
                // In double, so that an edge between far-apart points cannot overflow.
                const double x = e.a.x + (static_cast<double>(y) - e.a.y) * (static_cast<double>(e.b.x) - e.a.x) /
                                             (static_cast<double>(e.b.y) - e.a.y);
                crossings.push_back({static_cast<float>(std::clamp(x, -1e9, 1e9)), e.winding});
            }
            std::sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
            // A span lasts while the winding is not zero. Nested contours turning the same way (+1
            // +1 -1 -1) fill as one span; opposite ones (+1 -1 +1 -1) leave a hole.
            int winding = 0;
            float spanStart = 0;
            for (const Crossing& c : crossings) {
                int before = winding;
                winding += c.winding;
                if (before == 0 && winding != 0) spanStart = c.x;
                if (before != 0 && winding == 0) AddSpan(row, width, spanStart, c.x, weight);
            }
        }
    }
    return cov;
}

// Shoelace formula; the sign tells which way the polygon turns.
float SignedArea(const std::vector<Vec2>& poly) {
    float area = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Gives every polygon the same turn. Where two overlapping ones turned opposite ways, their
// windings would cancel to zero and leave a hole.
void PushOriented(std::vector<std::vector<Vec2>>& out, std::vector<Vec2> poly) {
    if (SignedArea(poly) < 0) std::reverse(poly.begin(), poly.end());
    out.push_back(std::move(poly));
}

// A stroke as the union of one quad per segment and a disc at every vertex (round joins and
// caps); all turn the same way, so non-zero winding fills their union.
std::vector<std::vector<Vec2>> StrokeOutline(const std::vector<Vec2>& path, bool closed, float halfWidth) {
    std::vector<std::vector<Vec2>> out;
    if (path.empty() || halfWidth <= 0) return out;
    // About one side per pixel of diameter, within 8 to 64: a half width of 10 gives 20 sides.
    const int discSegments = static_cast<int>(std::clamp(std::ceil(halfWidth * 2.0f), 8.0f, 64.0f));
    for (Vec2 p : path) {
        std::vector<Vec2> disc;
        for (int i = 0; i < discSegments; ++i) {
            float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(discSegments);
            disc.push_back({p.x + halfWidth * std::cos(a), p.y + halfWidth * std::sin(a)});
        }
        PushOriented(out, std::move(disc));
    }
    // An open path has no segment from its end back to its start; a single point has none at all
    // and leaves just its disc, a dot.
    size_t segments = closed ? path.size() : path.size() - 1;
    for (size_t i = 0; i < segments; ++i) {
        Vec2 a = path[i], b = path[(i + 1) % path.size()];
        Vec2 d = (b - a).normalized();
        // Repeated points have no direction, and their discs already cover the spot.
        if (d == Vec2{}) continue;
        Vec2 n{-d.y * halfWidth, d.x * halfWidth};
        PushOriented(out, {a - n, b - n, b + n, a + n});
    }
    return out;
}

// Blends paint over acc, which holds colour already multiplied by alpha. Opaque red at half
// coverage over a clear pixel gives red 0.5 and alpha 0.5, which divides back to full red later.
void Composite(std::vector<float>& acc, const Coverage& cov, const Paint& paint, int width, Vec2 pixelToDesignScale,
               float designHeight) {
    for (int y = cov.y0; y < cov.y1; ++y) {
        for (int x = cov.x0; x < cov.x1; ++x) {
            size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
            // Summed fractions can round to slightly above 1.
            float c = std::min(cov.values[i], 1.0f);
            if (c <= 0) continue;
            // The pixel's centre in design space, with y turned upwards again, because paints are
            // evaluated there.
            Vec2 design{(static_cast<float>(x) + 0.5f) * pixelToDesignScale.x,
                        designHeight - (static_cast<float>(y) + 0.5f) * pixelToDesignScale.y};
            Color col = paint.At(design);
            float a = std::clamp(col.a, 0.0f, 1.0f) * c;
            float* d = &acc[i * 4];
            float keep = 1.0f - a;
            d[0] = col.r * a + d[0] * keep;
            d[1] = col.g * a + d[1] * keep;
            d[2] = col.b * a + d[2] * keep;
            d[3] = a + d[3] * keep;
        }
    }
}

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::vector<float> CoverageOf(const std::vector<std::vector<Vec2>>& contours, int width, int height) {
    return Rasterize(contours, width, height).values;
}

// Shapes are painted in list order, later ones on top, and each stroke goes over its own fill. A
// view without a positive size returns the image unpainted.
Image RasterizeShapes(const std::vector<VectorShape>& shapes, Vec2 view, int width, int height) {
    Image image(width, height);
    if (image.empty() || view.x <= 0 || view.y <= 0) return image;
    const Vec2 designToPixel{static_cast<float>(width) / view.x, static_cast<float>(height) / view.y};
    const Vec2 pixelToDesign{view.x / static_cast<float>(width), view.y / static_cast<float>(height)};
    // The larger scale serves both flattening and stroke width. A 200 x 100 picture of a 100 x 100
    // view gives 2, so a stroke of width 3 is 6 pixels wide in every direction.
    const float ppd = std::max(designToPixel.x, designToPixel.y);
    auto toPixels = [&](Vec2 p) { return Vec2{p.x * designToPixel.x, (view.y - p.y) * designToPixel.y}; };

    std::vector<float> acc(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0.0f);
    for (const VectorShape& shape : shapes) {
        std::vector<std::vector<Vec2>> outline = FlattenShape(shape, ppd);
        for (auto& contour : outline)
            for (Vec2& p : contour) p = toPixels(p);
        // Lines are never filled, even with a fill set, and their strokes do not close.
        const bool open = shape.kind == VectorShape::Kind::Line;
        if (shape.fill && !open) Composite(acc, Rasterize(outline, width, height), *shape.fill, width, pixelToDesign, view.y);
        if (shape.stroke) {
            // All stroke pieces are rasterised together and blended once; one by one, a
            // translucent stroke would show darker where they overlap.
            std::vector<std::vector<Vec2>> ring;
            for (const auto& contour : outline)
                for (auto& part : StrokeOutline(contour, !open, shape.stroke->width * 0.5f * ppd)) ring.push_back(std::move(part));
            Composite(acc, Rasterize(ring, width, height), shape.stroke->paint, width, pixelToDesign, view.y);
        }
    }

    // Back to straight alpha. Clear pixels take the colour of a visible neighbour, so that
    // filtering at an edge never blends towards black.
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    for (size_t i = 0; i < count; ++i) {
        const float* s = &acc[i * 4];
        uint8_t* d = &image.rgba[i * 4];
        // Nothing was painted here, and dividing by this alpha would fail.
        if (s[3] <= 0) continue;
        d[0] = ToByte(s[0] / s[3]);
        d[1] = ToByte(s[1] / s[3]);
        d[2] = ToByte(s[2] / s[3]);
        d[3] = ToByte(s[3]);
    }
    std::vector<uint8_t> source = image.rgba;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* d = &image.rgba[(static_cast<size_t>(y) * width + x) * 4];
            // Tested on the rounded byte, so a pixel too faint to show (alpha 0.001) takes a
            // neighbour's colour as well.
            if (d[3] != 0) continue;
            const int nx[4] = {x - 1, x + 1, x, x};
            const int ny[4] = {y, y, y - 1, y + 1};
            for (int k = 0; k < 4; ++k) {
                if (nx[k] < 0 || ny[k] < 0 || nx[k] >= width || ny[k] >= height) continue;
                const uint8_t* n = &source[(static_cast<size_t>(ny[k]) * width + nx[k]) * 4];
                if (n[3] == 0) continue;
                // Only colour is copied. Alpha stays 0, so the picture looks the same and a pixel
                // filled here never passes its colour on: the fringe is one pixel wide.
                d[0] = n[0], d[1] = n[1], d[2] = n[2];
                break;
            }
        }
    }
    return image;
}

}  // namespace eng
