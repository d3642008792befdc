/*
 * Keeps one process-wide list of layer names, where a layer's value is its position in the list.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

namespace eng {

namespace {
struct Layers {
    std::vector<std::string> names{"Default"};
    std::set<std::string> warned;
};
Layers& State() {
    static Layers l;
    return l;
}
}  // namespace

void SortingLayers::Define(std::vector<std::string> backToFront) {
    // "Default" must be in the list because Value falls back to it: defining Back and Front gives
    // Default 0, Back 1, Front 2.
    if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end())
        backToFront.insert(backToFront.begin(), "Default");
    State().names = std::move(backToFront);
    State().warned.clear();
}

int SortingLayers::Value(const std::string& name) {
    Layers& l = State();
    auto it = std::find(l.names.begin(), l.names.end(), name);
    if (it != l.names.end()) return static_cast<int>(it - l.names.begin());
    if (l.warned.insert(name).second) Log::Warning("Sorting layer \"{}\" is not defined; drawn in \"Default\"", name);
    // Recurses once at most, since Define keeps "Default" in the list.
    return Value("Default");
}

}  // namespace eng
