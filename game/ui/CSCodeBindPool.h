#pragma once
// Recycled bound objects, one queue per class, so a component asking for a class again gets
// an object that is already allocated. A queue keeps at most MaxCount + 1 objects: the check
// is made before appending.
#include <cstddef>
#include <deque>
#include <memory>
#include <typeindex>
#include <type_traits>
#include <unordered_map>

#include "game/ui/ICSCodeBind.h"

namespace CodeBind {

class CSCodeBindPool {
public:
    static constexpr int MaxCount = 100;

    // A pooled T when one waits, else a new one; either way bound to mono. Never makes a queue.
    template <class T>
    std::shared_ptr<T> Fetch(CSCodeBindMono* mono);

    // Clears obj and queues it under its own class, unless that queue is over MaxCount.
    void Recycle(std::shared_ptr<ICSCodeBind> obj);

    // Drops every waiting object.
    void Clear() { m_Pool.clear(); }

private:
    std::shared_ptr<ICSCodeBind> TakeFront(std::type_index type);

    std::unordered_map<std::type_index, std::deque<std::shared_ptr<ICSCodeBind>>> m_Pool;
};

template <class T>
std::shared_ptr<T> CSCodeBindPool::Fetch(CSCodeBindMono* mono) {
    static_assert(std::is_base_of_v<ICSCodeBind, T>, "pooled classes are bound classes");
    // Queues are keyed by the object's own class, so the front of T's queue is a T.
    std::shared_ptr<T> obj = std::static_pointer_cast<T>(TakeFront(typeid(T)));
    if (!obj) obj = std::make_shared<T>();
    obj->InitBind(mono);
    return obj;
}

}  // namespace CodeBind
