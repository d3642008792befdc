/*
 * Derives world poses from local ones by walking up the parents on every call, so there is no
 * cached value to invalidate. Positions in x and y go through affine matrices, while z is simply
 * summed along the chain, untouched by rotation or scale. Changes to the tree update both the
 * parent link and the child list and report HierarchyChanged. SetParent also moves the object
 * between scenes and switches it on or off when its place in the tree changes that.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

// The right-hand map acts first: (A * B).Apply(p) equals A.Apply(B.Apply(p)) apart from rounding.
Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::Inverse() const {
    float det = Determinant();
    // With all four factors at zero, the returned map sends every point to (-tx, -ty), so the
    // result is finite but no longer depends on the input.
    if (std::fabs(det) < 1e-12f) return Affine2{0, 0, 0, 0, -tx, -ty};  // collapsed scale: no inverse
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The inverse must undo the translation in the unscaled, unrotated frame. With scale 2 and
    // translation (4, 0), tx becomes -2, so 6 maps to 3 - 2 = 1, and forward 2 * 1 + 4 is 6 again.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2 Affine2::TRS(Vec2 t, float degrees, Vec2 s) {
    float r = degrees * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    // Scales first, then rotates, then translates. The first two numbers are where the x axis
    // lands: 90 degrees with scale (2, 1) gives about (0, 2).
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

// The links start empty, since copying them would point the new transform at a parent that doesn't
// list it and at children that belong to the original.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() { Detach(); }

// Clears the links on both sides, so neither the parent nor a child keeps a pointer to a destroyed
// transform. The children survive as roots with their local pose unchanged, so their world pose
// can jump.
void Transform::Detach() {
    if (parent_ || !children_.empty()) GameObject::HierarchyChanged();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
        parent_ = nullptr;
    }
    for (Transform* c : children_) c->parent_ = nullptr;
    children_.clear();
}

Affine2 Transform::localMatrix() const {
    return Affine2::TRS(localPosition_.xy(), localRotation_, {localScale_.x, localScale_.y});
}

Affine2 Transform::localToWorld() const {
    Affine2 m = localMatrix();
    // Each ancestor is multiplied on the left, because it acts after everything below it.
    for (const Transform* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Vec3 Transform::position() const {
    // A transform's own rotation and scale don't move its own origin, so the chain starts at the
    // parent.
    Vec2 p = parent_ ? parent_->localToWorld().Apply(localPosition_.xy()) : localPosition_.xy();
    float z = localPosition_.z;
    for (const Transform* t = parent_; t; t = t->parent_) z += t->localPosition_.z;
    return {p.x, p.y, z};
}

void Transform::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    Vec2 local = parent_->localToWorld().Inverse().Apply(world.xy());
    float z = world.z;
    // Undoes the sum made in position(): world z 5 under a parent at z 2 is stored as 3.
    for (const Transform* t = parent_; t; t = t->parent_) z -= t->localPosition_.z;
    localPosition_ = {local.x, local.y, z};
}

float Transform::eulerZ() const {
    float r = localRotation_;
    for (const Transform* p = parent_; p; p = p->parent_) {
        float det = p->localScale_.x * p->localScale_.y;
        // An ancestor with one negative scale axis mirrors what is below it and so reverses its
        // turning direction. The flip precedes that ancestor's own rotation, as in TRS: 30 degrees
        // under scale (-1, 1) and rotation 10 gives -30 + 10 = -20, read as 340.
        r = (det < 0 ? -r : r) + p->localRotation_;
    }
    return Mathf::Repeat360(r);
}

void Transform::SetEulerZ(float worldDegrees) {
    float parentRot = parent_ ? parent_->eulerZ() : 0.0f;
    localRotation_ = worldDegrees - parentRot;
}

// Multiplies axis by axis and leaves rotation out, so it is only approximate below a rotated
// ancestor with uneven scale.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) {
        s.x *= p->localScale_.x;
        s.y *= p->localScale_.y;
        s.z *= p->localScale_.z;
    }
    return s;
}

Vec2 Transform::up() const {
    float r = eulerZ() * Mathf::Deg2Rad;
    return {-std::sin(r), std::cos(r)};
}

Vec2 Transform::right() const {
    float r = eulerZ() * Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}

void Transform::SetUp(Vec2 dir) {
    // Too short a vector has no usable direction, so the current rotation is kept.
    if (dir.sqrMagnitude() < 1e-12f) return;
    // This is the angle whose up() is dir: (-1, 0) gives atan2(1, 0), which is 90 degrees.
    SetEulerZ(std::atan2(-dir.x, dir.y) * Mathf::Rad2Deg);
}

void Transform::SetRight(Vec2 dir) {
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetEulerZ(std::atan2(dir.y, dir.x) * Mathf::Rad2Deg);
}

// Applies only the world rotation, so the length of v is kept whatever the scale.
Vec2 Transform::TransformDirection(Vec2 v) const {
    float r = eulerZ() * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * v.x - sn * v.y, sn * v.x + cs * v.y};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    GameObject* go = gameObject();
    // Activity and world pose depend on the parent chain, so they must be read before parent_
    // changes.
    bool wasActive = go && go->activeInHierarchy();
    Vec3 worldPos = position();
    float worldRot = eulerZ();
    Vec3 worldScale = lossyScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = newParent;
    GameObject::HierarchyChanged();
    if (newParent) {
        newParent->children_.push_back(this);
        if (go && newParent->gameObject()) Engine::Get().MoveToScene(go, newParent->gameObject()->sceneHandle());
    } else if (go && go->sceneHandle() == Engine::kTemplateScene) {
        // A template object that is taken out to the root joins the active scene instead of
        // remaining among the templates.
        Engine::Get().MoveToScene(go, Engine::Get().activeScene());
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetEulerZ(worldRot);
        // Divides out the new parent's scale: world scale 6 under a parent scale of 2 is stored as
        // 3. An axis where the parent has zero scale gets 0 instead of a division by zero.
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                       ps.z != 0 ? worldScale.z / ps.z : 0};
    }
    if (!go) return;
    // Compared only after the links, scene and pose are settled, so the engine switches the object
    // in its final place.
    bool nowActive = go->activeInHierarchy();
    if (!wasActive && nowActive) Engine::Get().Activate(go);
    if (wasActive && !nowActive) Engine::Get().Deactivate(go);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    // Removal comes first, so index counts among the other siblings: moving A to 1 in A, B, C
    // leaves B, C and gives B, A, C.
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
    GameObject::HierarchyChanged();
}

void Transform::SetAsLastSibling() {
    // The size is one past the last place once this child is removed; the clamp in SetSiblingIndex
    // brings it back.
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    // Each round matches one path part and takes the first child with that name, without trying a
    // later namesake if the rest of the path fails.
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject() && c->gameObject()->name() == part) {
                next = c;
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this transform and yields null, not the transform itself.
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

bool Transform::IsChildOf(const Transform* other) const {
    // The walk starts at this transform, so it counts as its own child; SetParent relies on the
    // walk to detect cycles.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

}  // namespace eng
