#pragma once
// The table of reward requests waiting for the host's answer, on its own kept object
// "AdEventManager". Each entry's callback is also registered with the receiver on the kit
// root under the entry's id. An entry pays once: it is released when its action runs.
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/platform/ads/AutoEvent.h"

namespace AdEvent {

class AdEventManager : public eng::Component {
public:
    static constexpr const char* kRewardId = "2468483755358";

    static AdEventManager* Instance();
    // Registers action under the reward id and asks the host for a rewarded video. Nothing
    // happens for a missing action, and without the kit root's advertisement component or
    // receiver nothing is registered or asked (an error is logged).
    static void PostReward(std::function<void()> action);
    static AutoEvent AcquireEvent(std::function<void()> action);
    static void ReleaseEvent(const AutoEvent& e) { ReleaseEvent(e.EventId); }
    static void ReleaseEvent(const std::string& id);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    bool Has(const std::string& id) const { return events.count(id) != 0; }
    size_t count() const { return events.size(); }

    static void Reset() { instance.Reset(); }

private:
    AutoEvent Register(AutoEvent e);
    void Release(const std::string& id);

    static inline eng::Ref<AdEventManager> instance;
    static inline std::mutex SyncRoot;
    std::unordered_map<std::string, AutoEvent> events;
};

}  // namespace AdEvent
