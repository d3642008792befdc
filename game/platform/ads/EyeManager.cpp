/*
 * Shows the eye panel and an interstitial on a repeating timer while the switch is on.
 * AutoAdSettings reads and sets that switch through the two methods defined here; without a
 * manager it reads as off and setting it does nothing.
 */
#include "game/platform/ads/EyeManager.h"

#include "engine/core/Log.h"
#include "engine/async/RepeatingCall.h"
#include "game/platform/ads/AdUtils.h"
#include "game/platform/commands/AutoAdSettings.h"
#include "game/platform/widgets/OrientationLayout.h"

// AutoAdSettings' view of the switch: the manager's own state.
bool AutoAdSettings::EyePanelActive() const {
    APK::EyeManager* eye = APK::EyeManager::Instance();
    return eye && eye->Enabled();
}

void AutoAdSettings::SetEyePanelActive(bool value) {
    if (APK::EyeManager* eye = APK::EyeManager::Instance()) eye->SetEnabled(value);
}

namespace APK {

void EyeManager::Awake() {
    s_Instance = this;
    eng::DontDestroyOnLoad(gameObject());
    enabled_ = false;
    // The timer runs whether or not the switch is on; RepeatEye checks it at each tick. With 180
    // and 120, switching on at 200 s first shows the panel at 300 s.
    eng::RepeatingCall::Start(this, firstTime, repeatTime, [this] { RepeatEye(); });
    token_ = AutoAdSettings::SubscribeRefresh(this, [this] { SetOrientation(); });
    SetOrientation();
}

void EyeManager::OnDestroy() {
    AutoAdSettings::UnsubscribeRefresh(token_);
    // Another manager may have taken over s_Instance in its Awake, and must not be cleared by this
    // one.
    if (s_Instance.Get() == this) s_Instance.Reset();
}

void EyeManager::RepeatEye() {
    eng::Log::Info("RepeatEye");
    if (enabled_) ShowEye();
}

void EyeManager::ShowEye() {
    eng::Log::Info("ShowEye");
    if (eyePanel) eyePanel->SetActive(true);
    AdUtils::ShowBlackAd();
}

void EyeManager::HideEye() {
    eng::Log::Info("HideEye");
    if (eyePanel) eyePanel->SetActive(false);
}

void EyeManager::SetOrientation() {
    const AutoAdSettings* settings = AutoAdSettings::Instance();
    const int index = static_cast<int>(settings ? settings->orientation : AutoAdSettings::InitOrientation());
    OrientationLayout::Show(transform(), index, warned_);
}

}  // namespace APK
