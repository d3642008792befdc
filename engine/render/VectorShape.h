#pragma once
// The vector shapes a sprite is drawn from. Coordinates are in the sprite's design space
// (its "view": x to the right, y up, origin at the bottom-left corner).
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct GradientStop {
    float offset = 0;  // 0..1 along the gradient
    Color color;
};

struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color color;                       // Solid
    Vec2 from, to;                     // Linear: offset 0 at from, 1 at to
    Vec2 center;                       // Radial: offset 0 at the centre, 1 at the radius
    float radius = 0;
    std::vector<GradientStop> stops;   // sorted by offset, at least one for gradients

    Color At(Vec2 designPoint) const;
    static Paint Solid(Color c) {
        Paint p;
        p.color = c;
        return p;
    }
};

struct Stroke {
    Paint paint;
    float width = 1;  // design units
};

struct VectorShape {
    enum class Kind { Polygon, Ellipse, Rect, Line };
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;  // Polygon (closed) and Line (open)
    Vec2 center;               // Ellipse
    Vec2 radii;
    Rect rect;                 // Rect, with rounded corners of cornerRadius
    float cornerRadius = 0;
    std::optional<Paint> fill;
    std::optional<Stroke> stroke;
};

// The outline of a shape as closed contours (or, for a Line, one open path), flattened
// finely enough for a raster of pixelsPerDesignUnit.
std::vector<std::vector<Vec2>> FlattenShape(const VectorShape& shape, float pixelsPerDesignUnit);

}  // namespace eng
