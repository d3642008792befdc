#include "game/content/UIContent.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UILoader.h"

namespace UIContent {

eng::GameObject* BuildUIRoot() {
    eng::GameObject* cameraObject = eng::GameObject::Create(kUICamera);
    auto* camera = cameraObject->AddComponent<eng::Camera>();
    camera->depth = 10;  // over the world camera
    eng::ui::RectTransform* root = eng::ui::RectTransform::Create(kUIRoot);
    // Last, so that on an object built outside a scene load the camera already exists when it wakes.
    root->gameObject()->AddComponent<Ostrelle::UI::UILoader>();
    return root->gameObject();
}

UINotifacation* BuildNotificationLayer() { return nullptr; }

void RegisterWidgetTemplates() {}

}  // namespace UIContent
