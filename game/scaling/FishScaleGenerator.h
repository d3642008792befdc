#pragma once
// Lays a grid of scales (or parasites, or barnacles) over a fish template while the template
// is made, with a little jitter in place, turn and size so the rows do not look machine-cut.
// Nothing calls it during play.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class FishScaleGenerator : public eng::Component {
public:
    eng::Ref<eng::GameObject> scalePrefab;  // what is laid out
    eng::Vec2 scaleSize{0.1f, 0.1f};        // one grid cell, local units
    eng::Vec2 areaSize{1, 1};
    eng::Vec2 areaOffset{0, 0};
    float scaleRandomness = 0.05f;   // position jitter, either way
    float rotationRandomness = 5;    // degrees, either way
    bool useRandomScale = false;
    float minScale = 0.9f;
    float maxScale = 1.1f;
    std::vector<eng::Ref<eng::GameObject>> generatedScales;

    void GenerateScales();
    void ClearAllScales();

    bool WantsUpdates() const override { return false; }
};
