#pragma once
// A screen joystick. The knob is the widget itself and moves inside its parent's rectangle:
// a drag moves it from its resting place by the finger's travel since the press, at most
// movementRange away, and writes that offset divided by the range (a 2D value of length at
// most 1) to its control path. The range limit comes first, then the axis the direction
// leaves out is dropped. Lifting the finger puts the knob back and writes (0, 0).
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/OnScreenControl.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "game/world/EJoyStickDir.h"
#include "game/core/IPointerRelease.h"

namespace eng::ui {
class RectTransform;
}

namespace OnScreenInput {

class OnScreenJoyStick : public eng::OnScreenControl,
                         public eng::ui::IPointerDownHandler,
                         public eng::ui::IPointerUpHandler,
                         public eng::ui::IDragHandler,
                         public IPointerRelease {
public:
    OnScreenJoyStick() = default;
    OnScreenJoyStick(const OnScreenJoyStick& other)
        : eng::OnScreenControl(other),
          m_ControlPath(other.m_ControlPath),
          mJoyStickDir(other.mJoyStickDir),
          m_MovementRange(other.m_MovementRange) {}

    // Scene data.
    std::string m_ControlPath;
    EJoyStickDir mJoyStickDir = EJoyStickDir::VerticalAndHorizontal;
    float m_MovementRange = 50;  // knob travel radius, in the parent's local units

    eng::Vec3 m_StartPos;        // the knob's anchored position at its first frame
    eng::Vec2 m_PointerDownPos;  // the press point in the parent's local space
    std::optional<eng::ui::PointerEventData> curPointerEventData;

    float movementRange() const { return m_MovementRange; }
    void set_movementRange(float range) { m_MovementRange = range; }

    std::string controlPathInternal() const override { return m_ControlPath; }

    void Start() override;
    void OnPointerDown(eng::ui::PointerEventData& eventData) override;
    void OnDrag(eng::ui::PointerEventData& eventData) override;
    void OnPointerUp(eng::ui::PointerEventData& eventData) override;
    void OnRelease() override;
    bool WantsUpdates() const override { return false; }

private:
    eng::ui::RectTransform* Knob() const;
    eng::ui::RectTransform* Area() const;  // the parent rectangle the knob moves in
    void ReturnKnob();
};

}  // namespace OnScreenInput
