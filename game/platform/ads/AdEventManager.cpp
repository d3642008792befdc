/*
 * Keeps reward actions by id until the host reports success. PostReward registers an entry here
 * and a callback with the receiver, then posts the event; when the receiver reports that id, the
 * entry is released and its action runs. The table and the receiver must stay in step, so entries
 * are added in Register and withdrawn through Release. The table's object is built on first use.
 */
#include "game/platform/ads/AdEventManager.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/platform/ads/AdComponent.h"
#include "game/platform/GameEntry.h"
#include "game/platform/ads/NativeMsgReceiver.h"
#include "game/platform/ads/TextMarkup.h"

namespace AdEvent {

namespace {
const eng::Color kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1}, kCyan{0, 1, 1, 1}, kMagenta{1, 0, 1, 1};

Quillmere::NativeMsgReceiver* Receiver() {
    Quillmere::AdComponent* ad = Quillmere::GameEntry::Ad();
    return ad ? ad->GetNativeMsgReceiver() : nullptr;
}
}  // namespace

// The table object survives scene loads. The test is repeated under the lock so that a thread
// which waited does not build a second one.
AdEventManager* AdEventManager::Instance() {
    if (instance) return instance.Get();
    std::lock_guard<std::mutex> hold(SyncRoot);
    if (!instance) {
        eng::GameObject* go = eng::GameObject::Create("AdEventManager");
        eng::DontDestroyOnLoad(go);
        instance = go->AddComponent<AdEventManager>();
    }
    return instance.Get();
}

void AdEventManager::Awake() { transform()->SetAsFirstSibling(); }

void AdEventManager::OnEnable() { events.clear(); }

void AdEventManager::OnDisable() {
    std::vector<std::string> ids;
    // The ids are copied first because Release erases from the map, which would invalidate the
    // iterator of a loop over it.
    for (const auto& [id, e] : events) ids.push_back(id);
    for (const std::string& id : ids) Release(id);
    events.clear();
}

void AdEventManager::PostReward(std::function<void()> action) {
    if (!action) return;
    // Checked before Instance(), so a refused request does not build the table object.
    if (!Quillmere::GameEntry::Ad() || !Receiver()) {
        eng::Log::Error("No advertisement component or receiver: the rewarded video is not asked for");
        return;
    }
    AutoEvent e(std::move(action));
    e.EventId = kRewardId;
    // Registration comes before posting because a simulated reward is answered during the request
    // and must find its entry. The id is fixed, so a second request made before the answer
    // replaces the first, whose action then never runs.
    Instance()->Register(e).PostEvent();
}

// Registers without posting: the caller gets the entry back and decides when to post it.
AutoEvent AdEventManager::AcquireEvent(std::function<void()> action) { return Instance()->Register(AutoEvent(std::move(action))); }

void AdEventManager::ReleaseEvent(const std::string& id) {
    // Tests the stored reference instead of calling Instance(), so releasing does not create a
    // table.
    if (instance) instance->Release(id);
}

// An entry releases itself through the table that holds it.
void AutoEvent::Release() const { AdEventManager::ReleaseEvent(EventId); }

// An entry with the same id is withdrawn from both sides first, so the old callback does not
// linger. The new entry goes into the table even without a receiver, in which case "failure" is
// logged.
AutoEvent AdEventManager::Register(AutoEvent e) {
    if (events.count(e.EventId)) Release(e.EventId);
    events[e.EventId] = e;
    bool added = false;
    if (Quillmere::NativeMsgReceiver* receiver = Receiver()) {
        const std::string id = e.EventId;
        // Captured in place of a bare this, so a report arriving after the manager is gone does
        // nothing.
        eng::Ref<AdEventManager> self(this);
        added = receiver->AddEvent(id, [self, id](const std::string& reported) {
            if (!self || reported != id) return;
            auto it = self->events.find(id);
            if (it == self->events.end()) return;
            // Copied out because Release destroys the entry. Releasing before running also lets
            // the action request another reward under the same id without its new entry being
            // removed afterwards.
            const std::function<void()> action = it->second.Action;
            // One advertisement pays once: a repeated success message finds nothing.
            self->Release(id);
            if (action) action();
        });
    }
    const std::string word = TextMarkup::Coloured(added ? "success" : "failure", added ? kGreen : kRed);
    eng::Log::Info("{}", TextMarkup::Coloured("event:" + e.EventId + " register " + word, kCyan));
    return e;
}

void AdEventManager::Release(const std::string& id) {
    // An unknown id ends here, so a second release neither reaches the receiver nor logs.
    if (!events.count(id)) return;
    events.erase(id);
    Quillmere::NativeMsgReceiver* receiver = Receiver();
    const bool removed = receiver && receiver->RemoveEvent(id);
    const std::string word = TextMarkup::Coloured(removed ? "success" : "failure", removed ? kGreen : kRed);
    eng::Log::Info("{}", TextMarkup::Coloured("event:" + id + " unregister " + word, kMagenta));
}

}  // namespace AdEvent
