/*
 * A passive holder: scene data fills the three references and other code reads them through the
 * accessors; nothing here shows, hides or updates an indicator.
 */
#pragma once
// Holds the three station indicator objects of a scene (fishing, scaling, feeding).
#include "engine/arch/Architecture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class InteractionController : public eng::Component {
public:
    // Scene data.
    eng::Ref<eng::GameObject> m_FishButtonIndicatorGameObject;
    eng::Ref<eng::GameObject> m_ScalButtonIndicatorGameObject;
    eng::Ref<eng::GameObject> m_FeedButtonIndicatorGameObject;

    // The accessors hand out a plain pointer, which is null when the reference is empty, so
    // callers check it before use.
    eng::GameObject* FishButtonIndicatorGameObject() const { return m_FishButtonIndicatorGameObject.Get(); }
    eng::GameObject* ScalButtonIndicatorGameObject() const { return m_ScalButtonIndicatorGameObject.Get(); }
    eng::GameObject* FeedButtonIndicatorGameObject() const { return m_FeedButtonIndicatorGameObject.Get(); }

    eng::arch::IArchitecture* GetArchitecture() const;

    bool WantsUpdates() const override { return false; }
};
