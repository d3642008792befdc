#pragma once
// Sprites by name: vector drawings from assets/sprites/*.json, rasterised once, the first
// time their pixels are wanted, into a picture the backends turn into textures.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFormat.h"

namespace eng {

class Sprite {
public:
    explicit Sprite(SpriteDefinition definition, bool placeholder = false);
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    const std::string& name() const { return def_.name; }
    Vec2 size() const { return def_.size; }  // world units
    Vec2 pivot() const { return def_.pivot; }
    float pixelsPerUnit() const { return def_.pixelsPerUnit; }
    bool isPlaceholder() const { return placeholder_; }
    // The sprite's rectangle in its own space, world units, with the pivot at the origin.
    Rect localRect() const;
    // Unique for the life of the process: backends key their textures by it.
    uint64_t uid() const { return uid_; }

    int pixelWidth() const;
    int pixelHeight() const;
    const Image& image() const;  // rasterised on first use

private:
    SpriteDefinition def_;
    bool placeholder_;
    uint64_t uid_;
    mutable std::optional<Image> image_;
};

namespace SpriteCatalogue {
// The catalogue is read from <assets root>/sprites/ on first use, and again after the
// resource root changes.
bool Has(const std::string& name);
// A missing name gives the placeholder (a loud checker square) and a warning, once per name.
// An empty name is no sprite at all: nullptr, silently.
const Sprite* Get(const std::string& name);
const Sprite* Find(const std::string& name);  // nullptr when missing, silently
const Sprite& Placeholder();
std::vector<std::string> Names();
// Adds (or replaces) a sprite made in code, until the catalogue is next read from disk.
const Sprite* Add(SpriteDefinition definition);
void Reload();
}  // namespace SpriteCatalogue

}  // namespace eng
