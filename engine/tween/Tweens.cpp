#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace eng {

namespace {
TweenManager& Manager() { return Engine::Get().Service<TweenManager>(); }

// Handles only look: asking about a tween never makes an engine or a manager.
TweenManager* Existing() {
    Engine* e = Engine::Current();
    return e ? e->FindService<TweenManager>() : nullptr;
}
detail::TweenCore* Find(uint32_t id) {
    TweenManager* m = id ? Existing() : nullptr;
    return m ? m->Find(id) : nullptr;
}

TweenHandle Make(const Object* target, detail::ValueTween::Getter get, detail::ValueTween::Setter set, Vec4 end,
                 float duration) {
    auto t = std::make_unique<detail::ValueTween>(std::move(get), std::move(set), end);
    t->hasTarget = target != nullptr;
    t->target = target;
    t->duration = std::max(0.0f, duration);
    return TweenHandle(Manager().Add(std::move(t)));
}

bool Usable(bool getter, bool setter) {
    if (getter && setter) return true;
    Log::Error("Tweens::To needs a getter and a setter");
    return false;
}
}  // namespace

TweenHandle Tweens::To(const Object* target, std::function<float()> getter, std::function<void(float)> setter,
                       float end, float duration) {
    if (!Usable(bool(getter), bool(setter))) return {};
    return Make(
        target, [g = std::move(getter)] { return Vec4{g(), 0, 0, 0}; },
        [s = std::move(setter)](const Vec4& v) { s(v.x); }, Vec4{end, 0, 0, 0}, duration);
}

TweenHandle Tweens::To(const Object* target, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
                       float duration) {
    if (!Usable(bool(getter), bool(setter))) return {};
    return Make(
        target,
        [g = std::move(getter)] {
            Vec2 v = g();
            return Vec4{v.x, v.y, 0, 0};
        },
        [s = std::move(setter)](const Vec4& v) { s(Vec2{v.x, v.y}); }, Vec4{end.x, end.y, 0, 0}, duration);
}

TweenHandle Tweens::To(const Object* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end,
                       float duration) {
    if (!Usable(bool(getter), bool(setter))) return {};
    return Make(
        target,
        [g = std::move(getter)] {
            Vec3 v = g();
            return Vec4{v.x, v.y, v.z, 0};
        },
        [s = std::move(setter)](const Vec4& v) { s(Vec3{v.x, v.y, v.z}); }, Vec4{end.x, end.y, end.z, 0}, duration);
}

TweenHandle Tweens::To(const Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                       Color end, float duration) {
    if (!Usable(bool(getter), bool(setter))) return {};
    return Make(
        target,
        [g = std::move(getter)] {
            Color c = g();
            return Vec4{c.r, c.g, c.b, c.a};
        },
        [s = std::move(setter)](const Vec4& v) { s(Color{v.x, v.y, v.z, v.w}); }, Vec4{end.r, end.g, end.b, end.a},
        duration);
}

Sequence Tweens::NewSequence(const Object* target) {
    auto s = std::make_unique<detail::SequenceTween>();
    s->hasTarget = target != nullptr;
    s->target = target;
    return Sequence(Manager().Add(std::move(s)));
}

int Tweens::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    TweenManager* m = Existing();
    return m ? m->KillTarget(target->GetInstanceId(), complete) : 0;
}

// ---- TweenHandle ----

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (auto* t = Find(id_)) t->ease = ease;
    return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
    auto* t = Find(id_);
    if (!t) return *this;
    if (dynamic_cast<detail::SequenceTween*>(t) && type == LoopType::Yoyo) {
        Log::Warning("A sequence loops by restarting only");
        type = LoopType::Restart;
    }
    t->loops = loops;
    t->loopType = type;
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    if (auto* t = Find(id_); t && !t->started) t->delay = std::max(0.0f, seconds);
    return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
    if (auto* t = Find(id_); t && !t->started) t->relative = relative;
    return *this;
}

TweenHandle TweenHandle::SetUpdate(bool unscaledTime) const {
    if (auto* t = Find(id_)) t->unscaled = unscaledTime;
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> fn) const {
    if (auto* t = Find(id_)) t->onComplete = std::move(fn);
    return *this;
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> fn) const {
    if (auto* t = Find(id_)) t->onUpdate = std::move(fn);
    return *this;
}

void TweenHandle::Kill(bool complete) const {
    if (detail::TweenCore* t = Find(id_)) Existing()->Kill(t, complete);
}

bool TweenHandle::IsActive() const {
    detail::TweenCore* t = Find(id_);
    return t && !t->Dead();
}

bool TweenHandle::IsPlaying() const { return IsActive(); }

// ---- Sequence ----

namespace {
detail::SequenceTween* Building(uint32_t id) {
    auto* s = dynamic_cast<detail::SequenceTween*>(Find(id));
    if (!s) return nullptr;
    if (s->started) {
        Log::Warning("A sequence cannot change once it has begun");
        return nullptr;
    }
    return s;
}

void Place(uint32_t sequenceId, TweenHandle tween, double at, bool join) {
    detail::SequenceTween* s = Building(sequenceId);
    if (!s) return;
    std::unique_ptr<detail::TweenCore> t = Manager().TakeForSequence(tween.id(), s);
    if (!t) return;
    if (join) at = s->lastStart;
    if (at < 0) at = s->duration;
    s->Add(at, std::move(t));
}
}  // namespace

Sequence Sequence::Append(TweenHandle tween) const {
    Place(id(), tween, -1, false);
    return *this;
}

Sequence Sequence::Join(TweenHandle tween) const {
    Place(id(), tween, 0, true);
    return *this;
}

Sequence Sequence::Insert(float atSeconds, TweenHandle tween) const {
    Place(id(), tween, std::max(0.0f, atSeconds), false);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (auto* s = Building(id())) s->AddInterval(std::max(0.0f, seconds));
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> fn) const {
    if (auto* s = Building(id())) s->AddCallback(s->duration, std::move(fn));
    return *this;
}

float Sequence::duration() const {
    auto* s = dynamic_cast<detail::SequenceTween*>(Find(id()));
    return s ? static_cast<float>(s->duration) : 0.0f;
}

}  // namespace eng
