#pragma once
// The fish on the scaling board. It counts its scales as they end (removed or broken), opens
// the head cut once more than 70 % of them have ended, and plays the cut and the throw.
//
// The cut and the throw exclude each other: a throw is refused once the cut has begun, and a
// throw switches the tap target off, so the end of one fish's animation can never finish the
// fish that comes after it.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"

class ScaleHealth;

class ScaleContoller : public eng::Component, public eng::ui::IPointerDownHandler {
public:
    // Template data.
    eng::Ref<eng::Transform> m_scalesTransform;  // its direct children are the fish's scales
    eng::Ref<eng::GameObject> m_bodyObject;      // flies off second at the cut
    eng::Ref<eng::GameObject> m_headObject;      // flies off first at the cut
    eng::Ref<eng::GameObject> m_cutMarkerObject;  // shown while the head may be cut

    bool isCutHead = false;  // never cleared
    bool isThrowing = false;
    std::vector<eng::Ref<ScaleHealth>> scaleHealths;  // taken at the first frame
    bool scalesTaken = false;
    int totalScale = 0;
    int curScale = 0;

    eng::Transform* scalesTransform() const { return m_scalesTransform.Get(); }
    eng::GameObject* bodyObject() const { return m_bodyObject.Get(); }
    eng::GameObject* headObject() const { return m_headObject.Get(); }
    eng::GameObject* cutMarkerObject() const { return m_cutMarkerObject.Get(); }

    int GetScaleCount() const { return static_cast<int>(scaleHealths.size()); }
    float GetSuccessProgress() const;
    float GetFailProgress() const;
    bool CheckIsDone() const { return curScale >= totalScale; }

    // The tap on the fish: the pointer pressed on the root's box collider, which is on only
    // while the head may be cut.
    void OnPointerDown(eng::ui::PointerEventData& data) override;
    void CutHead();
    // Sends the fish up and out of view, then calls onFinish. False (and nothing moves) when
    // the head cut has begun or a throw is already under way.
    bool Throw(std::function<void()> onFinish);

    void Awake() override;
    void Start() override;

private:
    void OnScale();
    float Share(bool (ScaleHealth::*ended)() const) const;
    void SetTapTargetEnabled(bool value);
    void HideCutMarker();
};
