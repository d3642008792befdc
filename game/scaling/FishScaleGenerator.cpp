/*
 * Fills a rectangle centred on areaOffset with copies of scalePrefab, row by row, and remembers
 * them so that the next run can destroy them first. Running it again therefore replaces the grid
 * rather than adding to it. The old scales go before the settings are checked, so a refused layout
 * leaves the list empty.
 */
#include "game/scaling/FishScaleGenerator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {
// A grid this large is a typing slip in the layout, not a fish.
constexpr float kMaxCellsPerSide = 1000;
}

void FishScaleGenerator::GenerateScales() {
    ClearAllScales();
    if (!scalePrefab) {
        eng::Log::Error("{}: no scale template to lay out", gameObject()->name());
        return;
    }
    // The negated comparison also refuses NaN, and a zero size never reaches the divisions below.
    if (!(scaleSize.x > 0) || !(scaleSize.y > 0)) {
        eng::Log::Error("{}: scale size ({}, {}) must be positive", gameObject()->name(), scaleSize.x, scaleSize.y);
        return;
    }
    // Whole cells only: an area 1 wide with cells 0.3 wide gives floor(3.33) = 3 columns, and the
    // rest stays uncovered at the high end.
    const float rowCount = std::floor(areaSize.y / scaleSize.y);
    const float columnCount = std::floor(areaSize.x / scaleSize.x);
    if (!(rowCount > 0)) return;
    // Tested while still float, because casting a value that int cannot hold is undefined.
    if (!(rowCount <= kMaxCellsPerSide) || !(columnCount <= kMaxCellsPerSide)) {
        eng::Log::Error("{}: a grid of {} x {} scales is too large; nothing is laid out", gameObject()->name(),
                        columnCount, rowCount);
        return;
    }
    const int rows = static_cast<int>(rowCount);
    const int columns = static_cast<int>(columnCount);

    eng::Transform* self = transform();
    // Centre of the first cell. With an area of 1, a cell of 0.1 and no offset, that is 0 + 0.05 -
    // 0.5 = -0.45 on each axis.
    const eng::Vec2 corner = areaOffset + scaleSize * 0.5f - areaSize * 0.5f;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const float dx = eng::Random::Range(-scaleRandomness, scaleRandomness);
            const float dy = eng::Random::Range(-scaleRandomness, scaleRandomness);
            const eng::Vec2 local = corner + eng::Vec2{j * scaleSize.x, i * scaleSize.y} + eng::Vec2{dx, dy};
            const eng::Vec2 world = self->TransformPoint(local);
            eng::GameObject* scale = eng::Instantiate(scalePrefab.Get(), eng::Vec3{world.x, world.y, self->position().z}, 0.0f, self);
            scale->transform()->Rotate(eng::Random::Range(-rotationRandomness, rotationRandomness));
            if (useRandomScale) {
                const float u = eng::Random::Range(minScale, maxScale);
                scale->transform()->SetLocalScale({u, u, u});
            }
            generatedScales.emplace_back(scale);
        }
    }
}

void FishScaleGenerator::ClearAllScales() {
    for (auto& scale : generatedScales)
        if (scale) eng::DestroyImmediate(scale.Get());
    generatedScales.clear();
}
