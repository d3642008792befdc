#pragma once
// A press-and-hold screen button: writes 1 to its control path while a finger is on it and 0
// when it lifts, so the action bound to that path behaves as if its key were held. The image
// dims to half its alpha while pressed. Each press registers with the multi-touch guard.
#include <optional>
#include <string>

#include "engine/input/OnScreenControl.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "game/core/IPointerRelease.h"

namespace OnScreenInput {

class OnScreenCustomButton : public eng::OnScreenControl,
                             public eng::ui::IPointerDownHandler,
                             public eng::ui::IPointerUpHandler,
                             public IPointerRelease {
public:
    OnScreenCustomButton() = default;
    OnScreenCustomButton(const OnScreenCustomButton& other)
        : eng::OnScreenControl(other), m_ControlPath(other.m_ControlPath) {}

    // Scene data.
    std::string m_ControlPath;

    eng::Ref<eng::ui::Image> _image;
    eng::Color _imgColor = eng::Color::white();
    std::optional<eng::ui::PointerEventData> curPointerEventData;  // the press under way, if any was made

    std::string controlPathInternal() const override { return m_ControlPath; }

    void Awake() override;
    void OnEnable() override;
    void OnPointerDown(eng::ui::PointerEventData& eventData) override;
    void OnPointerUp(eng::ui::PointerEventData& eventData) override;
    void OnRelease() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace OnScreenInput
