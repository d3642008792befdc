/*
 * Maps each class to its own collection of free objects. The map has one lock and every collection
 * another, so the map lock is held only for the lookup and not while objects are cleared or
 * queued.
 */
#include "game/platform/pools/ReferencePool.h"

#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"

namespace Quillmere {

namespace {
struct Collections {
    std::unordered_map<std::type_index, std::shared_ptr<ReferenceCollection>> byType;
    std::mutex lock;
};

// Never freed, so objects given back while statics are torn down still find their place.
Collections& s_ReferenceCollections() {
    static Collections& collections = *new Collections;
    return collections;
}
}  // namespace

// Returns shared ownership, so a caller can go on using a collection that ClearAll drops from the
// map meanwhile.
std::shared_ptr<ReferenceCollection> ReferencePool::GetReferenceCollection(std::type_index type) {
    Collections& all = s_ReferenceCollections();
    std::lock_guard<std::mutex> hold(all.lock);
    std::shared_ptr<ReferenceCollection>& slot = all.byType[type];
    if (!slot) slot = std::make_shared<ReferenceCollection>();
    return slot;
}

void ReferencePool::Release(std::unique_ptr<IReference> reference) {
    if (!reference) {
        eng::Log::Error("要归还的引用为空");
        return;
    }
    // Clearing comes before queueing, since another thread may borrow the object as soon as it is
    // queued.
    reference->Clear();
    IReference& object = *reference;
    // typeid on the dereferenced object gives its actual class, which the cast in Acquire relies
    // on.
    GetReferenceCollection(typeid(object))->Release(std::move(reference));
}

void ReferencePool::ClearAll() {
    Collections& all = s_ReferenceCollections();
    std::unordered_map<std::type_index, std::shared_ptr<ReferenceCollection>> forgotten;
    {
        std::lock_guard<std::mutex> hold(all.lock);
        forgotten.swap(all.byType);
    }
    // Runs outside the map lock, so destructors may use the pool.
    for (auto& [type, collection] : forgotten) collection->RemoveAll();
}

int ReferencePool::Count() {
    Collections& all = s_ReferenceCollections();
    std::lock_guard<std::mutex> hold(all.lock);
    return static_cast<int>(all.byType.size());
}

}  // namespace Quillmere
