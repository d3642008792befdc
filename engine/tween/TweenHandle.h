#pragma once
// A handle to a tween or sequence: an id, safe to keep and use after the tween is gone
// (every call then does nothing and IsActive() reads false). Settings are chained:
//
//     Tweens::Scale(transform(), 1.2f, 0.3f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
//
// Timing: a tween advances in LoopPhase::Tweens of every frame, with scaled frame time
// unless SetUpdate(true). One made before that phase moves in the same frame. Its start
// value is read when it begins, on its first advance after its delay; settings made in the
// frame it was created in all apply. On completion the value is exactly the end (for an
// even number of yoyo loops, exactly the start) and OnComplete runs once.
// A tween whose target is destroyed dies without running OnComplete.
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace eng {

enum class LoopType {
    Restart,  // every loop starts again from the start value
    Yoyo,     // every other loop plays backwards
};

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(uint32_t id) : id_(id) {}

    uint32_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

    TweenHandle SetEase(Ease ease) const;  // a sequence's own ease is not used
    // loops: total number of plays; -1 plays forever (inside a sequence: once).
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
    TweenHandle SetDelay(float seconds) const;  // once, before the first loop
    // The end value is an offset from the start value.
    TweenHandle SetRelative(bool relative = true) const;
    // true: unscaled time, so the tween runs on while the game is paused by timeScale.
    TweenHandle SetUpdate(bool unscaledTime) const;
    TweenHandle OnComplete(std::function<void()> fn) const;
    TweenHandle OnUpdate(std::function<void()> fn) const;  // after every value change

    // Stops the tween. complete = true first sends it to its end and runs OnComplete
    // (not for endless loops). A tween inside a sequence is killed with its sequence.
    void Kill(bool complete = false) const;
    bool IsActive() const;   // still alive: not finished, killed or lost its target
    bool IsPlaying() const;  // there is no pause: the same as IsActive

private:
    uint32_t id_ = 0;
};

}  // namespace eng
