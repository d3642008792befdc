#pragma once
// An orthographic camera: orthographicSize is half the view height in world units; the view
// is centred on the transform's position. The screen is the window (or offscreen frame).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace eng {

// The size of the frame being shown, in pixels, for the current engine context (540 x 960
// until the backend or a test says otherwise).
namespace Screen {
int width();
int height();
// The backend (or a test) says how big the output is; the frame is as wide, or as wide as
// the widest shape below allows.
void SetSize(int w, int h);
// The widest shape a frame may have, width over height (0: any, the start). A window or
// picture that is wider shows a frame of this shape in its middle, between black bars, so a
// game laid out for one shape is never stretched across another. For the whole program.
void SetWidestAspect(float aspect);
float widestAspect();
}  // namespace Screen

class Camera : public Component {
public:
    bool WantsUpdates() const override { return false; }
    float orthographicSize = 5.0f;
    Color backgroundColor{0.1f, 0.3f, 0.5f, 1.0f};
    int depth = 0;

    static Camera* main();  // the first enabled camera tagged "MainCamera"
    float aspect() const;
    Vec2 ScreenToWorldPoint(Vec2 screenPixels) const;  // pixels, origin bottom-left
    Vec2 WorldToScreenPoint(Vec2 world) const;

    // The same for a frame of another size (an offscreen picture).
    Vec2 ScreenToWorldPoint(Vec2 screenPixels, Vec2 frameSize) const;
    Vec2 WorldToScreenPoint(Vec2 world, Vec2 frameSize) const;
    // World units to frame pixels (origin bottom-left, y up), as the renderer draws.
    Affine2 WorldToScreenMatrix(Vec2 frameSize) const;
    float PixelsPerUnit(Vec2 frameSize) const;
};

}  // namespace eng
