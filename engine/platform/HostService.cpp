/*
 * Carries traffic both ways between game and host. Calls to the host go through Guarded, which
 * turns a missing bridge or an exception into an error result. Messages from the host wait in a
 * locked queue until the Input phase, when Deliver matches them to registered handlers by object
 * and method name; SendNow goes straight to Deliver.
 */
#include "engine/platform/HostService.h"

#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

void HostService::OnPhase(LoopPhase phase) {
    if (phase == LoopPhase::Input) {
        std::vector<Message> due;
        {
            std::lock_guard<std::mutex> hold(queueLock_);
            // Taking the whole queue in one swap lets the lock go before any handler runs. A
            // handler that calls Send locks the same mutex, which would hang if it were still held
            // here.
            due.swap(queue_);
        }
        // What a handler sends now waits for the next frame.
        for (const Message& m : due) Deliver(m);
    } else if (phase == LoopPhase::EndOfFrame && bridge) {
        bridge->OnFrameEnd();
    }
}

void HostService::OnComponentDestroying(Component* c) {
    // Also sweeps out registrations whose owner is already gone, not just those of c.
    std::erase_if(handlers, [c](const Registration& r) { return r.owner.Get() == c || !r.owner; });
}

void HostService::Queue(Message m) {
    std::lock_guard<std::mutex> hold(queueLock_);
    queue_.push_back(std::move(m));
}

// Returns true when at least one handler ran. A target whose matching handlers all belong to
// disabled components counts as not receiving the message, and gets the warning.
bool HostService::Deliver(const Message& m) {
    GameObject* target = GameObject::Find(m.objectName);
    if (!target) {
        Log::Warning("Host message {}.{} dropped: no active object of that name", SafeLogText(m.objectName, 80),
                     SafeLogText(m.method, 80));
        return false;
    }
    // Handlers may register or go while the message goes round.
    std::vector<Registration> matching;
    // The copies keep the loop below valid when a handler changes the list. A handler registered
    // during the round misses this message.
    for (const Registration& r : handlers)
        if (r.method == m.method && r.owner && r.owner->gameObject() == target) matching.push_back(r);
    bool taken = false;
    for (const Registration& r : matching) {
        // Looked up again for each copy, because an earlier handler may have destroyed or disabled
        // this owner since the matching was done.
        Component* owner = r.owner.Get();
        if (!owner || !owner->isActiveAndEnabled()) continue;
        r.handler(m.text);
        taken = true;
    }
    if (!taken)
        Log::Warning("Host message {}.{} dropped: nothing there receives it", SafeLogText(m.objectName, 80),
                     SafeLogText(m.method, 80));
    return taken;
}

namespace Host {
void SetBridge(std::unique_ptr<HostBridge> b) { Engine::Get().Service<HostService>().bridge = std::move(b); }

HostBridge* bridge() { return Engine::Get().Service<HostService>().bridge.get(); }

namespace {
// Runs reach on the current bridge. It is a template so that Call and CallStatic share the same
// null check and catch blocks while each passes its own lambda.
template <class Reach>
HostResult Guarded(Reach reach) {
    HostBridge* b = bridge();
    if (!b) return HostResult::Fail("no host activity");
    try {
        return reach(*b);
    } catch (const std::exception& e) {
        return HostResult::Fail(e.what());
    } catch (...) {
        return HostResult::Fail("the host failed without a message");
    }
}
}  // namespace

HostResult Call(const std::string& method, const std::vector<std::string>& args, HostReturn kind) {
    return Guarded([&](HostBridge& b) { return b.Call(method, args, kind); });
}

HostResult CallStatic(const std::string& method, const std::vector<std::string>& args, HostReturn kind) {
    return Guarded([&](HostBridge& b) { return b.CallStatic(method, args, kind); });
}
}  // namespace Host

namespace HostMessages {
void Register(Component* owner, const std::string& method, Handler handler) {
    // An empty handler is refused here because calling an empty std::function in Deliver would
    // throw.
    if (!owner || !handler) return;
    Engine::Get().Service<HostService>().handlers.push_back({Ref<Component>(owner), method, std::move(handler)});
}

void UnregisterAll(Component* owner) {
    auto& list = Engine::Get().Service<HostService>().handlers;
    std::erase_if(list, [owner](const HostService::Registration& r) { return r.owner.Get() == owner; });
}

void Send(const std::string& objectName, const std::string& method, const std::string& text) {
    Engine::Get().Service<HostService>().Queue({objectName, method, text});
}

bool SendNow(const std::string& objectName, const std::string& method, const std::string& text) {
    return Engine::Get().Service<HostService>().Deliver({objectName, method, text});
}
}  // namespace HostMessages

}  // namespace eng
