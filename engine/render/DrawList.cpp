/*
 * Walks the object tree depth-first from each root, turning enabled renderers into entries whose
 * layer name is already resolved to an index, then sorts the entries and returns the bare renderer
 * pointers. The walk order matters, since it decides ties in the sort.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

namespace {

struct Entry {
    const Renderer* renderer;
    int layer;
    int order;
};

void Collect(const GameObject* go, std::vector<Entry>& out) {
    if (!go->activeSelf()) return;  // the whole subtree is hidden
    for (const auto& c : go->components()) {
        const auto* r = dynamic_cast<const Renderer*>(c.get());
        if (r && r->enabled()) out.push_back({r, SortingLayers::Value(r->sortingLayerName), r->sortingOrder});
    }
    for (const Transform* child : go->transform()->children()) Collect(child->gameObject(), out);
}

}  // namespace

std::vector<const Renderer*> BuildDrawList() {
    std::vector<Entry> entries;
    for (const auto& go : Engine::Get().objects()) {
        // Children are reached through their parent, so only roots start a walk; roots in the
        // template scene are skipped.
        if (!go || go->transform()->parent() || go->sceneHandle() == Engine::kTemplateScene) continue;
        Collect(go.get(), entries);
    }
    // Must stay a stable sort: equal layer and order keep the walk order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    std::vector<const Renderer*> out;
    out.reserve(entries.size());
    for (const Entry& e : entries) out.push_back(e.renderer);
    return out;
}

}  // namespace eng
