/*
 * Builds name lookups from the paired template lists when the component wakes. A repeated object
 * name keeps its first object, while a repeated component name leaves the single lookup and is
 * only marked as a list. GetList gathers the components of a marked name when first asked.
 */
#include "game/ui/ReferenceBindMono.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace CodeBind {

// Gives null both for an unknown key and for a known one whose reference is empty.
eng::GameObject* ReferenceBindMono::GetGameObject(const std::string& key) const {
    auto it = m_GameObjectDict.find(key);
    return it == m_GameObjectDict.end() ? nullptr : it->second.Get();
}

void ReferenceBindMono::Awake() {
    m_GameObjectDict.clear();
    m_AutoBindDict.clear();
    m_AutoBindArrayDict.clear();
    m_AutoBindArrayNames.clear();
    const std::string owner = gameObject()->name();

    // Lists of unequal length are paired as far as both go; the rest is template damage.
    if (m_BindNames.size() != m_BindGameObjects.size())
        eng::Log::Warning("ReferenceBindMono on \"{}\": {} object names for {} objects", owner, m_BindNames.size(),
                          m_BindGameObjects.size());
    const size_t objects = std::min(m_BindNames.size(), m_BindGameObjects.size());
    for (size_t i = 0; i < objects; ++i) {
        // The first object of a repeated name keeps it, so lookups stay stable.
        if (!m_GameObjectDict.emplace(m_BindNames[i], m_BindGameObjects[i]).second)
            eng::Log::Warning("ReferenceBindMono on \"{}\": object name \"{}\" is given twice", owner, m_BindNames[i]);
    }

    if (m_AutoBindComponentNames.size() != m_AutoBindComponents.size())
        eng::Log::Warning("ReferenceBindMono on \"{}\": {} component names for {} components", owner,
                          m_AutoBindComponentNames.size(), m_AutoBindComponents.size());
    const size_t components = std::min(m_AutoBindComponentNames.size(), m_AutoBindComponents.size());
    // Names A, B, A put A and B in the map; the second A fails to go in and marks A as a list.
    for (size_t i = 0; i < components; ++i) {
        if (!m_AutoBindDict.emplace(m_AutoBindComponentNames[i], m_AutoBindComponents[i]).second)
            m_AutoBindArrayNames.insert(m_AutoBindComponentNames[i]);
    }
    // Erasing waits until the loop is done: if A were erased at its second entry, a third A would
    // go in again as a single component.
    for (const std::string& name : m_AutoBindArrayNames) m_AutoBindDict.erase(name);
}

}  // namespace CodeBind
