#include "engine/tween/TweenShortcuts.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace eng {

namespace {
// The getter and setter hold Refs: the tween checks its target first, but a stale pointer
// must never be within reach.
bool Check(const Object* target, const char* what) {
    if (target) return true;
    Log::Error("Tweens::{}: no object to tween", what);
    return false;
}

TweenHandle Turn(Transform* t, float endZ, float duration, RotateMode mode, bool local) {
    if (!Check(t, local ? "LocalRotate" : "Rotate")) return {};
    Ref<Transform> r = t;
    TweenHandle h = local ? Tweens::To(
                                t, [r] { return r->localRotation(); }, [r](float z) { r->SetLocalRotation(z); }, endZ,
                                duration)
                          : Tweens::To(
                                t, [r] { return r->eulerZ(); }, [r](float z) { r->SetEulerZ(z); }, endZ, duration);
    if (mode == RotateMode::Fast)
        if (auto* core = Engine::Get().Service<TweenManager>().Find(h.id()))
            static_cast<detail::ValueTween*>(core)->shortestAngle = true;
    return h;
}
}  // namespace

TweenHandle Tweens::Move(Transform* t, Vec3 end, float duration) {
    if (!Check(t, "Move")) return {};
    Ref<Transform> r = t;
    return To(
        t, [r] { return r->position(); }, [r](Vec3 p) { r->SetPosition(p); }, end, duration);
}

TweenHandle Tweens::MoveX(Transform* t, float end, float duration) {
    if (!Check(t, "MoveX")) return {};
    Ref<Transform> r = t;
    return To(
        t, [r] { return r->position().x; },
        [r](float x) {
            Vec3 p = r->position();
            p.x = x;
            r->SetPosition(p);
        },
        end, duration);
}

TweenHandle Tweens::MoveY(Transform* t, float end, float duration) {
    if (!Check(t, "MoveY")) return {};
    Ref<Transform> r = t;
    return To(
        t, [r] { return r->position().y; },
        [r](float y) {
            Vec3 p = r->position();
            p.y = y;
            r->SetPosition(p);
        },
        end, duration);
}

TweenHandle Tweens::LocalMove(Transform* t, Vec3 end, float duration) {
    if (!Check(t, "LocalMove")) return {};
    Ref<Transform> r = t;
    return To(
        t, [r] { return r->localPosition(); }, [r](Vec3 p) { r->SetLocalPosition(p); }, end, duration);
}

TweenHandle Tweens::Scale(Transform* t, float end, float duration) { return Scale(t, Vec3{end, end, end}, duration); }

TweenHandle Tweens::Scale(Transform* t, Vec3 end, float duration) {
    if (!Check(t, "Scale")) return {};
    Ref<Transform> r = t;
    return To(
        t, [r] { return r->localScale(); }, [r](Vec3 s) { r->SetLocalScale(s); }, end, duration);
}

TweenHandle Tweens::ScaleX(Transform* t, float end, float duration) {
    if (!Check(t, "ScaleX")) return {};
    Ref<Transform> r = t;
    return To(
        t, [r] { return r->localScale().x; },
        [r](float x) {
            Vec3 s = r->localScale();
            s.x = x;
            r->SetLocalScale(s);
        },
        end, duration);
}

TweenHandle Tweens::Rotate(Transform* t, float endZ, float duration, RotateMode mode) {
    return Turn(t, endZ, duration, mode, false);
}

TweenHandle Tweens::LocalRotate(Transform* t, float endZ, float duration, RotateMode mode) {
    return Turn(t, endZ, duration, mode, true);
}

TweenHandle Tweens::OrthoSize(Camera* camera, float end, float duration) {
    if (!Check(camera, "OrthoSize")) return {};
    Ref<Camera> r = camera;
    return To(
        camera, [r] { return r->orthographicSize; }, [r](float s) { r->orthographicSize = s; }, end, duration);
}

}  // namespace eng
