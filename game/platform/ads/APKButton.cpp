/*
 * Drives a service button whose kind is a single bit. Waking wires the click, writes the label and
 * subscribes to settings refreshes; each refresh tests the kind against the platform's mask to
 * show or hide the object. A click goes to the matching request of the kit root's advertisement
 * component.
 */
#include "game/platform/ads/APKButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/platform/ads/AdComponent.h"
#include "game/platform/commands/AutoAdSettings.h"
#include "game/platform/GameEntry.h"

namespace APK {

using Quillmere::GamePlatform;

std::string APKButton::Label(BtnType type) {
    switch (type) {
        case BtnType::注销账号: return "注销账号";
        case BtnType::更多精彩: return "更多精彩";
        case BtnType::联系客服: return "联系客服";
        case BtnType::隐私政策: return "隐私政策";
    }
    return std::to_string(static_cast<int>(type));
}

// Each mask is a sum of BtnType bits. Hw gives 9 = 1 + 8, account closing and privacy; Oppo gives
// 14 = 2 + 4 + 8, everything but account closing.
int APKButton::Mask(GamePlatform platform) {
    switch (platform) {
        case GamePlatform::Hw: return 9;
        case GamePlatform::Oppo: return 14;
        case GamePlatform::Vivo: return 12;
        case GamePlatform::Xm: return 8;
        case GamePlatform::Harmony: return 8;
        default: return 0;
    }
}

// The label is written only here, so a type changed later affects clicks and visibility but not
// the text.
void APKButton::Awake() {
    if (auto* button = GetComponent<eng::ui::Button>()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnClick(); });
    }
    if (auto* label = GetComponentInChildren<eng::ui::Text>(true)) label->SetText(Label(type));
    token_ = AutoAdSettings::SubscribeRefresh(this, [this] { Refresh(); });
    Refresh();
}

// The subscribed callback holds a bare this, so it must go before the button does. It is not
// dropped on hiding, which lets a later refresh show the button again.
void APKButton::OnDestroy() { AutoAdSettings::UnsubscribeRefresh(token_); }

void APKButton::OnClick() {
    Quillmere::AdComponent* ad = Quillmere::GameEntry::Ad();
    if (!ad) {
        eng::Log::Error("No advertisement component: {} does nothing", Label(type));
        return;
    }
    switch (type) {
        case BtnType::注销账号: ad->CleanPackageData({}); break;
        case BtnType::更多精彩: ad->MoreWonderful({}); break;
        case BtnType::联系客服: ad->ContactCustomerService({}); break;
        case BtnType::隐私政策: ad->PrivacyPolicy({}); break;
    }
}

void APKButton::Refresh() {
    const AutoAdSettings* settings = AutoAdSettings::Instance();
    if (!settings) {  // no command channel, no platform to offer the service on
        gameObject()->SetActive(false);
        return;
    }
    const GamePlatform platform = settings->platform;
    const int mask = Mask(platform);
    if (mask == 0) eng::Log::Info("不支持自动设置的平台 :{0}", Quillmere::ToString(platform));
    // Kind 2 on Oppo gives 2 & 14 = 2 and is shown; on Vivo 2 & 12 = 0 hides it. A mask of 0 hides
    // every kind.
    gameObject()->SetActive((static_cast<int>(type) & mask) != 0);
}

}  // namespace APK
