/*
 * Keeps the process-wide catalogue of sprites by name and loads it lazily: lookups go through
 * Loaded, which reads the JSON files when nothing is loaded yet or the resource root has changed.
 * The catalogue owns its sprites and hands them out as plain pointers, which stay valid until that
 * sprite is replaced or the catalogue is read again. Pixels are made later still, when image is
 * first called.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/BoundedFile.h"
#include "engine/core/Log.h"
#include "engine/render/VectorRaster.h"
#include "engine/resources/Resources.h"

namespace eng {

namespace {

std::atomic<uint64_t> g_nextUid{1};

// Far above any sprite file we draw; the assets folder may point anywhere.
constexpr size_t kSpriteFileLimit = 4 * kMiB;

SpriteDefinition PlaceholderDefinition() {
    // Magenta and black checks: nothing a real sprite would look like.
    SpriteDefinition d;
    d.name = "<missing sprite>";
    d.size = {1, 1};
    d.pixelsPerUnit = 32;
    d.view = {4, 4};
    VectorShape back;
    back.kind = VectorShape::Kind::Rect;
    back.rect = {0, 0, 4, 4};
    back.fill = Paint::Solid(Color{1, 0, 1, 1});
    d.shapes.push_back(back);
    // Odd rows start one cell in, giving two black cells a row, eight in all, over the magenta.
    // Four cells share 32 pixels, so each is 8 pixels wide.
    for (int y = 0; y < 4; ++y)
        for (int x = (y % 2); x < 4; x += 2) {
            VectorShape cell;
            cell.kind = VectorShape::Kind::Rect;
            cell.rect = {static_cast<float>(x), static_cast<float>(y), 1, 1};
            cell.fill = Paint::Solid(Color::black());
            d.shapes.push_back(cell);
        }
    return d;
}

struct Catalogue {
    std::string loadedFrom;
    bool loaded = false;
    std::map<std::string, std::unique_ptr<Sprite>> sprites;
    std::set<std::string> warnedMissing;
};

Catalogue& State() {
    static Catalogue c;
    return c;
}

void LoadFrom(Catalogue& c, const std::string& root) {
    namespace fs = std::filesystem;
    // Destroys the sprites held so far, so pointers from earlier lookups must not be used after
    // this.
    c.sprites.clear();
    c.warnedMissing.clear();
    c.loadedFrom = root;
    // Set before reading, so a missing folder is not searched again on each lookup.
    c.loaded = true;
    const fs::path dir = fs::path(root) / "sprites";
    std::error_code ec;
    std::vector<fs::path> files;
    // These overloads report failure through ec instead of throwing; a missing folder leaves
    // nothing to loop over.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    if (ec || files.empty()) {
        Log::Warning("No sprite files in {}: every sprite draws as a placeholder", dir.string());
        return;
    }
    // Directory order is unspecified. Sorting makes the winner of a duplicate name predictable:
    // a.json beats b.json.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const BoundedFile text = ReadBoundedFile(file.string(), kSpriteFileLimit);
        if (!text.ok()) {
            Log::Error("Sprite file {} {}", SafeLogText(file.string()), text.error);
            continue;
        }
        for (SpriteDefinition& def : ParseSpriteFile(text.text, file.filename().string())) {
            if (c.sprites.count(def.name)) {
                Log::Warning("Sprite \"{}\" in {} is defined twice; the first one stays", SafeLogText(def.name),
                             SafeLogText(file.filename().string()));
                continue;
            }
            // Copied first because def, its name included, is moved into the sprite.
            std::string name = def.name;
            c.sprites[name] = std::make_unique<Sprite>(std::move(def));
        }
    }
}

Catalogue& Loaded() {
    Catalogue& c = State();
    const std::string& root = Resources::root();
    if (!c.loaded || c.loadedFrom != root) LoadFrom(c, root);
    return c;
}

}  // namespace

Sprite::Sprite(SpriteDefinition definition, bool placeholder)
    : def_(std::move(definition)), placeholder_(placeholder), uid_(g_nextUid++) {}

// Size 2 x 1 with pivot (0.5, 0) gives x -1, y 0, width 2, height 1.
Rect Sprite::localRect() const {
    return {-def_.pivot.x * def_.size.x, -def_.pivot.y * def_.size.y, def_.size.x, def_.size.y};
}

int Sprite::pixelWidth() const { return SpritePixels(def_.size.x, def_.pixelsPerUnit); }
int Sprite::pixelHeight() const { return SpritePixels(def_.size.y, def_.pixelsPerUnit); }

const Image& Sprite::image() const {
    if (!image_) image_ = RasterizeShapes(def_.shapes, def_.view, pixelWidth(), pixelHeight());
    return *image_;
}

bool SpriteCatalogue::Has(const std::string& name) { return Loaded().sprites.count(name) != 0; }

const Sprite* SpriteCatalogue::Find(const std::string& name) {
    Catalogue& c = Loaded();
    auto it = c.sprites.find(name);
    return it == c.sprites.end() ? nullptr : it->second.get();
}

const Sprite* SpriteCatalogue::Get(const std::string& name) {
    if (name.empty()) return nullptr;
    if (const Sprite* s = Find(name)) return s;
    if (State().warnedMissing.insert(name).second)
        Log::Warning("Sprite \"{}\" is not in assets/sprites; a placeholder is drawn", SafeLogText(name));
    return &Placeholder();
}

const Sprite& SpriteCatalogue::Placeholder() {
    // Held outside the catalogue, so it outlives reloads.
    static const Sprite placeholder(PlaceholderDefinition(), true);
    return placeholder;
}

std::vector<std::string> SpriteCatalogue::Names() {
    std::vector<std::string> names;
    for (auto& [name, sprite] : Loaded().sprites) names.push_back(name);
    return names;
}

const Sprite* SpriteCatalogue::Add(SpriteDefinition definition) {
    // Loading first matters: otherwise the next lookup could read the files and wipe the added
    // sprite.
    Catalogue& c = Loaded();
    std::string name = definition.name;
    auto& slot = c.sprites[name];
    // A replaced sprite is destroyed, and the new one has a new uid, so a texture kept under the
    // old uid is not mistaken for it.
    slot = std::make_unique<Sprite>(std::move(definition));
    return slot.get();
}

void SpriteCatalogue::Reload() { LoadFrom(State(), Resources::root()); }

}  // namespace eng
