#include "engine/backend/sdl/Offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <functional>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/SceneRenderer.h"

namespace eng {

namespace {

constexpr int kMaxSide = 8192;

// Sets up a software renderer over a surface of the frame's size, lets draw() fill it, and
// reads the pixels back.
Image Capture(int width, int height, const std::function<void(SdlRenderer&)>& draw) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        Log::Error("An offscreen frame of {}x{} pixels cannot be drawn", width, height);
        return {};
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("No surface for an offscreen frame: {}", SDL_GetError());
        return {};
    }
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    if (!sdl) {
        Log::Error("No software renderer for an offscreen frame: {}", SDL_GetError());
        SDL_FreeSurface(surface);
        return {};
    }
    Image image(width, height);
    {
        const int oldW = Screen::width(), oldH = Screen::height();
        // A picture wider than the game's widest shape has bars, as a window would.
        const SDL_Rect frame = Letterbox(width, height, width, height);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        Screen::SetSize(frame.w, frame.h);
        SdlRenderer renderer(sdl);
        renderer.SetFrame(frame);
        draw(renderer);
        SDL_RenderSetViewport(sdl, nullptr);
        if (SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width * 4) != 0) {
            Log::Error("Reading an offscreen frame failed: {}", SDL_GetError());
            image = {};
        }
        Screen::SetSize(oldW, oldH);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    return image;
}

}  // namespace

Image Offscreen::RenderFrame(int width, int height) {
    return Capture(width, height, [](SdlRenderer& r) { SceneRenderer::Render(r); });
}

Image Offscreen::StepAndCapture(int width, int height) {
    Engine& engine = Engine::Get();
    return Capture(width, height, [&](SdlRenderer& r) {
        RenderService& service = engine.Service<RenderService>();
        DrawContext* previous = service.frameTarget();
        service.SetFrameTarget(&r);
        engine.Step();
        service.SetFrameTarget(previous);
    });
}

bool Offscreen::SavePng(const Image& image, const std::string& path) {
    if (image.empty()) {
        Log::Error("No picture to write to {}", path);
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                              image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("Cannot write {}: {}", path, SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("Cannot write {}: {}", path, IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

bool Offscreen::RenderToPng(const std::string& path, int width, int height) {
    Image image = RenderFrame(width, height);
    return !image.empty() && SavePng(image, path);
}

}  // namespace eng
