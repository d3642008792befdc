/*
 * Tracks whether a widget is pressed and may be used, and shows that as a tint on its target
 * graphic. Pointer events only change the pressed flag; CanvasUpdate later reads it together with
 * IsInteractable and picks the colour.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace eng::ui {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // Only the list of groups is cached, until the hierarchy version moves. Their flags are read
    // on each call, so switching a group off takes effect at once.
    if (!haveGroups_ || groupsFor_ != GameObject::hierarchyVersion()) {
        groups_.clear();
        for (const Transform* t = transform(); t; t = t->parent())
            for (const auto& c : t->gameObject()->components())
                if (auto* g = CachedCast<const CanvasGroup>(c.get())) groups_.push_back(g);
        groupsFor_ = GameObject::hierarchyVersion();
        haveGroups_ = true;
    }
    for (const CanvasGroup* g : groups_)
        if (g->enabled() && !g->interactable) return false;
    return true;
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    if (!IsInteractable()) return;
    pressed_ = true;
    if (EventSystem* system = EventSystem::current()) system->SetSelectedGameObject(gameObject());
}

// Not guarded by IsInteractable, so a widget disabled in mid-press still gets released.
void Selectable::OnPointerUp(PointerEventData& /*data*/) { pressed_ = false; }

void Selectable::CanvasUpdate() {
    Graphic* g = targetGraphic.Get();
    if (!g || transition != Transition::ColorTint) return;
    // Disabled wins over pressed.
    if (!IsInteractable()) g->SetTint(colors.disabledColor);
    else if (pressed_) g->SetTint(colors.pressedColor);
    else g->SetTint(colors.normalColor);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() { pressed_ = false; }

}  // namespace eng::ui
