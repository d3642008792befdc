#pragma once
// One registered reward request: the id the host echoes back and what to run for it.
#include <functional>
#include <string>

namespace AdEvent {

class AutoEvent {
public:
    AutoEvent();  // a fresh GUID id, no action
    explicit AutoEvent(std::function<void()> action);

    std::string EventId;
    std::function<void()> Action;

    // Asks the advertisement component for a rewarded video with EventId.
    void PostEvent() const;
    void Release() const;  // from the reward table (AdEventManager)

    bool operator==(const AutoEvent& other) const { return EventId == other.EventId; }

    // A random GUID in its 36-character hyphenated form.
    static std::string NewGuid();
};

}  // namespace AdEvent

template <>
struct std::hash<AdEvent::AutoEvent> {
    size_t operator()(const AdEvent::AutoEvent& e) const { return std::hash<std::string>()(e.EventId); }
};
