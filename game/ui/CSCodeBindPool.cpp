/*
 * Puts cleared objects at the back of their class's queue and hands them out from the front.
 */
#include "game/ui/CSCodeBindPool.h"

namespace CodeBind {

void CSCodeBindPool::Recycle(std::shared_ptr<ICSCodeBind> obj) {
    if (!obj) return;
    obj->ClearBind();
    const ICSCodeBind& bound = *obj;
    // typeid on the reference gives the object's actual class, which the static cast in Fetch
    // relies on.
    auto& queue = m_Pool[std::type_index(typeid(bound))];
    if (queue.size() <= static_cast<size_t>(MaxCount)) queue.push_back(std::move(obj));
}

std::shared_ptr<ICSCodeBind> CSCodeBindPool::TakeFront(std::type_index type) {
    auto it = m_Pool.find(type);
    if (it == m_Pool.end() || it->second.empty()) return nullptr;
    std::shared_ptr<ICSCodeBind> obj = std::move(it->second.front());
    it->second.pop_front();
    return obj;
}

}  // namespace CodeBind
