/*
 * Owns the game's SDL window and its renderer, and works out where the game's picture sits inside
 * them. Open starts SDL's video, creates both and remembers the game's size. Mapping combines that
 * size with the current window and output sizes through Letterbox, so it should be asked for again
 * after a resize or a fullscreen change.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace eng {

// The smaller of the two scales makes the whole game fit. A 540x960 game in a 1920x1080 output
// gets min(3.56, 1.125) = 1.125, so the frame is 608x1080 at x = 656, provided widestAspect does
// not narrow it first. A size of zero or less gives an empty frame.
SDL_Rect Letterbox(int outputWidth, int outputHeight, int gameWidth, int gameHeight) {
    if (outputWidth <= 0 || outputHeight <= 0 || gameWidth <= 0 || gameHeight <= 0) return {0, 0, 0, 0};
    const float widest = Screen::widestAspect();
    // A game wider than the limit loses width, not height: 1600x900 with a limit of 1.5 is treated
    // as 1350x900. A limit of 0 or less means no limit.
    if (widest > 0 && gameWidth > gameHeight * widest)
        gameWidth = std::max(1, static_cast<int>(std::lround(gameHeight * widest)));
    const double scale = std::min(static_cast<double>(outputWidth) / gameWidth, static_cast<double>(outputHeight) / gameHeight);
    // Rounding may not push the frame past the output, nor shrink a very thin one to nothing.
    const int w = std::clamp(static_cast<int>(std::lround(gameWidth * scale)), 1, outputWidth);
    const int h = std::clamp(static_cast<int>(std::lround(gameHeight * scale)), 1, outputHeight);
    return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

// The renderer belongs to the window, so it goes first, and the video subsystem last. Each step
// has its own test because Open can stop part way.
SdlWindow::~SdlWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::Open(int width, int height, const std::string& title) {
    // A second call on an open window changes nothing, not even the remembered game size.
    if (window_) return true;
    gameWidth_ = std::max(width, 1);
    gameHeight_ = std::max(height, 1);
    // Hints go before the video start, since SDL reads the DPI one while it initialises.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Fingers arrive as finger events; mice are not turned into fingers.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    // Recorded at once, so that the destructor shuts video down even if a later step fails.
    videoStarted_ = true;
    // Without a display SDL falls back to drivers nobody can see. Those only count when they
    // were asked for by name (tests run the window path on "dummy").
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool invisible = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    if (invisible && !(asked && SDL_strcasecmp(asked, driver) == 0)) {
        error_ = std::string("only SDL's invisible \"") + driver + "\" video driver is available";
        return false;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, gameWidth_, gameHeight_,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error_ = SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 135, 240);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        Log::Info("No accelerated renderer ({}); drawing in software", SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        error_ = SDL_GetError();
        // Without a renderer the window is of no use; clearing the pointer keeps isOpen() false.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    Log::Info("Window {}x{} on the {} video driver, {} renderer", gameWidth_, gameHeight_, SDL_GetCurrentVideoDriver(),
              info.name ? info.name : "?");
    return true;
}

bool SdlWindow::fullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this covers both
    // kinds.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::ToggleFullscreen() {
    if (!window_) return;
    if (SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning("Fullscreen cannot be changed: {}", SDL_GetError());
}

FrameMapping SdlWindow::Mapping() const {
    FrameMapping m;
    // Before Open has succeeded the default 1x1 mapping is returned, which has no zero sizes.
    if (!window_ || !renderer_) return m;
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    m.windowSize = {static_cast<float>(ww), static_cast<float>(wh)};
    m.outputSize = {static_cast<float>(ow), static_cast<float>(oh)};
    m.frame = Letterbox(ow, oh, gameWidth_, gameHeight_);
    return m;
}

}  // namespace eng
