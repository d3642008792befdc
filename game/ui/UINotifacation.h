#pragma once
// The toast: every ShowNotificationEvent becomes a line that rises, rests, dips and flies off
// in 2.5 s. One line at a time: a new notice replaces the line on screen at once.
#include <string>

#include "engine/arch/Architecture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

class UINotifacation : public eng::Component {
public:
    eng::Ref<eng::ui::RectTransform> m_SpawnRectTransform;  // parent of the line
    eng::Ref<eng::GameObject> m_DialogPrefabGameObject;     // one line: a DialogNode on a RectTransform

    eng::ui::RectTransform* SpawnRectTransform() const { return m_SpawnRectTransform.Get(); }
    eng::GameObject* DialogPrefabGameObject() const { return m_DialogPrefabGameObject.Get(); }

    eng::arch::IArchitecture* GetArchitecture() const;

    void ShowNotification(const std::string& content);

    void Start() override;
    bool WantsUpdates() const override { return false; }
};
