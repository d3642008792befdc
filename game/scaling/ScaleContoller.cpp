/*
 * Counts scale events against the scales found at the first frame, and plays the cut or the throw.
 * Start gathers the scales and listens for OnSingleScale; OnScale then works out the progress, may
 * switch the tap target on and sends OnSingleScaleDone when the count is full. A tap leads to
 * CutHead, which sends OnFishHeadCut after both halves have flown.
 */
#include "game/scaling/ScaleContoller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/scaling/ScaleHealth.h"

namespace {
// How far the halves fly, in units of a camera of size 5: well out of view at any zoom.
constexpr float kFlyDistance = 28;
constexpr float kFlySeconds = 1;

// The fly-out distance grows with the zoom, so the halves leave the view at any camera size.
float ZoomFactor() {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) {
        eng::Log::Warning("No main camera; the fish flies off as if the camera had size 5");
        return 1;
    }
    eng::Log::Info("{}", camera->orthographicSize);
    // Size 5 gives 1; size 10 gives 2, which doubles the flight to 56 units.
    return camera->orthographicSize / 5;
}
}  // namespace

void ScaleContoller::Awake() { SetTapTargetEnabled(false); }

void ScaleContoller::Start() {
    scaleHealths.clear();
    for (ScaleHealth* scale : GetComponentsInChildren<ScaleHealth>()) {
        // Disabled scales are left out of the total that the shares and the done check are
        // measured against.
        if (scale->enabled()) scaleHealths.emplace_back(scale);
    }
    scalesTaken = true;
    totalScale = static_cast<int>(scaleHealths.size());

    // The handler tests this Ref, so an event that reaches it after the fish is gone does nothing.
    const eng::Ref<ScaleContoller> self(this);
    GameArchitecture::Interface()
        ->RegisterEvent<OnSingleScale>([self](const OnSingleScale&) {
            if (self) self->OnScale();
        })
        .UnRegisterWhenGameObjectDestroyed(gameObject());
}

// The caller passes the test that says which ending to count. The divisor is the total taken at
// start, so a scale destroyed since then no longer counts as ended but still weighs in the total:
// 6 ended out of 20 give 0.3.
float ScaleContoller::Share(bool (ScaleHealth::*ended)() const) const {
    if (!scalesTaken) {
        eng::Log::Error("鱼鳞为空");
        return 0;
    }
    // A fish without scales has nothing to share out; it can only be thrown away.
    if (totalScale <= 0) return 0;
    int count = 0;
    for (const auto& scale : scaleHealths)
        if (scale && ((*scale).*ended)()) ++count;
    return static_cast<float>(count) / static_cast<float>(totalScale);
}

float ScaleContoller::GetSuccessProgress() const { return Share(&ScaleHealth::IsSucess); }

float ScaleContoller::GetFailProgress() const { return Share(&ScaleHealth::IsBroken); }

// A scale sets its flag before it sends the event, so the shares read here already include it.
void ScaleContoller::OnScale() {
    ++curScale;
    const float success = GetSuccessProgress();
    const float fail = GetFailProgress();
    const bool done = CheckIsDone();
    eng::Log::Info("好的进度：{}", success);
    eng::Log::Info("坏的进度：{}", fail);
    eng::Log::Info("完成：{}", done);

    const float progress = success + fail;
    // Broken scales bring the cut nearer as much as removed ones do. Of 10 scales, 5 removed and 3
    // broken give 0.8 and open it.
    if (progress > 0.7f && !isCutHead && !isThrowing) {
        if (m_cutMarkerObject) m_cutMarkerObject->SetActive(true);
        SetTapTargetEnabled(true);
    }
    if (done) GameArchitecture::Interface()->SendEvent<OnSingleScaleDone>();
}

void ScaleContoller::OnPointerDown(eng::ui::PointerEventData& /*data*/) {
    eng::Log::Info("鼠标按下");
    if (isCutHead || isThrowing) return;
    // Set before the animation starts, so a second tap during the flight is ignored and Throw
    // refuses from here on.
    isCutHead = true;
    CutHead();
}

void ScaleContoller::CutHead() {
    const float k = ZoomFactor();
    HideCutMarker();
    // Decides how steeply the head leaves: at zoom 1, r = 0.5 sends it to (28, 14).
    const float r = eng::Random::Range(-1.0f, 1.0f);
    if (auto audio = AudioManager::Instance()) audio->PlayEffect("cut", true, false);

    const float d = kFlyDistance * k;
    // The steps run one after the other. A missing part is replaced by a pause of the same length,
    // so OnFishHeadCut still comes after two seconds.
    eng::Sequence cut = eng::Tweens::NewSequence(this);
    if (m_headObject)
        cut.Append(eng::Tweens::Move(m_headObject->transform(), {d, d * r, 0}, kFlySeconds).SetEase(eng::Ease::InSine));
    else
        cut.AppendInterval(kFlySeconds);
    if (m_bodyObject)
        cut.Append(eng::Tweens::Move(m_bodyObject->transform(), {d, -d, 0}, kFlySeconds).SetEase(eng::Ease::InSine));
    else
        cut.AppendInterval(kFlySeconds);
    cut.OnComplete([] { GameArchitecture::Interface()->SendEvent<OnFishHeadCut>(); });
}

bool ScaleContoller::Throw(std::function<void()> onFinish) {
    if (isCutHead) {
        eng::Log::Info("The head cut has begun; the fish is not thrown away");
        return false;
    }
    // A refused throw never calls onFinish; the caller learns of it only from the result.
    if (isThrowing) return false;
    isThrowing = true;

    const float k = ZoomFactor();
    HideCutMarker();
    SetTapTargetEnabled(false);
    eng::Tweens::Move(transform(), {0, kFlyDistance * k, 0}, kFlySeconds)
        .SetEase(eng::Ease::InSine)
        .OnComplete([onFinish = std::move(onFinish)] {
            if (onFinish) onFinish();
        });
    return true;
}

void ScaleContoller::SetTapTargetEnabled(bool value) {
    if (auto* box = GetComponent<eng::BoxCollider2D>()) box->SetEnabled(value);
}

void ScaleContoller::HideCutMarker() {
    if (m_cutMarkerObject) m_cutMarkerObject->SetActive(false);
}
