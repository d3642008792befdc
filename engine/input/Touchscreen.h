#pragma once
// Fingers on the screen, counted apart from the mouse. The backend reports each finger by
// its id; readers see the count sampled at the start of the frame.
#include <set>

namespace eng {

class Touchscreen {
public:
    static Touchscreen& current();  // of the current engine context

    int touchCount() const { return count_; }

    void SetTouch(long long fingerId, bool down);
    void ReleaseAll() { live_.clear(); }

    void Sample() { count_ = static_cast<int>(live_.size()); }

private:
    std::set<long long> live_;
    int count_ = 0;
};

}  // namespace eng
