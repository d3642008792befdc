#pragma once
// Reading sprite definitions from the catalogue files in assets/sprites/ (format in
// docs/sprites.md). Parsing is strict: a sprite with a bad field is logged, naming the file
// and the sprite, and left out; the other sprites of the file still load.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/VectorShape.h"

namespace eng {

struct SpriteDefinition {
    std::string name;
    Vec2 size{1, 1};        // world units
    Vec2 pivot{0.5f, 0.5f};  // fraction of the size, from the bottom-left
    float pixelsPerUnit = 100;
    Vec2 view{100, 100};    // design space of the shape coordinates
    std::vector<VectorShape> shapes;
};

// What one sprite may ask of the rasteriser, so that a file cannot stall the game while its
// pictures are made. A sprite over a limit is left out with an error that names the limit.
constexpr size_t kSpriteMaxShapes = 1000;
constexpr size_t kSpriteMaxPoints = 2000;                    // points and gradient stops of all its shapes
constexpr double kSpriteMaxShapePixels = 32.0 * 1024 * 1024;  // shapes x the pixels of its picture
// The picture is size x pixelsPerUnit pixels, at most this many a side: a larger one is made
// at this size (with a warning) and drawn as large as ever, only less sharp.
constexpr int kSpriteMaxSide = 2048;

// One side of the picture for a side of the sprite: 1 to kSpriteMaxSide pixels.
int SpritePixels(float worldUnits, float pixelsPerUnit);

std::vector<SpriteDefinition> ParseSpriteFile(std::string_view jsonText, const std::string& fileLabel);

}  // namespace eng
