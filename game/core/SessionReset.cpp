/*
 * Keeps one process-wide list of reset callbacks behind a mutex and runs them by phase. Add and
 * Snapshot hold the lock only while they touch the list; Run and CountHeld work on a copy, so
 * callbacks run unlocked and may call Add, which would otherwise block on the same mutex.
 */
#include "game/core/SessionReset.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {
struct Step {
    SessionReset::Phase phase;
    void* target;
    void (*reset)(void*);
    bool (*held)(const void*);
};

struct Steps {
    std::mutex lock;
    std::vector<Step> all;
};

Steps& Registry() {
    // Built on the first call, so a registration made during another file's static initialisation
    // already finds it.
    static Steps steps;
    return steps;
}

std::vector<Step> Snapshot() {
    Steps& steps = Registry();
    std::lock_guard<std::mutex> hold(steps.lock);
    return steps.all;
}
}  // namespace

namespace SessionReset {

void Add(Phase phase, void* target, void (*reset)(void*), bool (*held)(const void*)) {
    if (!reset) return;
    Steps& steps = Registry();
    std::lock_guard<std::mutex> hold(steps.lock);
    // One target may register several different reset functions. Adding the same pair again
    // changes nothing, so the first phase and held function stay in force.
    const bool known = std::any_of(steps.all.begin(), steps.all.end(),
                                   [&](const Step& s) { return s.target == target && s.reset == reset; });
    if (!known) steps.all.push_back({phase, target, reset, held});
}

void Run(Phase phase) {
    // A step may set state that registers again; it runs from a copy of the list.
    for (const Step& step : Snapshot())
        if (step.phase == phase) step.reset(step.target);
}

size_t CountHeld() {
    size_t held = 0;
    for (const Step& step : Snapshot())
        if (step.held && step.held(step.target)) ++held;
    return held;
}

}  // namespace SessionReset
