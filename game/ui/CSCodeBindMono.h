#pragma once
// The ordered list of what a template binds: components or game objects, read by position by
// the bound class's InitBind. It can also hand out one bound object of a chosen class,
// recycled through the shared pool when another class is asked for or the component goes.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/core/TypeNames.h"
#include "game/ui/CSCodeBindPool.h"
#include "game/ui/ICSCodeBind.h"

namespace CodeBind {

class CSCodeBindMono : public eng::Component {
public:
    CSCodeBindMono() = default;
    // A copy binds the same entries (remapped into the copy) but owns no bound object yet.
    CSCodeBindMono(const CSCodeBindMono& other);

    // Template data: the entries in the order the bound class reads them.
    std::vector<eng::Ref<eng::Object>> m_BindComponents;

    const std::vector<eng::Ref<eng::Object>>& BindComponents() const { return m_BindComponents; }

    // Entry index as T (a component class or eng::GameObject); a subclass of T is accepted.
    // None when the entry is empty, destroyed, of another kind or past the end of the list.
    template <class T>
    T* BindComponentAs(size_t index) const;

    // Bound classes call this first with the number of entries they read: a shorter list
    // is worth one warning, since every missing entry then binds as none.
    void CheckBindCount(size_t needed, std::string_view boundClass) const;

    // The object bound to this component, made (or taken from the pool) when needed.
    template <class T>
    std::shared_ptr<T> GetCSCodeBindObject();

    static CSCodeBindPool& Pool() { return s_Pool; }

    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    std::shared_ptr<ICSCodeBind> m_CSCodeBindObject;
    static inline CSCodeBindPool s_Pool;
};

template <class T>
T* CSCodeBindMono::BindComponentAs(size_t index) const {
    if (index >= m_BindComponents.size()) return nullptr;
    return dynamic_cast<T*>(m_BindComponents[index].Get());
}

template <class T>
std::shared_ptr<T> CSCodeBindMono::GetCSCodeBindObject() {
    if (m_CSCodeBindObject) {
        if (auto same = std::dynamic_pointer_cast<T>(m_CSCodeBindObject)) return same;
        const ICSCodeBind& old = *m_CSCodeBindObject;
        eng::Log::Warning("Get different object(type:{0}, the old object(type:{1} will recycle!)",
                          TypeNames::Full(typeid(T)), TypeNames::Full(typeid(old)));
        s_Pool.Recycle(std::move(m_CSCodeBindObject));
        m_CSCodeBindObject.reset();
    }
    std::shared_ptr<T> fetched = s_Pool.Fetch<T>(this);
    m_CSCodeBindObject = fetched;
    return fetched;
}

}  // namespace CodeBind
