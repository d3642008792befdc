/*
 * Turns anchors, pivot, size and anchored position into the local position of the underlying
 * transform. appliedLocal_ remembers the local position last seen or written here, so a difference
 * from the current one is a move made directly on the transform. Setters Fold such a move in,
 * change their field, then Apply, which places this widget and, recursively, its RectTransform
 * children. A canvas that drives its rect replaces this calculation for its own object.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng::ui {

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    return go->AddComponent<RectTransform>();
}

Vec2 RectTransform::anchoredPosition() const {
    // A stored x of 10, applied at local 50 and then moved directly to 57, reads as 17.
    return anchoredPosition_ + (localPosition().xy() - appliedLocal_);
}

Vec2 RectTransform::offsetMin() const {
    const Vec2 p = anchoredPosition();
    return {p.x - sizeDelta_.x * pivot_.x, p.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    const Vec2 p = anchoredPosition();
    return {p.x + sizeDelta_.x * (1 - pivot_.x), p.y + sizeDelta_.y * (1 - pivot_.y)};
}

// A setter that changes nothing leaves the layout as it is: every change already reached
// everything below the widget it was made on.
void RectTransform::SetAnchorMin(Vec2 v) {
    if (v == anchorMin_) return;
    Fold();
    anchorMin_ = v;
    Apply();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    if (v == anchorMax_) return;
    Fold();
    anchorMax_ = v;
    Apply();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    Fold();
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}

void RectTransform::SetPivot(Vec2 v) {
    if (v == pivot_) return;
    Fold();
    pivot_ = v;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    // Compared with the live value, not the field, so that putting a directly moved widget back is
    // not skipped.
    if (v == anchoredPosition()) return;
    Fold();
    anchoredPosition_ = v;
    Apply();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    if (v == sizeDelta_) return;
    Fold();
    sizeDelta_ = v;
    Apply();
}

void RectTransform::SetOffsetMin(Vec2 v) {
    Fold();
    const Vec2 shift = v - offsetMin();
    sizeDelta_ -= shift;
    // The opposite edge has to stay put. Width 100, pivot 0.5 and x 20 span -30 to 70; moving the
    // left offset to -20 gives width 90 and x 25, which still ends at 70.
    anchoredPosition_ += Vec2{shift.x * (1 - pivot_.x), shift.y * (1 - pivot_.y)};
    Apply();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Fold();
    const Vec2 shift = v - offsetMax();
    sizeDelta_ += shift;
    anchoredPosition_ += Vec2{shift.x * pivot_.x, shift.y * pivot_.y};
    Apply();
}

const Canvas* RectTransform::DrivingCanvas() const {
    const GameObject* go = gameObject();
    if (!go) return nullptr;
    // Only the lookup is cached, until the component version changes; drivesItsRect is asked
    // afresh on each call.
    if (lookups_.componentsVersion != go->componentsVersion()) {
        lookups_.canvas = go->GetComponent<Canvas>();
        lookups_.componentsVersion = go->componentsVersion();
    }
    const Canvas* canvas = lookups_.canvas;
    return canvas && canvas->drivesItsRect() ? canvas : nullptr;
}

const RectTransform* RectTransform::ParentRectTransform() const {
    const Transform* p = parent();
    if (!p) return nullptr;
    // The flag belongs to one parent id, so a new parent forces a fresh cast; the static_cast
    // below relies on that.
    if (!(lookups_.parent == p->GetInstanceId())) {
        lookups_.parentIsRect = CachedCast<const RectTransform>(p) != nullptr;
        lookups_.parent = p->GetInstanceId();
    }
    return lookups_.parentIsRect ? static_cast<const RectTransform*>(p) : nullptr;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* p = ParentRectTransform();
    return p ? p->rect() : Rect{};
}

Rect RectTransform::RectWithin(const Rect* parentRect) const {
    Vec2 s;
    if (const Canvas* canvas = DrivingCanvas()) {
        s = canvas->size();
    } else {
        const Rect p = parentRect ? *parentRect : ParentRect();
        s = {(anchorMax_.x - anchorMin_.x) * p.width + sizeDelta_.x, (anchorMax_.y - anchorMin_.y) * p.height + sizeDelta_.y};
    }
    // The pivot is the origin: stretched over a parent 200 wide with sizeDelta -20, the width is
    // 180 and a pivot of 0.5 puts x at -90.
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::size() const {
    const Rect r = rect();
    return {r.width, r.height};
}

Rect RectTransform::rect() const { return RectWithin(nullptr); }

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
    const Rect r = rect();
    const Affine2 m = localToWorld();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.y + r.height});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x + r.width, r.y});
}

void RectTransform::Fold() {
    // This goes first because anchoredPosition() still needs the old appliedLocal_; the other
    // order would lose the move.
    anchoredPosition_ = anchoredPosition();
    appliedLocal_ = localPosition().xy();
}

void RectTransform::ApplySelf(const Rect* parentRect) {
    if (const Canvas* canvas = DrivingCanvas()) {
        canvas->DriveRect(*this);
    } else {
        const Rect p = parentRect ? *parentRect : ParentRect();
        // In a parent spanning -100 to 100, anchors 0 and 1 with pivot 0.5 give a reference point
        // of 0, to which anchoredPosition_ is added.
        const Vec2 refMin{p.x + anchorMin_.x * p.width, p.y + anchorMin_.y * p.height};
        const Vec2 refMax{p.x + anchorMax_.x * p.width, p.y + anchorMax_.y * p.height};
        const Vec2 local{refMin.x + (refMax.x - refMin.x) * pivot_.x + anchoredPosition_.x,
                         refMin.y + (refMax.y - refMin.y) * pivot_.y + anchoredPosition_.y};
        SetLocalPosition({local.x, local.y, localPosition().z});
    }
    // Recorded after the canvas branch too, so that its placement is not taken for a direct move
    // later.
    appliedLocal_ = localPosition().xy();
}

void RectTransform::Apply(const Rect* parentRect) {
    ApplySelf(parentRect);
    // Placing the children changes nothing this rectangle depends on.
    const Rect own = RectWithin(parentRect);
    for (Transform* child : children())
        if (auto* rt = CachedCast<RectTransform>(child)) {
            // Without this, Apply would overwrite a move made directly on the child.
            rt->Fold();
            rt->Apply(&own);
        }
}

void RectTransform::ForceUpdateRectTransforms() {
    Fold();
    Apply();
}

// Objects wake parents first, so each widget only needs to place itself.
void RectTransform::OnEnable() {
    Fold();
    ApplySelf();
}

}  // namespace eng::ui
