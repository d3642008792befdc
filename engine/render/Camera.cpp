/*
 * Converts between world units and screen pixels for a camera. The conversions build on
 * WorldToScreenMatrix, and the overloads without a frame size use the screen size, including its
 * limit on width.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderService.h"

namespace eng {

namespace {
// Shared by the whole process rather than kept per engine context; 0 means no limit.
float s_widestAspect = 0;
}  // namespace

int Screen::width() {
    const RenderService& service = Engine::Get().Service<RenderService>();
    const int w = service.screenWidth(), h = service.screenHeight();
    // With a limit of 2, a 2400 by 1080 screen reports a width of 2160. The height is never
    // reduced, and the width stays at least 1.
    if (s_widestAspect > 0 && w > h * s_widestAspect) return std::max(1, static_cast<int>(std::lround(h * s_widestAspect)));
    return w;
}
int Screen::height() { return Engine::Get().Service<RenderService>().screenHeight(); }
void Screen::SetSize(int w, int h) { Engine::Get().Service<RenderService>().SetScreenSize(w, h); }
void Screen::SetWidestAspect(float aspect) { s_widestAspect = aspect > 0 ? aspect : 0; }
float Screen::widestAspect() { return s_widestAspect; }

namespace {
Vec2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }
}  // namespace

// Searches anew on each call and returns the first enabled camera on an object tagged
// "MainCamera", or null.
Camera* Camera::main() {
    for (GameObject* go : AllGameObjects(false)) {
        if (!go->CompareTag("MainCamera")) continue;
        for (Camera* c : go->GetComponents<Camera>())
            if (c->enabled()) return c;
    }
    return nullptr;
}

float Camera::aspect() const {
    Vec2 s = ScreenSize();
    return s.y > 0 ? s.x / s.y : 1.0f;
}

float Camera::PixelsPerUnit(Vec2 frameSize) const {
    // A zero or negative size would collapse the view; keep it a tiny but valid one.
    const float halfHeight = std::max(orthographicSize, 1e-4f);
    // orthographicSize is half the visible height: a size of 5 in a frame 1080 pixels high gives
    // 1080 / 10 = 108 pixels per unit.
    return frameSize.y / (2.0f * halfHeight);
}

Affine2 Camera::WorldToScreenMatrix(Vec2 frameSize) const {
    // The camera's scale never zooms: only its position and turn place the view.
    const Transform* t = transform();
    const Affine2 cameraToWorld = Affine2::TRS(t->position().xy(), t->eulerZ(), {1, 1});
    const float ppu = PixelsPerUnit(frameSize);
    const Affine2 cameraToScreen{ppu, 0, 0, ppu, frameSize.x * 0.5f, frameSize.y * 0.5f};
    // The inverse applies first, then the scale and the shift to the frame's centre. At 108 pixels
    // per unit in a 1920 by 1080 frame, an unturned camera at (2, 0) puts world point (3, 1) at
    // (1068, 648).
    return cameraToScreen * cameraToWorld.Inverse();
}

Vec2 Camera::WorldToScreenPoint(Vec2 world, Vec2 frameSize) const {
    return WorldToScreenMatrix(frameSize).Apply(world);
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screenPixels, Vec2 frameSize) const {
    // Needs a frame with some height: at 0 the scale is 0 and the matrix has no inverse.
    return WorldToScreenMatrix(frameSize).Inverse().Apply(screenPixels);
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const { return WorldToScreenPoint(world, ScreenSize()); }
Vec2 Camera::ScreenToWorldPoint(Vec2 screenPixels) const { return ScreenToWorldPoint(screenPixels, ScreenSize()); }

}  // namespace eng
