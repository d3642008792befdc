#pragma once
// An area that reports finger movement: while dragged it writes the pointer's movement since
// the last event, times sensitivity, to its control path as a 2D value. Invisible unless the
// scene says otherwise. Lifting the finger writes nothing: the last movement stays in the
// control until the multi-touch guard releases the pad and writes (0, 0).
#include <optional>
#include <string>

#include "engine/input/OnScreenControl.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "game/core/IPointerRelease.h"

namespace OnScreenInput {

class OnScreenTouchPad : public eng::OnScreenControl,
                         public eng::ui::IPointerDownHandler,
                         public eng::ui::IDragHandler,
                         public IPointerRelease {
public:
    OnScreenTouchPad() = default;
    OnScreenTouchPad(const OnScreenTouchPad& other)
        : eng::OnScreenControl(other),
          m_ControlPath(other.m_ControlPath),
          sensitivity(other.sensitivity),
          invisible(other.invisible) {}

    // Scene data.
    std::string m_ControlPath;
    float sensitivity = 1;
    bool invisible = true;

    std::optional<eng::ui::PointerEventData> curPointerEventData;

    std::string controlPathInternal() const override { return m_ControlPath; }

    void Awake() override;
    void OnPointerDown(eng::ui::PointerEventData& eventData) override;
    void OnDrag(eng::ui::PointerEventData& eventData) override;
    void OnRelease() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace OnScreenInput
