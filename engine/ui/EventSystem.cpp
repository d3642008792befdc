#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Raycasting.h"
#include "engine/ui/UIService.h"

namespace eng::ui {

EventSystem* EventSystem::current() {
    UIService* service = Engine::Get().FindService<UIService>();
    return service ? service->currentEventSystem() : nullptr;
}

bool EventSystem::IsPointerOverGameObject() const {
    return Raycasting::Graphics(Pointer::current().position()).isValid();
}

RaycastResult EventSystem::RaycastAt(Vec2 screenPoint) const {
    RaycastResult hit = Raycasting::Graphics(screenPoint);
    if (!hit.isValid() && sendToColliders) hit = Raycasting::Colliders(screenPoint, eventMask);
    return hit;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selected_ == go) return;
    PointerEventData data = data_;
    if (GameObject* previous = selected_.Get()) {
        selected_.Reset();
        ExecuteEvents::Execute<IDeselectHandler>(previous, data);
    }
    selected_ = go;
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, data);
}

void EventSystem::Process() {
    const Pointer& pointer = Pointer::current();
    data_.position = pointer.position();
    data_.delta = pointer.delta();
    const bool pressed = pointer.wasPressedThisFrame();
    const bool down = pointer.isPressed();
    // The press under way ends when the device reports a release, when it is no longer down
    // (a release it never reported, focus lost mid-press), or when a new press came: a
    // release and the next press can arrive within one frame (quick taps), and the first
    // press must hear its pointer up before the second begins.
    const bool endsPress = pressActive_ && (pointer.wasReleasedThisFrame() || pressed || !down);
    // Only presses and releases need to know what is under the pointer.
    if (pressed || endsPress) data_.pointerCurrentRaycast = RaycastAt(data_.position);
    if (endsPress) Release();
    if (pressed) {
        Press();
        if (!down) Release();  // pressed and let go within the frame: a tap
    } else if (pressActive_) {
        Drag();
    }
    RouteTextEdits();
}

// Typed text goes to the selected text field while it is being edited, and nowhere else.
void EventSystem::RouteTextEdits() {
    Keyboard* keyboard = Keyboard::current();
    if (!keyboard) return;
    const std::vector<TextEdit> edits = keyboard->TakeTextEdits();
    GameObject* selected = selected_.Get();
    InputField* field = selected ? selected->GetComponent<InputField>() : nullptr;
    for (const TextEdit& edit : edits) {
        if (!field || !field->isFocused()) break;
        switch (edit.kind) {
            case TextEdit::Kind::Insert: field->AppendText(edit.text); break;
            case TextEdit::Kind::Erase: field->Backspace(); break;
            case TextEdit::Kind::Submit: field->DeactivateInputField(); break;
        }
        if (!selected_) break;  // a listener took the field away
    }
    keyboard->SetTextEntryWanted(field && selected_ && field->isFocused());
}

void EventSystem::Press() {
    data_.eligibleForClick = true;
    data_.delta = {};
    data_.dragging = false;
    data_.used = false;
    data_.pressPosition = data_.position;
    data_.pointerPressRaycast = data_.pointerCurrentRaycast;
    GameObject* hit = data_.pointerCurrentRaycast.gameObject.Get();

    // Pressing anywhere else than the selection deselects it; a selectable that takes the
    // press selects itself.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != selected_.Get()) SetSelectedGameObject(nullptr);

    GameObject* target = ExecuteEvents::GetEventHandler<IPointerDownHandler>(hit);
    data_.rawPointerPress = hit;
    data_.clickTime = Time::unscaledTime();
    data_.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    pressActive_ = true;
    if (target) {
        data_.pointerPress = target;
        ExecuteEvents::Execute<IPointerDownHandler>(target, data_);
    } else {
        data_.pointerPress = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    }
}

void EventSystem::Drag() {
    GameObject* drag = data_.pointerDrag.Get();
    if (!drag || data_.delta.sqrMagnitude() == 0) return;
    if (!data_.dragging) {
        if ((data_.position - data_.pressPosition).magnitude() < pixelDragThreshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, data_);
        data_.dragging = true;
    }
    if (GameObject* press = data_.pointerPress.Get(); press && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, data_);
        data_.eligibleForClick = false;
        data_.pointerPress.Reset();
        data_.rawPointerPress.Reset();
    }
    if (GameObject* still = data_.pointerDrag.Get()) ExecuteEvents::Execute<IDragHandler>(still, data_);
}

void EventSystem::Release() {
    GameObject* over = data_.pointerCurrentRaycast.gameObject.Get();
    if (GameObject* press = data_.pointerPress.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, data_);
        GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (data_.eligibleForClick && data_.pointerPress.Get() == clickTarget && clickTarget)
            ExecuteEvents::Execute<IPointerClickHandler>(clickTarget, data_);
    }
    if (GameObject* drag = data_.pointerDrag.Get(); drag && data_.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, data_);
    data_.eligibleForClick = false;
    data_.dragging = false;
    data_.pointerPress.Reset();
    data_.rawPointerPress.Reset();
    data_.pointerDrag.Reset();
    pressActive_ = false;
}

void EventSystem::OnEnable() { Engine::Get().Service<UIService>().AddEventSystem(this); }

void EventSystem::OnDisable() {
    if (UIService* service = Engine::Get().FindService<UIService>()) service->RemoveEventSystem(this);
    // A press in progress is forgotten: its handlers hear nothing more from this system.
    pressActive_ = false;
    data_ = {};
}

}  // namespace eng::ui
