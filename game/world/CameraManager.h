#pragma once
// The game's hold on the camera rig: what the virtual camera follows, how the main camera's
// brain blends to it, and the zoom (the virtual camera's orthographic size), which widens
// while the hook is out. Kept across scene loads; a copy in a reloaded hub removes itself.
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/async/Routines.h"
#include "engine/async/Task.h"
#include "engine/camera/CameraBlend.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/SceneSingleton.h"

namespace eng {
class CameraBrain;
class CameraConfiner2D;
class VirtualCamera;
}  // namespace eng

class CameraManager : public eng::Component {
public:
    // Sits in every hub. The kept main camera shows the hub only while one is loaded: when the
    // hub goes (its objects are destroyed before the next scene is built), the camera steps
    // aside, so that the next scene's own camera tagged "MainCamera" is the one found, drawn
    // through and zoomed. A hub loaded again brings it back (see ShowHubView).
    class HubView : public eng::Component {
    public:
        bool WantsUpdates() const override { return false; }
        void Awake() override;
        void Start() override;
        void OnDestroy() override;
    };

    static inline SceneSingleton<CameraManager> Instance;

    eng::Ref<eng::Transform> defaultTarget;  // the boat, from the first frame on
    float defaultCameraZoom = 8.5f;
    float defaultCameraZoomSpeed = 0;  // not used
    // Shape of every zoom over normalised time; each step moves this share of what is left.
    eng::AnimationCurve curve = eng::AnimationCurve::Linear(0, 0, 1, 1);
    eng::BlendStyle defaultBlendStyle = eng::BlendStyle::Cut;
    float defaultBlendTime = 0;
    static inline const std::string MAIN_CAMERA_TAG = "MainCamera";
    eng::Ref<eng::CameraBrain> cameraBrain;
    eng::Ref<eng::VirtualCamera> virtualCamera;
    eng::Ref<eng::CameraConfiner2D> cameraConfiner;
    eng::RoutineHandle zoomCameraRoutine;

    eng::CameraConfiner2D* CameraConfiner() const;

    void ChangeCameraTarget(eng::Transform* target, eng::BlendStyle blendStyle, float time);
    void resetCameraTarget(float time);
    void resetCameraTarget();
    // zoomSpeed is the zoom's duration in seconds. A new zoom replaces the running one.
    void ChangeCameraZoom(float zoomValue, float zoomSpeed);
    void resetCameraZoom(float zoomSpeed);
    // At once, leaving a running zoom alone.
    void resetCameraZoom();
    // The zoom routine, made but not started.
    eng::Task zoomCamera(float zoomValue, float zoomSpeed);
    void ResetCameraBound();
    // Shows or hides the main camera with its brain; the rig itself, its listeners and a
    // running zoom carry on.
    void ShowHubView(bool shown);

    void Awake() override;
    void Start() override;

private:
    void OnHookEntered();
    void OnHookExited();
};
