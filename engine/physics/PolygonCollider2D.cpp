/*
 * Stores outlines and turns them into convex pieces when shapes are built. The setters replace
 * paths and then call ShapeChanged, while BuildShapes adds the offset, sorts convex outlines from
 * concave ones and passes the results through the frame to the ShapeList. Convex outlines go in
 * whole and concave ones as triangles.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/physics/ShapeList.h"

namespace eng {

PolygonCollider2D::PolygonCollider2D() { paths_.push_back({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}); }

void PolygonCollider2D::SetPathCount(int count) {
    if (count < 0) {
        Log::Warning("PolygonCollider2D on \"{}\": path count {} is below zero; ignored", name(), count);
        return;
    }
    // Growing adds empty paths, which BuildShapes skips until SetPath fills them; shrinking drops
    // paths from the end.
    paths_.resize(static_cast<size_t>(count));
    ShapeChanged();
}

// The reference points into paths_, so SetPathCount or SetPoints can invalidate it. A bad index
// gives a shared empty outline instead.
const std::vector<Vec2>& PolygonCollider2D::GetPath(int index) const {
    static const std::vector<Vec2> none;
    if (index < 0 || index >= pathCount()) return none;
    return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vec2> points) {
    if (index < 0 || index >= pathCount()) {
        Log::Warning("PolygonCollider2D on \"{}\": path {} does not exist ({} paths); ignored", name(), index,
                     pathCount());
        return;
    }
    paths_[static_cast<size_t>(index)] = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    paths_.clear();
    paths_.push_back(std::move(points));
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(const Affine2& frame, ShapeList& out) const {
    // Built one at a time on the main thread; the buffers only save allocations.
    static std::vector<Vec2> local, triangles, mapped;
    const Vec2 o = offset();
    for (const auto& path : paths_) {
        if (path.empty()) continue;
        local.clear();
        for (Vec2 p : path) local.push_back(p + o);
        // The area test keeps points on one line out of Triangulate: IsConvex rejects them too,
        // but they go on to AddConvex, which reports that they have no area.
        const bool concave = local.size() >= 3 && !IsConvex(local) &&
                             std::fabs(SignedArea(local.data(), static_cast<int>(local.size()))) > 0;
        if (concave && Triangulate(local, triangles)) {
            for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
                const Vec2 t[3] = {frame.Apply(triangles[i]), frame.Apply(triangles[i + 1]),
                                   frame.Apply(triangles[i + 2])};
                out.AddConvex(t, 3);
            }
            continue;
        }
        // Triangulate empties its output on failure, so no triangles were added and the outline
        // falls through to the hull path below.
        if (concave) out.Report("has an outline that crosses itself; its hull stands in");
        mapped.clear();
        for (Vec2 p : local) mapped.push_back(frame.Apply(p));
        out.AddConvex(mapped.data(), static_cast<int>(mapped.size()));
    }
}

}  // namespace eng
