#pragma once
// The game's window: resizable, high-DPI, the game drawn letterboxed at its own aspect ratio
// in the middle of whatever size the window has, fullscreen on request.
#include <string>

#include <SDL.h>

#include "engine/backend/sdl/SdlInput.h"

namespace eng {

// The frame within the output: the game's shape (no wider than Screen::widestAspect) scaled to
// fit, centred.
SDL_Rect Letterbox(int outputWidth, int outputHeight, int gameWidth, int gameHeight);

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False without a display (or any other reason SDL gives); error() then says why.
    bool Open(int width, int height, const std::string& title);
    bool isOpen() const { return window_ != nullptr; }
    const std::string& error() const { return error_; }

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

    void ToggleFullscreen();
    bool fullscreen() const;
    // The current mapping of window points to the letterboxed frame.
    FrameMapping Mapping() const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    int gameWidth_ = 540;
    int gameHeight_ = 960;
    std::string error_;
};

}  // namespace eng
