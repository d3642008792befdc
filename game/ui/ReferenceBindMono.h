#pragma once
// Named references into a template: objects by name, and components by name, where a name
// given more than once stands for a list of components (reachable only through GetList).
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace CodeBind {

class ReferenceBindMono : public eng::Component {
public:
    // Template data, paired by position.
    std::vector<std::string> m_BindNames;
    std::vector<eng::Ref<eng::GameObject>> m_BindGameObjects;
    std::vector<std::string> m_AutoBindComponentNames;
    std::vector<eng::Ref<eng::Component>> m_AutoBindComponents;

    const std::vector<eng::Ref<eng::GameObject>>& BindGameObjects() const { return m_BindGameObjects; }
    const std::vector<eng::Ref<eng::Component>>& AutoBindComponents() const { return m_AutoBindComponents; }

    eng::GameObject* GetGameObject(const std::string& key) const;
    // The component registered once under key, when it is a T.
    template <class T>
    T* GetAs(const std::string& key) const;
    // The T components registered under a name given several times, in list order; empty
    // when none is a T. The first list built for a key is kept: asking again for another
    // class gives an empty result.
    template <class T>
    std::vector<T*> GetList(const std::string& key);

    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    struct CachedList {
        std::type_index type = typeid(void);
        std::vector<eng::Ref<eng::Component>> items;
    };

    std::map<std::string, eng::Ref<eng::GameObject>> m_GameObjectDict;
    std::map<std::string, eng::Ref<eng::Component>> m_AutoBindDict;
    std::map<std::string, CachedList> m_AutoBindArrayDict;
    std::set<std::string> m_AutoBindArrayNames;
};

template <class T>
T* ReferenceBindMono::GetAs(const std::string& key) const {
    auto it = m_AutoBindDict.find(key);
    return it == m_AutoBindDict.end() ? nullptr : dynamic_cast<T*>(it->second.Get());
}

template <class T>
std::vector<T*> ReferenceBindMono::GetList(const std::string& key) {
    std::vector<T*> out;
    auto cached = m_AutoBindArrayDict.find(key);
    if (cached != m_AutoBindArrayDict.end()) {
        if (cached->second.type != std::type_index(typeid(T))) return out;
        for (const auto& ref : cached->second.items)
            if (T* t = dynamic_cast<T*>(ref.Get())) out.push_back(t);
        return out;
    }
    if (!m_AutoBindArrayNames.count(key)) return out;
    CachedList list{typeid(T), {}};
    const size_t n = std::min(m_AutoBindComponentNames.size(), m_AutoBindComponents.size());
    for (size_t i = 0; i < n; ++i) {
        if (m_AutoBindComponentNames[i] != key) continue;
        if (T* t = dynamic_cast<T*>(m_AutoBindComponents[i].Get())) {
            list.items.emplace_back(t);
            out.push_back(t);
        }
    }
    if (!out.empty()) m_AutoBindArrayDict.emplace(key, std::move(list));
    return out;
}

}  // namespace CodeBind
