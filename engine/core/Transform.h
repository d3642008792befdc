/*
 * Places an object in a tree of parents and converts between local and world space. Only the local
 * pose is stored and world values are worked out on request, so moving a parent carries its whole
 * subtree along without any update pass. The links in both directions are plain pointers, and
 * SetParent, SetSiblingIndex and the destructor's Detach keep them consistent.
 */
#pragma once
// Position, rotation (degrees around z) and scale, relative to the parent.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// 2D affine map: [a c tx; b d ty].
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, for offsets and directions; rotation and scale still apply.
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const;
    Affine2 Inverse() const;
    // Negative when the map mirrors, and zero when an axis has collapsed and there is no inverse.
    float Determinant() const { return a * d - b * c; }
    static Affine2 TRS(Vec2 t, float degrees, Vec2 s);
};

class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);  // copies the pose; the hierarchy is rebuilt by the copier
    ~Transform() override;
    bool WantsUpdates() const override { return false; }

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    float localRotation() const { return localRotation_; }  // degrees
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float eulerZ() const;  // world rotation in [0, 360)
    void SetEulerZ(float worldDegrees);
    Vec3 lossyScale() const;
    Vec2 up() const;
    Vec2 right() const;
    void SetUp(Vec2 dir);
    void SetRight(Vec2 dir);

    Affine2 localToWorld() const;
    Affine2 localMatrix() const;
    Vec2 TransformPoint(Vec2 local) const { return localToWorld().Apply(local); }
    // Builds and inverts the whole chain on each call; for many points, take the inverse matrix
    // once and apply it.
    Vec2 InverseTransformPoint(Vec2 world) const { return localToWorld().Inverse().Apply(world); }
    Vec2 TransformDirection(Vec2 v) const;
    // delta runs along the world axes, whatever the object's own rotation.
    void Translate(Vec3 delta) { SetPosition(position() + delta); }
    // The stored angle isn't wrapped: 350 plus 20 is kept as 370, which eulerZ() reports as 10 on
    // a root.
    void Rotate(float degrees) { localRotation_ += degrees; }

    Transform* parent() const { return parent_; }
    // With worldPositionStays false the local numbers are kept, so the object takes on the new
    // parent's frame and may jump.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // This is the live list. Reparenting or reordering children while iterating invalidates the
    // iterators, so loop over a copy for that.
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* Find(std::string_view path) const;  // direct child by name; "a/b" walks down
    bool IsChildOf(const Transform* other) const;

private:
    friend class GameObject;
    friend class Engine;
    void Detach();

    Vec3 localPosition_;
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    // Non-owning, like the child list below.
    Transform* parent_ = nullptr;
    // The order here is the sibling order, which GetChild and GetSiblingIndex read directly.
    std::vector<Transform*> children_;
};

}  // namespace eng
