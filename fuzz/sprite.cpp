// Sprite files as the catalogue reads them; every sprite that loads is rasterised, at most 64
// pixels a side so that a run tries many files (the full size is tested, not fuzzed).
#include <algorithm>

#include "FuzzSupport.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFormat.h"
#include "engine/render/VectorRaster.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::Quiet(), true);
    (void)quiet;
    for (const eng::SpriteDefinition& def : eng::ParseSpriteFile(fuzz::Text(data, size), "fuzz.json")) {
        const eng::Sprite sprite(def);
        const int w = std::min(sprite.pixelWidth(), 64), h = std::min(sprite.pixelHeight(), 64);
        eng::RasterizeShapes(def.shapes, def.view, w, h);
    }
    return 0;
}
