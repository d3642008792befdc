#pragma once
// Reading sprite definitions from the catalogue files in assets/sprites/ (format in
// docs/sprites.md). Parsing is strict: a sprite with a bad field is logged, naming the file
// and the sprite, and left out; the other sprites of the file still load.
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

std::vector<SpriteDefinition> ParseSpriteFile(std::string_view jsonText, const std::string& fileLabel);

}  // namespace eng
