/*
 * Draws sprite triangles and text into one rectangle of an SDL renderer's output. Callers work in
 * frame pixels with y up; the draw methods flip y just before handing vertices to SDL. SetFrame
 * sets the viewport that those coordinates are relative to, so it must follow a change of the
 * output's size. Sprite textures are made on first use and kept by sprite uid until the renderer
 * object goes, while the vertex buffers are reused from draw to draw.
 */
#include "engine/backend/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TriangleClip.h"

namespace eng {

namespace {

// SDL 2.26's software triangles overflow, and crash, when a large texture is drawn over a
// large part of the frame (a 1900-pixel texture over a 1024-pixel square does, over a
// 512-pixel square it does not); tiles of 256 keep well clear of that.
constexpr float kSoftwareTile = 256;

// Clamped before the cast, since a value beyond 255 would not fit a Uint8. 0.5 gives 127.5, which
// rounds to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer) {
    SDL_RendererInfo info{};
    // If SDL cannot describe the renderer it is treated as software: cutting into tiles costs only
    // time, while leaving large triangles whole could crash.
    software_ = SDL_GetRendererInfo(renderer_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SetFrame({0, 0, w, h});
}

// Destroying textures needs the SDL renderer alive, as does the text cache, whose member
// destructor runs after this body. Null entries are sprites whose texture failed.
SdlRenderer::~SdlRenderer() {
    for (auto& [uid, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
}

void SdlRenderer::SetFrame(SDL_Rect frame) {
    frame_ = frame;
    SDL_RenderSetViewport(renderer_, &frame_);
    // Clipping is relative to the viewport: nothing spills into the letterbox bars.
    SDL_Rect clip{0, 0, frame_.w, frame_.h};
    SDL_RenderSetClipRect(renderer_, &clip);
}

// Fills a rectangle because SDL_RenderClear ignores the viewport and would paint the letterbox
// bars as well. Blending is off so that a translucent colour replaces the old pixels instead of
// mixing with them.
void SdlRenderer::Clear(Color color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_Rect all{0, 0, frame_.w, frame_.h};
    SDL_RenderFillRect(renderer_, &all);
}

int SdlRenderer::PreloadSprites() {
    int count = 0;
    for (const std::string& name : SpriteCatalogue::Names())
        if (const Sprite* sprite = SpriteCatalogue::Find(name)) {
            // Called for its effect on the cache. A sprite whose texture fails is still counted.
            TextureFor(*sprite);
            ++count;
        }
    return count;
}

SDL_Texture* SdlRenderer::TextureFor(const Sprite& sprite) {
    auto it = textures_.find(sprite.uid());
    if (it != textures_.end()) return it->second;
    const Image& image = sprite.image();
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width,
                                             image.height);
    if (!texture) {
        Log::Error("Sprite \"{}\" cannot become a texture: {}", sprite.name(), SDL_GetError());
    } else {
        // The pitch is the byte length of a row: four bytes a pixel, with no padding between rows.
        SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    // A failure is stored as null, so the error is logged once for a sprite and creation is not
    // tried again at each draw.
    textures_[sprite.uid()] = texture;
    return texture;
}

void SdlRenderer::DrawTriangles(std::span<const DrawVertex> vertices, std::span<const int> indices,
                                const Sprite* texture) {
    if (vertices.empty() || indices.size() < 3) return;
    const Rect frame{0, 0, static_cast<float>(frame_.w), static_cast<float>(frame_.h)};
    const float tile = software_ ? kSoftwareTile : 0.0f;
    // Geometry that needs no cutting is drawn straight from the caller's spans. Otherwise the
    // spans are pointed at the member buffers, which must then stay unchanged until
    // SDL_RenderGeometry returns.
    if (!FitsUncut(vertices, indices, frame, tile)) {
        clippedVertices_.clear();
        clippedIndices_.clear();
        ClipTriangles(vertices, indices, frame, tile, clippedVertices_, clippedIndices_);
        if (clippedIndices_.empty()) return;
        vertices = clippedVertices_;
        indices = clippedIndices_;
    }
    SDL_Texture* tex = texture ? TextureFor(*texture) : nullptr;
    scratch_.resize(vertices.size());
    const float h = static_cast<float>(frame_.h);
    for (size_t i = 0; i < vertices.size(); ++i) {
        const DrawVertex& v = vertices[i];
        // In a frame 960 high, y = 950 near the top becomes 10 for SDL, whose y runs down. Texture
        // coordinates are passed on unflipped.
        scratch_[i] = {{v.position.x, h - v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The index count is cut to whole triangles: 8 indices draw 2 triangles and the last 2 are
    // left out.
    if (SDL_RenderGeometry(renderer_, tex, scratch_.data(), static_cast<int>(scratch_.size()), indices.data(),
                           static_cast<int>(indices.size() - indices.size() % 3)) != 0) {
        static bool warned = false;
        if (!warned) Log::Error("Drawing triangles failed: {}", SDL_GetError());
        warned = true;
    }
}

void SdlRenderer::DrawText(const TextDraw& t) {
    // The anchor's value is read as row * 3 + column, so the enum's order matters: 5 is column 2,
    // row 1, the right edge at middle height.
    const int column = static_cast<int>(t.anchor) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(t.anchor) / 3;     // 0 upper, 1 middle, 2 lower
    const SdlText::Align align = column == 0 ? SdlText::Align::Left : column == 1 ? SdlText::Align::Center : SdlText::Align::Right;
    // At least 1, because a wrap width of 0 tells Render to break only at newlines.
    const int wrap = t.wrap ? std::max(1, static_cast<int>(t.box.width)) : 0;
    SdlText::Rendered r = text_.Render(t.text, t.fontSize, wrap, align);
    if (!r.texture) return;

    const float w = static_cast<float>(r.width), hgt = static_cast<float>(r.height);
    float x = t.box.x + (column == 0 ? 0.0f : column == 1 ? (t.box.width - w) * 0.5f : t.box.width - w);
    // Rows count down from the top of the box, in a y-up frame.
    float top = t.box.y + t.box.height;
    // y is the bottom edge of the text. For a box at y 20 with height 50 and text 20 high, upper
    // gives 50, middle 35 and lower 20.
    float y = row == 0 ? top - hgt : row == 1 ? t.box.y + (t.box.height - hgt) * 0.5f : t.box.y;
    x = std::round(x);  // whole pixels keep glyphs crisp
    y = std::round(y);
    const float fh = static_cast<float>(frame_.h);
    const SDL_Color c = ToSdl(t.color);
    SDL_Vertex v[4] = {
        {{x, fh - (y + hgt)}, c, {0, 0}},
        {{x + w, fh - (y + hgt)}, c, {1, 0}},
        {{x + w, fh - y}, c, {1, 1}},
        {{x, fh - y}, c, {0, 1}},
    };
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, r.texture, v, 4, kQuad, 6);
}

}  // namespace eng
