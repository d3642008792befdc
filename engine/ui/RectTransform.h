#pragma once
// The transform of a widget: a rectangle placed against its parent's rectangle.
//
// Anchors are fractions of the parent rectangle (0 = left/bottom, 1 = right/top). When both
// anchors of an axis are equal the widget keeps its size (sizeDelta) there; when they differ
// it stretches with the parent and sizeDelta is what it adds to the anchored span. The pivot
// (a fraction of the widget's own rectangle) sits at anchoredPosition from the anchors'
// reference point. offsetMin/offsetMax are the lower-left and upper-right corners measured
// from their anchors, the other way of writing the same four numbers.
//
// The layout writes the Transform's local position. A local position written directly
// (a plain transform tween, SetPosition, a reparent that keeps the world pose) is taken back
// into anchoredPosition the next time the rectangle is read or laid out, so both ways of
// moving a widget agree.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace eng::ui {

class Canvas;

class RectTransform : public Transform {
public:
    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;

    // A new active object carrying a RectTransform, under parent when given.
    static RectTransform* Create(std::string name, Transform* parent = nullptr);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const;
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // The widget's rectangle in its own local space (the pivot at the origin).
    Rect rect() const;
    Vec2 size() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right. For widgets of
    // a screen-space canvas, world space is frame pixels.
    void GetWorldCorners(Vec2 out[4]) const;

    // Lays this widget and everything below it out against the parents as they are now.
    void ForceUpdateRectTransforms();

    void OnEnable() override;

private:
    friend class Canvas;

    // Takes a directly written local position back into anchoredPosition.
    void Fold();
    // Writes the local position of this widget from the layout (Apply: then of everything below).
    // parentRect: the parent's rectangle when the caller has it at hand, else it is read.
    void ApplySelf(const Rect* parentRect = nullptr);
    void Apply(const Rect* parentRect = nullptr);
    const Canvas* DrivingCanvas() const;
    const RectTransform* ParentRectTransform() const;
    Rect ParentRect() const;
    Rect RectWithin(const Rect* parentRect) const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
    Vec2 appliedLocal_;  // the local position the layout wrote last

    // Every rectangle reads its own canvas and its parent's type at every level of every
    // layout pass; both are remembered here. The canvas holds while the object's component
    // list is the same (its version), the parent's type while the parent is the same object.
    // A copy starts empty: what it remembers belongs to another object.
    struct Lookups {
        uint64_t componentsVersion = 0;  // 0: nothing remembered
        const Canvas* canvas = nullptr;
        ObjectId parent;
        bool parentIsRect = false;
        Lookups() = default;
        Lookups(const Lookups&) {}
        Lookups& operator=(const Lookups&) {
            componentsVersion = 0;
            canvas = nullptr;
            parent = {};
            parentIsRect = false;
            return *this;
        }
    };
    mutable Lookups lookups_;
};

}  // namespace eng::ui
