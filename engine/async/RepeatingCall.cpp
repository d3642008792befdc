/*
 * Runs callbacks from an engine service whose clock advances by the frame's deltaTime in
 * AfterUpdate. Start, CancelAll and Count work on one shared entry list. Cancelling only marks
 * entries; the end of a pass erases them, along with those whose owner is gone.
 */
#include "engine/async/RepeatingCall.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
struct Entry {
    Ref<Component> owner;
    double due;
    double interval;
    std::function<void()> fn;
    bool cancelled = false;
};

struct RepeatingCallService : EngineService {
    std::vector<Entry> entries;
    double clock = 0;  // game time summed from frame steps, free of float rounding

    void OnPhase(LoopPhase phase) override {
        if (phase != LoopPhase::AfterUpdate) return;
        clock += Time::deltaTime();
        // Calls may start or cancel others; those started now wait for a later frame.
        const size_t count = entries.size();
        for (size_t i = 0; i < count && i < entries.size(); ++i) {
            while (!entries[i].cancelled && entries[i].owner && clock + 1e-6 >= entries[i].due) {
                // Copied, since the call may Start others, and growing the vector would move the
                // entry's function while it runs.
                std::function<void()> fn = entries[i].fn;
                // Advances from due, not from clock, so late frames cause no drift: due 1.0,
                // interval 0.5 and clock 2.1 give three calls and leave due at 2.5.
                if (entries[i].interval > 0) entries[i].due += entries[i].interval;
                else entries[i].cancelled = true;
                fn();
            }
        }
        std::erase_if(entries, [](const Entry& e) { return e.cancelled || !e.owner; });
    }
    void OnComponentDestroying(Component* c) override {
        for (Entry& e : entries)
            if (e.owner.Get() == c) e.cancelled = true;
    }
};

RepeatingCallService& Calls() { return Engine::Get().Service<RepeatingCallService>(); }
}  // namespace

namespace RepeatingCall {
void Start(Component* owner, float firstDelay, float interval, std::function<void()> fn) {
    if (!owner || !fn) return;
    RepeatingCallService& s = Calls();
    s.entries.push_back({Ref<Component>(owner), s.clock + firstDelay, interval, std::move(fn)});
}

// Marks rather than erases, as a running call may get here while OnPhase is indexing the list.
void CancelAll(Component* owner) {
    for (Entry& e : Calls().entries)
        if (e.owner.Get() == owner) e.cancelled = true;
}

int Count(Component* owner) {
    int n = 0;
    for (const Entry& e : Calls().entries)
        if (!e.cancelled && e.owner.Get() == owner) ++n;
    return n;
}
}  // namespace RepeatingCall

}  // namespace eng
