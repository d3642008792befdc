#pragma once
// The kit's event queue. Receivers subscribe handlers under an event id; senders fire event
// objects taken from the reference pool, and Update hands every queued event to the
// handlers of its id, on the thread that calls it (the main thread, once per frame), then
// gives the event object back to the pool. Fire and Clear may be called from any thread.
#include <any>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/platform/pools/EventHandler.h"
#include "game/platform/pools/GlobalEventArgs.h"
#include "game/platform/pools/ReferencePool.h"

namespace Quillmere {

template <class T>
class EventPool {
public:
    using Handler = EventHandler<T>;

    // One fired event waiting in the queue.
    struct Event {
        std::any Sender;
        std::unique_ptr<T> EventArgs;
    };

    void Subscribe(int id, const Handler& handler) {
        if (!handler) {
            eng::Log::Error("事件处理方法为空，无法订阅");
            return;
        }
        std::vector<Handler>& list = handlers_[id];
        for (const Handler& h : list)
            if (h == handler) {
                eng::Log::Error("要订阅事件的处理方法已存在");
                return;
            }
        list.push_back(handler);
    }

    // The id keeps its entry, also when its last handler goes.
    void Unsubscribe(int id, const Handler& handler) {
        if (!handler) {
            eng::Log::Error("事件处理方法为空，无法取消订阅");
            return;
        }
        auto it = handlers_.find(id);
        if (it == handlers_.end()) return;
        std::vector<Handler>& list = it->second;
        for (auto h = list.begin(); h != list.end(); ++h)
            if (*h == handler) {
                list.erase(h);
                return;
            }
    }

    bool Check(int id, const Handler& handler) const {
        if (!handler) {
            eng::Log::Error("事件处理方法为空");
            return false;
        }
        auto it = handlers_.find(id);
        if (it == handlers_.end()) return false;
        for (const Handler& h : it->second)
            if (h == handler) return true;
        return false;
    }

    // Queues the event for the next Update.
    void Fire(std::any sender, std::unique_ptr<T> e) {
        if (!e) {
            eng::Log::Error("A missing event object was fired; nothing is queued");
            return;
        }
        std::lock_guard<std::mutex> hold(eventsLock_);
        events_.push_back(Event{std::move(sender), std::move(e)});
    }

    // Hands the event out at once.
    void FireNow(std::any sender, std::unique_ptr<T> e) {
        if (!e) {
            eng::Log::Error("A missing event object was fired; nothing is handed out");
            return;
        }
        HandleEvent(sender, std::move(e));
    }

    // Hands out the queue, oldest first, with the events that handlers fire meanwhile.
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
        for (;;) {
            Event next;
            {
                std::lock_guard<std::mutex> hold(eventsLock_);
                if (events_.empty()) return;
                next = std::move(events_.front());
                events_.pop_front();
            }
            HandleEvent(next.Sender, std::move(next.EventArgs));
        }
    }

    // Drops the queued events.
    void Clear() {
        std::deque<Event> dropped;
        std::lock_guard<std::mutex> hold(eventsLock_);
        dropped.swap(events_);
    }

    void Shutdown() {
        Clear();
        handlers_.clear();
    }

private:
    void HandleEvent(const std::any& sender, std::unique_ptr<T> e) {
        const int id = e->Id();
        if (auto it = handlers_.find(id); it != handlers_.end()) {
            if (it->second.empty()) {
                eng::Log::Error("事件没有对应处理方法：{}", id);
            } else {
                // A handler may subscribe or unsubscribe while the event goes round.
                const std::vector<Handler> handlers = it->second;
                for (const Handler& h : handlers) h(sender, *e);
            }
        }
        ReferencePool::Release(std::move(e));
    }

    std::unordered_map<int, std::vector<Handler>> handlers_;
    std::deque<Event> events_;
    std::mutex eventsLock_;
};

}  // namespace Quillmere
