#pragma once
// The 32 object layers by name, and masks over them. Names are project-wide settings, so
// they live for the whole process rather than per engine context.
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

struct LayerMask {
    static constexpr int kLayerCount = 32;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && (static_cast<unsigned>(value) >> layer) & 1u;
    }

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Unknown names are logged and left out of the mask.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    // Names a layer for the game ("Fish", "Obstacle", ...). The built-in names stay fixed.
    static void SetLayerName(int layer, std::string name);
};

}  // namespace eng
