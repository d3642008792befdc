/*
 * Shows a short text over the game and takes it away after a delay. Instance builds the object on
 * the first call, Awake looks up the parts to fill, and Notify fills them, switches the visible
 * child on and starts HideAfter, which switches it off. Each Notify starts its own wait, and none
 * of them cancels another.
 */
#include "game/platform/widgets/Notification.h"

#include "engine/async/Awaitables.h"
#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"

namespace AdEvent {

Notification* Notification::Instance() {
    if (instance) return instance.Get();
    std::lock_guard<std::recursive_mutex> hold(SyncRoot);
    // Another caller may have built the toast while this one waited for the lock; without this
    // second look there would be two.
    if (instance) return instance.Get();
    eng::GameObject* original = eng::Resources::LoadTemplate("Notification");
    if (!original) return nullptr;
    eng::GameObject* toast = eng::Instantiate(original);
    eng::DontDestroyOnLoad(toast);
    Notification* component = toast->GetComponent<Notification>();
    if (!component) component = toast->AddComponent<Notification>();
    instance = component;
    return component;
}

void Notification::Awake() {
    transform()->SetAsLastSibling();
    eng::Transform* first = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    obj = first ? first->gameObject() : nullptr;
    // The visible part is mostly parked hidden, so hidden widgets count.
    image = GetComponentInChildren<eng::ui::Image>(true);
    text = GetComponentInChildren<eng::ui::Text>(true);
    // The template's own colour is remembered, so the Notify without a colour brings it back after
    // a coloured toast.
    if (image) primaryColor = image->color;
}

void Notification::Notify(const std::string& content, float seconds) { Notify(content, primaryColor, seconds); }

void Notification::Notify(const std::string& content, eng::Color colour, float seconds) {
    if (!obj) {
        eng::Log::Warning("The toast \"{}\" has nothing to show \"{}\" on", gameObject()->name(), content);
        return;
    }
    if (text) text->SetText(content);
    if (image) image->color = colour;
    obj->SetActive(true);
    eng::Routines::Start(this, HideAfter(seconds));
}

eng::Task Notification::HideAfter(float seconds) {
    co_await eng::WaitForSeconds(seconds);
    // The object can be destroyed during the wait, so it is tested again here.
    if (obj) obj->SetActive(false);
}

}  // namespace AdEvent
