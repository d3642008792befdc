#include "engine/async/CancellationToken.h"

#include <algorithm>

namespace eng {

void detail::CancelState::Unlisten(CancelListener* l) {
    listeners.erase(std::remove(listeners.begin(), listeners.end(), l), listeners.end());
}

void detail::CancelState::Cancel() {
    if (cancelled || disposed) return;
    cancelled = true;
    // A listener ending its task may destroy other listeners of this token (tasks nested in
    // the same frame), so each one is taken off the list just before it is told.
    while (!listeners.empty()) {
        CancelListener* l = listeners.front();
        listeners.erase(listeners.begin());
        l->OnCancelRequested();
    }
    auto children = std::move(linked);
    linked.clear();
    for (auto& weak : children)
        if (auto child = weak.lock()) child->Cancel();
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancelState>()) {}

void CancellationTokenSource::Cancel() {
    // Ending the tasks may destroy the object holding this source; keep the state alive.
    std::shared_ptr<detail::CancelState> keep = state_;
    keep->Cancel();
}

void CancellationTokenSource::Dispose() { state_->disposed = true; }

CancellationTokenSource CancellationTokenSource::CreateLinked(const CancellationToken& a, const CancellationToken& b) {
    CancellationTokenSource linked;
    for (const CancellationToken* t : {&a, &b}) {
        if (!t->state_) continue;
        if (t->state_->cancelled) {
            linked.Cancel();
            continue;
        }
        auto& children = t->state_->linked;
        // Linked sources that are gone leave dead entries; drop them so a long-lived parent
        // does not collect one per link ever made.
        children.erase(std::remove_if(children.begin(), children.end(), [](auto& w) { return w.expired(); }),
                       children.end());
        children.push_back(linked.state_);
    }
    return linked;
}

}  // namespace eng
