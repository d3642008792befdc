/*
 * Keeps one table of layer names for the whole program and translates between names, indices and
 * bit masks. Lookups and renames share that table, so a new name counts from the next call on. Bad
 * input is never fatal: it yields -1 or an empty name, or is skipped with a warning.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace eng {

namespace {
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

bool IsBuiltIn(int layer) { return layer == 0 || layer == 1 || layer == 2 || layer == 4 || layer == 5; }
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    // If two layers share a name, the lower index wins.
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    // "Default" and "Water" are layers 0 and 4, giving 1 + 16 = 17. Repeating a name changes
    // nothing.
    unsigned mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("Layer \"{}\" is not defined; it is left out of the mask", name);
            continue;
        }
        // The shift is unsigned because layer 31 would reach the sign bit of an int.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Warning("Layer index {} is out of range 0..31; its name \"{}\" is ignored", layer, name);
        return;
    }
    if (IsBuiltIn(layer)) {
        Log::Warning("Layer {} is built in and keeps its name \"{}\"", layer, Names()[static_cast<size_t>(layer)]);
        return;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace eng
