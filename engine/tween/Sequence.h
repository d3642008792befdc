#pragma once
// A timeline of tweens, intervals and callbacks that plays as one tween (made with
// Tweens::NewSequence). The sequence owns the tweens put into it: they are driven by it,
// killed with it, and their own delays and loops play inside it (endless loops once).
// Items starting at the same time run in the order they were added. Give a tween its
// delay and loops before adding it: its place on the timeline is fixed when it is added. A sequence is built in
// the frame it was made, before it begins; it cannot change afterwards. Loops: Restart only.
//
//     Tweens::NewSequence()
//         .Append(Tweens::Move(t, a, 0.5f))
//         .AppendCallback([] { ... })
//         .Append(Tweens::Move(t, b, 0.5f))
//         .OnComplete([] { ... });
//
// A sequence is killed by Tweens::Kill(target) only for its own target; it dies quietly
// when the target of any tween inside it is destroyed.
#include <functional>

#include "engine/tween/TweenHandle.h"

namespace eng {

class Sequence : public TweenHandle {
public:
    Sequence() = default;
    explicit Sequence(uint32_t id) : TweenHandle(id) {}

    Sequence Append(TweenHandle tween) const;  // at the current end
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> fn) const;
    Sequence Join(TweenHandle tween) const;  // with the last tween added
    Sequence Insert(float atSeconds, TweenHandle tween) const;
    float duration() const;  // one loop, in seconds
};

}  // namespace eng
