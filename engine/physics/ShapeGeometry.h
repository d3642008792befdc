#pragma once
// Geometry on Box2D shapes that the world itself does not offer: exact overlap (without the
// polygon skin Box2D keeps for contact stability), closest points, tight bounds, and turning
// arbitrary outlines into the convex pieces Box2D accepts. Used inside engine/physics only.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/Math.h"

namespace eng {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// The radius that belongs to the designed shape: a circle's radius; zero for polygons and
// edges, whose Box2D radius is only a collision skin.
float CoreRadius(const b2Shape& shape);

bool ShapesOverlap(const b2Shape& a, int childA, const b2Transform& xfA, const b2Shape& b, int childB,
                   const b2Transform& xfB);

// Distance from point to the shape's outline, and the nearest point on it; zero and the
// point itself when the point lies inside.
float ClosestPointOnShape(const b2Shape& shape, int child, const b2Transform& xf, Vec2 point, Vec2* closest);

// World box of the designed shape (no skin).
b2AABB TightAABB(const b2Shape& shape, int child, const b2Transform& xf);

// Convex hull (counter-clockwise) after welding points closer than Box2D's weld distance.
// Collinear points are dropped. Fewer than three points back means there is no area.
void ConvexHull(const Vec2* points, int count, std::vector<Vec2>& hull);

float SignedArea(const Vec2* points, int count);
bool IsConvex(const std::vector<Vec2>& polygon);

// Ear clipping of a simple polygon (either winding) into triangles, three points each.
// False when the outline crosses itself and no full triangulation exists.
bool Triangulate(const std::vector<Vec2>& polygon, std::vector<Vec2>& triangles);

}  // namespace eng
