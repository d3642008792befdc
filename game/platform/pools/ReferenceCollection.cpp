/*
 * Keeps free objects in a queue behind one lock. Objects leave at the front and return at the
 * back, so the longest waiting is lent first.
 */
#include "game/platform/pools/ReferenceCollection.h"

namespace Quillmere {

std::unique_ptr<IReference> ReferenceCollection::Acquire() {
    std::lock_guard<std::mutex> hold(lock_);
    if (m_References.empty()) return nullptr;
    std::unique_ptr<IReference> reference = std::move(m_References.front());
    m_References.pop_front();
    return reference;
}

void ReferenceCollection::Release(std::unique_ptr<IReference> reference) {
    if (!reference) return;
    std::lock_guard<std::mutex> hold(lock_);
    m_References.push_back(std::move(reference));
}

// The lock is held while make runs, so make must not call back into this collection. A count of
// zero or less adds nothing.
void ReferenceCollection::Add(int count, const std::function<std::unique_ptr<IReference>()>& make) {
    std::lock_guard<std::mutex> hold(lock_);
    for (int i = 0; i < count; ++i) m_References.push_back(make());
}

void ReferenceCollection::Remove(int count) {
    // The dropped objects are destroyed after the lock is let go.
    std::deque<std::unique_ptr<IReference>> dropped;
    {
        std::lock_guard<std::mutex> hold(lock_);
        // Asking for 5 with 3 free drops 3 and stops.
        for (int i = 0; i < count && !m_References.empty(); ++i) {
            dropped.push_back(std::move(m_References.front()));
            m_References.pop_front();
        }
    }
}

void ReferenceCollection::RemoveAll() {
    std::deque<std::unique_ptr<IReference>> dropped;
    {
        std::lock_guard<std::mutex> hold(lock_);
        // The swap empties the queue in one step, and the objects are destroyed only after the
        // inner block has released the lock.
        dropped.swap(m_References);
    }
}

}  // namespace Quillmere
