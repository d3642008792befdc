#pragma once
// The base of widgets the player works (buttons, toggles, sliders, input fields). A
// selectable is interactable when its own flag says so and no canvas group above it says
// otherwise. Its look follows its state through targetGraphic: normal, pressed while the
// pointer is down on it, disabled while not interactable.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace eng::ui {

class CanvasGroup;

enum class Transition { None, ColorTint };

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ICanvasElement {
public:
    Selectable() = default;
    // A copy is not pressed.
    Selectable(const Selectable& other)
        : Component(other),
          interactable(other.interactable),
          transition(other.transition),
          colors(other.colors),
          targetGraphic(other.targetGraphic) {}
    bool WantsUpdates() const override { return false; }

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // when unset, the graphic on the same object is taken at Awake

    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnSelect(PointerEventData& /*data*/) override {}
    void OnDeselect(PointerEventData& /*data*/) override {}
    void CanvasUpdate() override;

    void Awake() override;
    void OnDisable() override;

private:
    bool pressed_ = false;
    // The canvas groups on this object and above it, as the hierarchy was at groupsFor_ (a
    // copy starts without them).
    mutable std::vector<const CanvasGroup*> groups_;
    mutable uint64_t groupsFor_ = 0;
    mutable bool haveGroups_ = false;
};

}  // namespace eng::ui
