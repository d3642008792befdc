#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace eng::detail {

namespace {
// Frame steps are floats and positions sums of them: at some time scales (0.7) the frames
// that make up a duration add up to a hair less than it. Within this, a time counts as reached.
constexpr double kEpsilon = 1e-5;

Vec4 Lerp(const Vec4& a, const Vec4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}
Vec4 Add(const Vec4& a, const Vec4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
}  // namespace

// ---- TweenCore ----

int TweenCore::Cycles() const {
    if (loops < 0) return parent ? 1 : -1;
    return std::max(loops, 1);
}

TweenCore* TweenCore::Root() {
    TweenCore* t = this;
    while (t->parent) t = t->parent;
    return t;
}

void TweenCore::Goto(double time) {
    if (completed || Dead()) return;
    if (time + kEpsilon < delay) return;
    if (!started) {
        started = true;
        Begin();
        if (Dead()) return;
    }
    const double local = std::max(0.0, time - delay);
    const int cycles = Cycles();
    if (cycles > 0 && local + kEpsilon >= duration * cycles) {
        completed = true;
        ApplyEnd(cycles);
        if (Dead()) return;
        if (onUpdate) onUpdate();
        if (onComplete && !Dead()) onComplete();
        return;
    }
    if (duration <= 0) {  // endless loops of nothing rest at the end
        ApplyEnd(1);
        return;
    }
    int cycle = static_cast<int>(std::floor((local + kEpsilon) / duration));
    double inCycle = std::max(0.0, local - cycle * duration);
    ApplyCycle(cycle, inCycle);
    if (onUpdate && !Dead()) onUpdate();
}

// ---- ValueTween ----

void ValueTween::Begin() {
    if (!TargetsAlive()) {
        Root()->lost = true;
        return;
    }
    start_ = get_();
    end_ = relative ? Add(start_, setting_) : setting_;
    final_ = end_;
    if (shortestAngle) end_.x = start_.x + Mathf::DeltaAngle(start_.x, end_.x);
}

void ValueTween::ApplyCycle(int cycle, double timeInCycle) {
    float u = static_cast<float>(timeInCycle / duration);
    if (loopType == LoopType::Yoyo && cycle % 2 == 1) u = 1.0f - u;  // the way back, played in reverse
    Set(Lerp(start_, end_, EaseValue(ease, u)));
}

void ValueTween::ApplyEnd(int cycles) {
    const bool backAtStart = loopType == LoopType::Yoyo && cycles % 2 == 0;
    Set(backAtStart ? start_ : final_);
}

void ValueTween::Rewind() {
    completed = false;
    if (started) Set(start_);
}

void ValueTween::Set(const Vec4& v) {
    if (!TargetsAlive()) {
        Root()->lost = true;
        return;
    }
    set_(v);
}

// ---- SequenceTween ----

void SequenceTween::Insert(Item item) {
    auto at = std::upper_bound(items_.begin(), items_.end(), item.at,
                               [](double t, const Item& i) { return t < i.at; });
    items_.insert(at, std::move(item));
}

void SequenceTween::Add(double at, std::unique_ptr<TweenCore> tween) {
    tween->parent = this;
    duration = std::max(duration, at + tween->Length());
    lastStart = at;
    Item item;
    item.at = at;
    item.tween = std::move(tween);
    Insert(std::move(item));
}

void SequenceTween::AddCallback(double at, std::function<void()> fn) {
    lastStart = at;
    Item item;
    item.at = at;
    item.callback = std::move(fn);
    Insert(std::move(item));
}

bool SequenceTween::TargetsAlive() const {
    if (!TweenCore::TargetsAlive()) return false;
    for (const Item& i : items_)
        if (i.tween && !i.tween->TargetsAlive()) return false;
    return true;
}

bool SequenceTween::UsesTarget(ObjectId object) const {
    if (TweenCore::UsesTarget(object)) return true;
    for (const Item& i : items_)
        if (i.tween && i.tween->UsesTarget(object)) return true;
    return false;
}

void SequenceTween::CollectIds(std::vector<uint32_t>& out) const {
    out.push_back(id);
    for (const Item& i : items_)
        if (i.tween) i.tween->CollectIds(out);
}

void SequenceTween::ApplyCycle(int cycle, double timeInCycle) {
    // A frame may cross loop ends: finish each loop before starting the next.
    while (cycle_ < cycle) {
        RunTo(duration);
        if (Dead()) return;
        ++cycle_;
        RewindItems();
    }
    RunTo(timeInCycle);
}

void SequenceTween::RunTo(double time) {
    for (Item& i : items_) {
        if (i.at > time + kEpsilon) break;
        if (i.tween) {
            i.tween->Goto(time - i.at);
        } else if (!i.fired) {
            i.fired = true;
            if (i.callback) i.callback();
        }
        if (Dead()) return;
    }
}

void SequenceTween::RewindItems() {
    // Latest first, so that where two items move one value the earliest start wins.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->tween)
            it->tween->Rewind();
        else
            it->fired = false;
    }
}

void SequenceTween::Rewind() {
    completed = false;
    cycle_ = 0;
    RewindItems();
}

}  // namespace eng::detail
