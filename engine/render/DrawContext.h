#pragma once
// What the scene is drawn onto: a window, an offscreen picture, or a test's recorder.
// Everything is in frame pixels with the origin at the bottom-left and y up, like screen
// space, so world drawing and UI canvases share one convention.
#include <span>
#include <string>

#include "engine/core/Math.h"

namespace eng {

class Sprite;

struct DrawVertex {
    Vec2 position;  // frame pixels
    Color color;    // multiplies the texture
    Vec2 uv;        // texture coordinates, (0, 0) at the top-left of the sprite's picture
};

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

struct TextDraw {
    std::string text;  // UTF-8
    int fontSize = 24;  // pixels
    Color color = Color::black();
    Rect box;           // frame pixels
    TextAnchor anchor = TextAnchor::UpperLeft;
    bool wrap = true;   // break lines at the box width (explicit newlines always break)
};

class DrawContext {
public:
    virtual ~DrawContext() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void Clear(Color color) = 0;
    // Triangles (three indices each); texture nullptr draws flat vertex colours.
    virtual void DrawTriangles(std::span<const DrawVertex> vertices, std::span<const int> indices,
                               const Sprite* texture) = 0;
    virtual void DrawText(const TextDraw& text) = 0;
};

}  // namespace eng
