#pragma once
// Base of widgets that act as an input control: a screen button bound to "<Keyboard>/space"
// presses Space for every reader, exactly as the key would. The value a widget wrote is
// taken back when the widget is disabled or destroyed, so no control stays held by a widget
// that is gone.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class OnScreenControl : public Component {
public:
    OnScreenControl() = default;
    // A copy is a widget of its own: it writes nothing until it is enabled itself.
    OnScreenControl(const OnScreenControl& other) : Component(other) {}

    // The control path the widget writes; the widget keeps it in its own scene data.
    virtual std::string controlPathInternal() const = 0;
    std::string controlPath() const { return controlPathInternal(); }

protected:
    void SendValueToControl(float value);
    void SendValueToControl(Vec2 value);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Detach();
    bool Retarget();  // false when the widget has no usable path

    std::string attachedPath_;
    bool attached_ = false;
    bool holding_ = false;  // a value was written and not taken back yet
};

}  // namespace eng
