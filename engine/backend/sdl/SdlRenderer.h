#pragma once
// Draws onto an SDL renderer (a window's, or a software renderer over a surface for offscreen
// pictures) with SDL_RenderGeometry. The frame is a rectangle of the renderer's output: the
// letterboxed game area of a window, or the whole picture.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/SdlText.h"
#include "engine/render/DrawContext.h"

namespace eng {

class SdlRenderer final : public DrawContext {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);  // not owned; must outlive this
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Where the frame sits in the renderer's output, in output pixels.
    void SetFrame(SDL_Rect frame);
    SDL_Rect frame() const { return frame_; }

    int width() const override { return frame_.w; }
    int height() const override { return frame_.h; }
    void Clear(Color color) override;
    void DrawTriangles(std::span<const DrawVertex> vertices, std::span<const int> indices, const Sprite* texture) override;
    void DrawText(const TextDraw& text) override;

    SDL_Renderer* sdl() const { return renderer_; }
    // Rasterises every sprite of the catalogue and makes its texture now, so that no sprite
    // drawn for the first time later holds up a frame. Returns how many there are.
    int PreloadSprites();

private:
    SDL_Texture* TextureFor(const Sprite& sprite);

    SDL_Renderer* renderer_;
    bool software_ = true;  // SDL's own rasteriser, which needs large triangles cut into tiles
    SDL_Rect frame_{0, 0, 0, 0};
    std::unordered_map<uint64_t, SDL_Texture*> textures_;
    std::vector<SDL_Vertex> scratch_;
    std::vector<DrawVertex> clippedVertices_;  // what lies inside the frame, when something reached out of it
    std::vector<int> clippedIndices_;
    SdlText text_;
};

}  // namespace eng
