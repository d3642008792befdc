/*
 * Ties the SDL window, renderer, input and sound to the current engine context and runs the game
 * in real time. RunWindowLoop repeats one cycle: pump events, apply the hints, step the engine
 * with the window's renderer as its frame target, show the result and wait for the next frame's
 * time. Callers that step the engine themselves use PumpEvents and Present instead. Window and
 * screen size are matched through the letterboxed frame, which is read afresh as the window
 * changes.
 */
#include "engine/backend/sdl/SdlApp.h"

#include <SDL.h>

#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/SceneRenderer.h"

namespace eng {

SdlApp::SdlApp() = default;

SdlApp::~SdlApp() {
    renderer_.reset();  // its textures go before the window's renderer
    // The device is removed only if this object installed one, so one set by other code is left
    // alone.
    if (audioOpen_) Audio::SetDevice(nullptr);
}

bool SdlApp::OpenWindow(int width, int height, const std::string& title) {
    // A second call succeeds without applying its size or title.
    if (window_.isOpen()) return true;
    if (!window_.Open(width, height, title)) {
        error_ = "No display to open a window on (" + window_.error() +
                 "); run with --headless to play without a window";
        return false;
    }
    renderer_ = std::make_unique<SdlRenderer>(window_.renderer());
    const uint64_t started = SDL_GetTicks64();
    const int sprites = renderer_->PreloadSprites();
    Log::Info("{} sprites ready in {} ms", sprites, SDL_GetTicks64() - started);
    // Sets the screen size now, so code that runs before the first frame already sees the
    // letterboxed size.
    const SDL_Rect frame = window_.Mapping().frame;
    Screen::SetSize(frame.w, frame.h);
    return true;
}

bool SdlApp::OpenAudio() {
    if (audioOpen_) return true;
    std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open();
    if (!device) return false;
    Audio::SetDevice(std::move(device));
    audioOpen_ = true;
    return true;
}

void SdlApp::PumpEvents() {
    if (!window_.isOpen()) return;
    const FrameMapping mapping = window_.Mapping();
    // A minimised window can have an empty frame; the last usable screen size is then kept.
    if (mapping.frame.w > 0 && mapping.frame.h > 0) Screen::SetSize(mapping.frame.w, mapping.frame.h);
    // The on-screen keyboard or input method is up only while a text field is edited.
    if (Keyboard* keyboard = Keyboard::current()) {
        const bool wanted = keyboard->textEntryWanted();
        // SDL is called only when the wanted state differs from the current one, not on each
        // frame.
        if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                Engine::Get().RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Keys let go while another window has the focus send no event here, so they
                    // would otherwise stay held down.
                    input_.ReleaseAll();
                    focused_ = false;
                }
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused_ = true;
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) Engine::Get().RequestQuit();
                break;
            case SDL_APP_LOWMEMORY:
                Application::NotifyLowMemory();
                break;
            case SDL_KEYDOWN:
                // Repeats are ignored, or holding F11 would flip the window back and forth. The
                // key still reaches input_ below, as Escape does.
                if (!e.key.repeat && e.key.keysym.scancode == SDL_SCANCODE_F11) window_.ToggleFullscreen();
                if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE) Engine::Get().RequestQuit();
                input_.Handle(e, mapping);
                break;
            default:
                input_.Handle(e, mapping);
                break;
        }
    }
}

// Prepares the window for a frame and tells whether there is room to draw one. Viewport and clip
// are reset first because the last frame may have left them narrowed. The clear comes before the
// size check, so there is a black picture to present even when this returns false.
bool SdlApp::BeginWindowFrame() {
    SDL_Renderer* sdl = window_.renderer();
    const SDL_Rect frame = window_.Mapping().frame;
    SDL_RenderSetViewport(sdl, nullptr);
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);  // the letterbox bars
    SDL_RenderClear(sdl);
    if (frame.w <= 0 || frame.h <= 0) return false;  // minimised: nothing to draw into
    Screen::SetSize(frame.w, frame.h);
    renderer_->SetFrame(frame);
    return true;
}

void SdlApp::Present() {
    if (!window_.isOpen()) return;
    if (BeginWindowFrame()) SceneRenderer::Render(*renderer_);
    SDL_RenderPresent(window_.renderer());
}

void SdlApp::WaitForNextFrame() {
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t step = freq / 60;
    uint64_t now = SDL_GetPerformanceCounter();
    // With a counter of 1000000000 ticks a second, a step is 16666666 ticks, and being more than 5
    // steps (about 83 ms) late restarts the schedule from now.
    if (nextFrameAt_ == 0 || now > nextFrameAt_ + step * 5) nextFrameAt_ = now;  // after a stall: no catch-up burst
    // Advances from the planned time rather than the actual one, so small delays do not add up.
    nextFrameAt_ += step;
    while ((now = SDL_GetPerformanceCounter()) < nextFrameAt_) {
        const uint64_t leftMs = (nextFrameAt_ - now) * 1000 / freq;
        // Sleeps a millisecond less than is left, since SDL_Delay may overrun: with 10 ms left it
        // asks for 9. The rest is spent yielding in short turns.
        if (leftMs >= 2) SDL_Delay(static_cast<Uint32>(leftMs - 1));
        else SDL_Delay(0);
    }
}

void SdlApp::ApplyHints() {
    const bool neverSleep = Application::neverSleep();
    // Acts on changes only; screenSaverOff_ starts out true to match SDL's own default.
    if (neverSleep == screenSaverOff_) return;
    screenSaverOff_ = neverSleep;
    if (neverSleep) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

int SdlApp::RunWindowLoop(int maxFrames) {
    Engine& engine = Engine::Get();
    int frames = 0;
    // A negative maxFrames sets no limit, and 0 runs no frame at all.
    while (window_.isOpen() && (maxFrames < 0 || frames < maxFrames) && !engine.quitRequested()) {
        PumpEvents();
        // A quit that arrived with the events ends the loop before another step runs.
        if (engine.quitRequested()) break;
        ApplyHints();
        if (!focused_ && !Application::runInBackground()) {  // in the background the game waits
            // Waiting frames count too, so a run with a frame limit also ends in the background.
            ++frames;
            WaitForNextFrame();
            continue;
        }
        // The frame is drawn in the loop's Render phase, after the updates and before the
        // end-of-frame destroys and scene loads, like every frame the player sees.
        RenderService& render = engine.Service<RenderService>();
        // A minimised window gets no frame target, yet the engine still steps and game time goes
        // on.
        if (BeginWindowFrame()) render.SetFrameTarget(renderer_.get());
        engine.Step(kFrameStep);
        // Cleared after each step, so the service does not hold the renderer between frames or
        // after the loop.
        render.SetFrameTarget(nullptr);
        SDL_RenderPresent(window_.renderer());
        ++frames;
        WaitForNextFrame();
    }
    return frames;
}

bool SdlApp::RenderToPng(const std::string& path, int width, int height) const {
    return Offscreen::RenderToPng(path, width, height);
}

}  // namespace eng
