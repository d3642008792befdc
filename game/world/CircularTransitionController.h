#pragma once
// The circular screen wipe: a full-screen image whose material covers the screen outside a
// circle. "_Progress" 1 leaves the screen clear, 0 covers it; the wipe routine moves it
// towards a target at a speed per second of game time, one step per frame.
#include <functional>

#include "engine/async/Routines.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Material;
namespace ui {
class Image;
}
}  // namespace eng

class CircularTransitionController : public eng::Component {
public:
    static constexpr const char* kProgress = "_Progress";
    static constexpr const char* kCenterPoint = "_CenterPoint";
    static constexpr const char* kAspectRatio = "_AspectRatio";

    float currentTransitionSpeed = 1;  // not used
    eng::RoutineHandle transitionRoutine;

    bool WantsUpdates() const override { return false; }
    void Start() override;

    // The image's own material, from the first frame on; nullptr before it or without an image.
    eng::Material* transitionMaterial() const;

    // Closes the wipe (towards 0).
    eng::RoutineHandle FadeIn(std::function<void()> onFinish, float speed);
    // Opens it (towards 1).
    eng::RoutineHandle FadeOut(std::function<void()> onFinish, float speed);
    // Stops the routine started here before, if any, and starts PerformTransition as this
    // component's routine.
    eng::RoutineHandle StartTransition(std::function<void()> onFinish, float targetValue, float speed);
    // The wipe routine, made but not started. It sees its target reached one frame after
    // writing it, then calls onFinish and empties transitionRoutine.
    eng::Task PerformTransition(std::function<void()> onFinish, float targetValue, float speed);

    // Stops a routine started through StartTransition and sets "_Progress" at once.
    void SetTransitionProgress(float progress);
    void SetCenterPoint(eng::Vec2 point);
    void SetAspectRatio(float ratio);

private:
    eng::Ref<eng::ui::Image> image_;
};
