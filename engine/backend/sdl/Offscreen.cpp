/*
 * Draws the current scene into a memory surface and hands it back as an Image or writes it as a
 * PNG. Capture does the setup, read-back and cleanup, and its callers differ in the draw function
 * they pass: RenderFrame draws the scene as it stands, while StepAndCapture runs an engine step
 * that draws into the same renderer. SavePng encodes in memory and leaves the disk to
 * WriteRegularFile.
 */
#include "engine/backend/sdl/Offscreen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/SceneRenderer.h"

namespace eng {

namespace {

// Bounds the memory of a frame: 8192 x 8192 pixels at 4 bytes each are 256 MiB, and both the
// surface and the image need that much.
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
        // The screen size is shared with the rest of the program, so it is put back after the
        // drawing, even when reading the pixels fails.
        const int oldW = Screen::width(), oldH = Screen::height();
        // A picture wider than the game's widest shape has bars, as a window would.
        const SDL_Rect frame = Letterbox(width, height, width, height);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        Screen::SetSize(frame.w, frame.h);
        // Declared inside this block so that it is destroyed before the SDL renderer it draws
        // through.
        SdlRenderer renderer(sdl);
        renderer.SetFrame(frame);
        draw(renderer);
        // With the viewport back on the whole surface, the read takes in the bars as well as the
        // frame.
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
        // The renderer exists only during this call, so the previous target is restored before
        // returning and the service keeps no dangling pointer.
        service.SetFrameTarget(&r);
        engine.Step();
        service.SetFrameTarget(previous);
    });
}

namespace {

// Writes bytes to path as a regular file. A FIFO, a terminal or a device there is refused
// rather than waited on, and a write or close that fails (a full disk) is a failure.
bool WriteRegularFile(const std::string& path, const uint8_t* bytes, size_t size, std::string& why) {
    // Without O_NONBLOCK, opening a FIFO that has no reader would hang; with it, open fails with
    // ENXIO. O_TRUNC is left out because nothing may be changed until the file type is known.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = errno == ENXIO ? "it is not a regular file" : std::strerror(errno);
        return false;
    }
    struct stat st;
    // A device, or a FIFO that has a reader, opens without error, so the type is checked on the
    // open descriptor itself.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = "it is not a regular file";
        ::close(fd);
        return false;
    }
    // Emptied first, or a shorter picture would leave the tail of an older, longer file behind it.
    bool ok = ::ftruncate(fd, 0) == 0;
    for (size_t done = 0; ok && done < size;) {
        // A write may take only part of the data: if 60000 of 100000 bytes go out, the next round
        // starts at 60000 with 40000 left. An interrupted call is repeated.
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    if (!ok) why = std::strerror(errno);
    // Some write errors surface only at close. An earlier reason is kept rather than overwritten.
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = std::strerror(errno);
    }
    return ok;
}

}  // namespace

bool Offscreen::SavePng(const Image& image, const std::string& path) {
    if (image.empty()) {
        Log::Error("No picture to write to {}", SafeLogText(path));
        return false;
    }
    // The surface borrows the image's pixels instead of copying them, so image must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                              image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("Cannot write {}: {}", SafeLogText(path), SDL_GetError());
        return false;
    }
    // The picture is encoded in memory first, into room for even an incompressible one, so that
    // writing the file is one checked step.
    std::vector<uint8_t> png(image.rgba.size() + static_cast<size_t>(image.height) + image.rgba.size() / 100 + 65536);
    // SDL takes the buffer size as an int, hence the limit. A 1080 x 1920 picture gets 8444800
    // bytes of room for its 8294400 bytes of pixels.
    SDL_RWops* memory = png.size() <= INT_MAX ? SDL_RWFromMem(png.data(), static_cast<int>(png.size())) : nullptr;
    // The 0 leaves the stream open, because its position afterwards is the length of the PNG.
    bool ok = memory && IMG_SavePNG_RW(surface, memory, 0) == 0;
    std::string why = ok ? "" : memory ? IMG_GetError() : "the picture is too large";
    const Sint64 size = memory ? SDL_RWtell(memory) : -1;
    if (memory) SDL_RWclose(memory);
    SDL_FreeSurface(surface);
    if (ok && size <= 0) {
        ok = false;
        why = "the picture could not be encoded";
    }
    if (ok) ok = WriteRegularFile(path, png.data(), static_cast<size_t>(size), why);
    if (!ok) Log::Error("Cannot write {}: {}", SafeLogText(path), why);
    return ok;
}

bool Offscreen::RenderToPng(const std::string& path, int width, int height) {
    Image image = RenderFrame(width, height);
    // An empty image has already been logged by Capture, so SavePng is not asked to report it
    // again.
    return !image.empty() && SavePng(image, path);
}

}  // namespace eng
