/*
 * Handles copying, the entry count check and the teardown of a bound entry list.
 */
#include "game/ui/CSCodeBindMono.h"

namespace CodeBind {

CSCodeBindMono::CSCodeBindMono(const CSCodeBindMono& other)
    : eng::Component(other), m_BindComponents(other.m_BindComponents) {}

void CSCodeBindMono::CheckBindCount(size_t needed, std::string_view boundClass) const {
    if (m_BindComponents.size() >= needed) return;
    eng::Log::Warning("{} binds {} entries but \"{}\" lists {}: the missing ones bind as none", boundClass, needed,
                      gameObject() ? gameObject()->name() : std::string(), m_BindComponents.size());
}

void CSCodeBindMono::OnDestroy() {
    if (!m_CSCodeBindObject) return;
    // Ownership leaves the member before Recycle runs ClearBind, so this component no longer holds
    // an object that is waiting in the pool for another user.
    std::shared_ptr<ICSCodeBind> bound = std::move(m_CSCodeBindObject);
    m_CSCodeBindObject.reset();
    s_Pool.Recycle(std::move(bound));
}

}  // namespace CodeBind
