/*
 * Runs two independent timers, one for box advertisements and one for interstitials, and keeps the
 * layout child in step with the orientation setting.
 */
#include "game/platform/ads/TreasureBox.h"

#include "engine/async/RepeatingCall.h"
#include "game/platform/ads/AdUtils.h"
#include "game/platform/commands/AutoAdSettings.h"
#include "game/platform/widgets/OrientationLayout.h"

void TreasureBox::Awake() {
    // The first box stays the instance and survives scene loads; a later one still subscribes and
    // lays itself out.
    if (!s_Instance) {
        s_Instance = this;
        eng::DontDestroyOnLoad(gameObject());
    }
    token_ = AutoAdSettings::SubscribeRefresh(this, [this] { SetOrientation(); });
    SetOrientation();
}

void TreasureBox::Start() {
    if (boxPanel) boxPanel->SetActive(false);
    // Both switches are read here once, so changing them later neither starts nor stops a timer.
    // With adEnabled and 45 and 45, interstitials come at 45 s, 90 s and so on.
    if (boxEnabled)
        eng::RepeatingCall::Start(this, static_cast<float>(boxFirstTime), static_cast<float>(boxRepeatTime),
                                  [this] { RepeatBox(); });
    if (adEnabled)
        eng::RepeatingCall::Start(this, static_cast<float>(adFirstTime), static_cast<float>(adRepeatTime),
                                  [this] { RepeatAd(); });
}

void TreasureBox::OnDestroy() {
    AutoAdSettings::UnsubscribeRefresh(token_);
    if (s_Instance.Get() == this) s_Instance.Reset();
}

void TreasureBox::ShowBoxHanler() {
    if (boxPanel) boxPanel->SetActive(true);
}

void TreasureBox::RepeatBox() { AdUtils::ShowBox(); }
void TreasureBox::RepeatAd() { AdUtils::ShowBlackAd(); }

void TreasureBox::SetOrientation() {
    const AutoAdSettings* settings = AutoAdSettings::Instance();
    const int index = static_cast<int>(settings ? settings->orientation : AutoAdSettings::InitOrientation());
    OrientationLayout::Show(transform(), index, warned_);
}
