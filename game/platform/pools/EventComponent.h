/*
 * Puts an event pool behind the component interface: calls pass straight to the pool, and the
 * root's update drives its queue. Fired events wait for OnUpdate, whereas FireNow runs the
 * handlers on the calling thread before it returns.
 */
#pragma once
// The kit's event component: the event pool, handed out at every per-frame step of the root.
#include <any>
#include <memory>

#include "game/platform/ComponentBase.h"
#include "game/platform/pools/EventPool.h"
#include "game/platform/pools/GlobalEventArgs.h"

namespace Quillmere {

class EventComponent : public ComponentBase {
public:
    using Handler = EventPool<GlobalEventArgs>::Handler;

    EventComponent() = default;
    // A copy starts with a fresh, empty pool; subscriptions and queued events stay with the
    // source.
    EventComponent(const EventComponent&) : ComponentBase() {}

    void Subscribe(int id, const Handler& handler) { pool_->Subscribe(id, handler); }
    void Unsubscribe(int id, const Handler& handler) { pool_->Unsubscribe(id, handler); }
    bool Check(int id, const Handler& handler) const { return pool_->Check(id, handler); }
    void Fire(std::any sender, std::unique_ptr<GlobalEventArgs> e) { pool_->Fire(std::move(sender), std::move(e)); }
    void FireNow(std::any sender, std::unique_ptr<GlobalEventArgs> e) { pool_->FireNow(std::move(sender), std::move(e)); }

    void OnUpdate(float elapseSeconds, float realElapseSeconds) override { pool_->Update(elapseSeconds, realElapseSeconds); }
    void Shutdown() override { pool_->Shutdown(); }

private:
    // Created with the component, so handlers can subscribe before any update has run.
    std::unique_ptr<EventPool<GlobalEventArgs>> pool_ = std::make_unique<EventPool<GlobalEventArgs>>();
};

}  // namespace Quillmere
