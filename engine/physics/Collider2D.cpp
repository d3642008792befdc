/*
 * Connects a collider's settings to the physics world and answers geometry queries about it.
 * Setters store the new value first and then notify the world, but only while the collider is
 * registered; otherwise just the field changes. Queries do not read the fixtures: they have the
 * subclass build its shapes afresh from the current transform into one shared list. Those shapes
 * are already in world space, so Box2D is handed an identity transform with them.
 */
#include "engine/physics/Collider2D.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/physics/ShapeList.h"

namespace eng {

namespace {
// The geometry queries below run one at a time on the main thread; one list serves them all.
ShapeList& Scratch() {
    static ShapeList list;
    // Each query refills this list, so nothing may hold on to its shapes after the next query
    // starts.
    return list;
}
}  // namespace

void Collider2D::OnEnable() { PhysicsWorld::Current().AddCollider(this); }

void Collider2D::OnDisable() {
    if (rt_.world) rt_.world->RemoveCollider(this);
}

void Collider2D::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    if (rt_.world) rt_.world->SetTrigger(this);
}

void Collider2D::SetOffset(Vec2 value) {
    if (offset_ == value) return;
    offset_ = value;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    if (rt_.world) rt_.world->RebuildShapes(this);
}

int Collider2D::layer() const { return gameObject() ? gameObject()->layer() : 0; }

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // The cached body is used only while registered; a disabled collider searches its parents
    // instead.
    return rt_.world ? rt_.rigidbody : GetComponentInParent<Rigidbody2D>();
}

void Collider2D::WorldShapes(ShapeList& out) const {
    out.Clear();
    BuildShapes(transform()->localToWorld(), out);
}

Bounds Collider2D::bounds() const {
    ShapeList& shapes = Scratch();
    WorldShapes(shapes);
    // The box below is seeded from shapes[0], so an empty list has to leave here.
    if (shapes.empty()) return {transform()->position().xy(), {}};
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box = TightAABB(shapes[0].shape(), 0, identity);
    for (int i = 1; i < shapes.size(); ++i) box.Combine(TightAABB(shapes[i].shape(), 0, identity));
    return Bounds::FromMinMax(FromB2(box.lowerBound), FromB2(box.upperBound));
}

Vec2 Collider2D::ClosestPoint(Vec2 position) const {
    ShapeList& shapes = Scratch();
    WorldShapes(shapes);
    b2Transform identity;
    identity.SetIdentity();
    // Without shapes the position comes back unchanged. On equal distances the earlier piece wins,
    // because the comparison is strict.
    Vec2 best = position;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < shapes.size(); ++i) {
        Vec2 p;
        float d = ClosestPointOnShape(shapes[i].shape(), 0, identity, position, &p);
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    ShapeList& shapes = Scratch();
    WorldShapes(shapes);
    b2Transform identity;
    identity.SetIdentity();
    for (int i = 0; i < shapes.size(); ++i)
        if (shapes[i].shape().TestPoint(identity, ToB2(point))) return true;
    // Box2D's edge shapes contain no points, so a collider made only of edges ends up here.
    return false;
}

}  // namespace eng
