#pragma once
// The program's way to the SDL backend: a window that shows the current engine context's
// scene, its input events fed to the devices, sound, and offscreen pictures.
//
//   eng::SdlApp app;
//   if (!app.OpenWindow(540, 960, "Fishing Boat")) { print app.error(); exit 2; }
//   app.OpenAudio();        // silent with one warning when there is no sound device
//   app.RunWindowLoop();    // until the window closes, Escape, or RequestQuit
//
// Offscreen pictures need no window: app.RenderToPng(path, w, h), or Offscreen::StepAndCapture
// for the picture of the next frame itself.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlWindow.h"

namespace eng {

class SdlRenderer;

class SdlApp {
public:
    static constexpr float kFrameStep = 1.0f / 60.0f;

    SdlApp();
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Opens the window at the game's frame size (its aspect ratio is kept when resized).
    // False when there is no display; error() is then a one-line message for the player.
    bool OpenWindow(int width, int height, const std::string& title);
    const std::string& error() const { return error_; }
    bool windowOpen() const { return window_.isOpen(); }

    // Installs SDL_mixer as the audio device. False (one warning) when there is no sound
    // device: the null device stays and the game runs silent.
    bool OpenAudio();

    // Window events (close, Escape and F11, resizes, focus) and input for the devices of the
    // current engine context. The screen size follows the letterboxed frame.
    void PumpEvents();
    // Draws the current scene into the window as it stands now and shows it (for callers
    // that step the engine themselves).
    void Present();
    // One engine step per shown frame, at a fixed 1/60 s, paced to 60 frames a second; each
    // frame is drawn in the step's Render phase. Returns the number of frames run; stops when
    // the engine is asked to quit (window closed, Escape, or RequestQuit).
    int RunWindowLoop(int maxFrames = -1);

    bool RenderToPng(const std::string& path, int width, int height) const;

private:
    bool BeginWindowFrame();
    void WaitForNextFrame();
    // The run-in-background and never-sleep hints of the application services.
    void ApplyHints();

    SdlWindow window_;
    std::unique_ptr<SdlRenderer> renderer_;
    SdlInput input_;
    bool audioOpen_ = false;
    uint64_t nextFrameAt_ = 0;
    bool focused_ = true;
    bool screenSaverOff_ = true;  // SDL keeps the screen saver off unless told otherwise
    std::string error_;
};

}  // namespace eng
