#pragma once
// An on/off screen switch: each press flips isOn and writes 1 (on, image dimmed to half its
// alpha) or 0 (off, normal image) to its control path. Nothing is written before the first
// press, whatever isOn starts as. It stays on after the finger lifts, so it does not use the
// multi-touch guard.
#include <string>

#include "engine/input/OnScreenControl.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

namespace OnScreenInput {

class OnScreenToggle : public eng::OnScreenControl, public eng::ui::IPointerDownHandler {
public:
    OnScreenToggle() = default;
    OnScreenToggle(const OnScreenToggle& other)
        : eng::OnScreenControl(other), isOn(other.isOn), m_ControlPath(other.m_ControlPath) {}

    // Scene data.
    bool isOn = false;
    std::string m_ControlPath;

    eng::Ref<eng::ui::Image> _image;
    eng::Color _imgColor = eng::Color::white();

    std::string controlPathInternal() const override { return m_ControlPath; }

    void Awake() override;
    void OnPointerDown(eng::ui::PointerEventData& eventData) override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace OnScreenInput
