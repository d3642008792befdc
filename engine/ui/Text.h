#pragma once
// A text drawn in the widget's rectangle through the renderer's text path (UTF-8; the CJK
// font covers the game's Chinese texts). fontSize is in canvas units, so text scales with
// the canvas like everything else on it.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/DrawContext.h"
#include "engine/ui/Graphic.h"

namespace eng::ui {

class Text : public Graphic {
public:
    Text() { color = Color{0.196f, 0.196f, 0.196f, 1}; }
    // Callbacks are code registrations: a copy starts without them.
    Text(const Text& other)
        : Graphic(other), fontSize(other.fontSize), alignment(other.alignment), wrap(other.wrap), text_(other.text_) {}

    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // break lines at the rectangle's width; explicit newlines always break

    const std::string& text() const { return text_; }
    void SetText(std::string value);

    // Called whenever the text's geometry has to be built again (its text changed). A callback
    // may itself set the text; it is not called again from inside its own call.
    int RegisterDirtyVerticesCallback(std::function<void()> fn);
    void UnregisterDirtyVerticesCallback(int id);

    void Draw(GraphicDrawFrame& frame) const override;

private:
    std::string text_;
    std::vector<std::pair<int, std::function<void()>>> dirtyCallbacks_;
    int nextCallbackId_ = 1;
    bool notifying_ = false;
};

}  // namespace eng::ui
