#pragma once
// The tween machinery behind TweenHandle and Sequence. Not for game code.
//
// Every tween is driven by position: Goto(time) puts it where it is `time` seconds after it
// began. The manager adds frame time to a top-level tween's position; a sequence calls
// Goto on the tweens it holds with their time on its timeline.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace eng::detail {

class TweenCore {
public:
    virtual ~TweenCore() = default;

    void Goto(double time);
    // Plays counted: endless loops count once inside a sequence, and -1 at the top level.
    int Cycles() const;
    // Delay plus every loop, for a finite tween.
    double Length() const { return delay + duration * Cycles(); }
    TweenCore* Root();
    bool Dead() { return Root()->killed || Root()->lost; }

    virtual bool TargetsAlive() const { return !hasTarget || static_cast<bool>(target); }
    virtual bool UsesTarget(ObjectId object) const { return hasTarget && target.id() == object; }
    virtual void CollectIds(std::vector<uint32_t>& out) const { out.push_back(id); }
    // Back to the start, for the next loop of the sequence holding it.
    virtual void Rewind() = 0;

    uint32_t id = 0;
    Ref<Object> target;
    bool hasTarget = false;
    Ease ease = kDefaultEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float delay = 0;
    double duration = 0;
    bool relative = false;
    bool unscaled = false;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    TweenCore* parent = nullptr;  // the sequence holding it

    double position = 0;  // top-level only: seconds since it was made
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool lost = false;  // a target died: killed without completion

protected:
    virtual void Begin() = 0;                                    // first advance after the delay
    virtual void ApplyCycle(int cycle, double timeInCycle) = 0;  // 0 <= timeInCycle < duration
    virtual void ApplyEnd(int cycles) = 0;                       // exact values at the very end
};

// A value of up to four floats (float, Vec2, Vec3, Color) moved through a getter and setter.
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<Vec4()>;
    using Setter = std::function<void(const Vec4&)>;
    ValueTween(Getter g, Setter s, Vec4 endValue) : get_(std::move(g)), set_(std::move(s)), setting_(endValue) {}

    bool shortestAngle = false;  // x is an angle in degrees that turns the short way round
    void Rewind() override;

protected:
    void Begin() override;
    void ApplyCycle(int cycle, double timeInCycle) override;
    void ApplyEnd(int cycles) override;

private:
    void Set(const Vec4& v);

    Getter get_;
    Setter set_;
    Vec4 setting_;
    Vec4 start_;
    Vec4 end_;    // where interpolation heads
    Vec4 final_;  // set on completion: end_, except a short-way turn lands on the angle asked for
};

class SequenceTween final : public TweenCore {
public:
    SequenceTween() { ease = Ease::Linear; }

    void Add(double at, std::unique_ptr<TweenCore> tween);
    void AddCallback(double at, std::function<void()> fn);
    void AddInterval(double seconds) {
        lastStart = duration;
        duration += seconds;
    }
    double lastStart = 0;  // start of the last item added: where Join puts a tween

    bool TargetsAlive() const override;
    bool UsesTarget(ObjectId object) const override;
    void CollectIds(std::vector<uint32_t>& out) const override;
    void Rewind() override;

protected:
    void Begin() override {}
    void ApplyCycle(int cycle, double timeInCycle) override;
    void ApplyEnd(int cycles) override { ApplyCycle(cycles - 1, duration); }

private:
    struct Item {
        double at = 0;
        std::unique_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
        bool fired = false;
    };
    void Insert(Item item);
    void RunTo(double time);
    void RewindItems();

    std::vector<Item> items_;  // by start time, then by order of adding
    int cycle_ = 0;
};

}  // namespace eng::detail
