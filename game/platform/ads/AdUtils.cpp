#include "game/platform/ads/AdUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/HostMessages.h"
#include "engine/core/TextFormat.h"
#include "game/platform/ads/AdComponent.h"
#include "game/platform/ads/AdEventManager.h"
#include "game/platform/GameEntry.h"
#include "game/platform/widgets/Notification.h"

namespace {
Quillmere::AdComponent* Ad() {
    Quillmere::AdComponent* ad = Quillmere::GameEntry::Ad();
    if (!ad) eng::Log::Error("No advertisement component: the request is dropped");
    return ad;
}
}  // namespace

void AdUtils::ShowBlackAd() { ShowInterstitialAd2(); }
void AdUtils::ShowWhiteAd() { ShowInterstitialAd(); }

void AdUtils::ShowBox() {
    if (auto* ad = Ad()) ad->BaoXiang({});
}
void AdUtils::BaoXiang() { ShowBox(); }

void AdUtils::ShowInterstitialAd() {
    if (auto* ad = Ad()) ad->ShowInterstitialAd({});
}

void AdUtils::ShowInterstitialAd2() {
    if (auto* ad = Ad()) ad->ShowInterstitialAd2({});
}

void AdUtils::ShowOpenReward(const Quillmere::ArgList& args) {
    if (auto* ad = Ad()) ad->ShowOpenReward(args);
}

void AdUtils::EmptyReward(const Quillmere::ArgList& args) {
    if (auto* ad = Ad()) ad->ShowRewardedVideoAd(args.empty() ? Quillmere::ArgList{""} : args);
}

void AdUtils::ShowReward(std::function<void()> onSuccess) { AdEvent::AdEventManager::PostReward(std::move(onSuccess)); }

void AdUtils::ShowReward(const std::string& objectName, const std::string& methodName, const std::string& param) {
    AdEvent::AdEventManager::PostReward(
        [objectName, methodName, param] { eng::HostMessages::SendNow(objectName, methodName, param); });
}

std::string AdUtils::ToHexString(eng::Color c) {
    std::string out;
    for (float channel : {c.r, c.g, c.b, c.a}) {
        const float scaled = channel * 255.0f;
        const int v = std::isnan(scaled) ? 0 : static_cast<int>(std::clamp(scaled, 0.0f, 255.0f));
        out += Hex[v >> 4];
        out += Hex[v & 15];
    }
    return out;
}

std::string AdUtils::SetColor(const std::string& text, eng::Color colour) {
    return "<color=#" + ToHexString(colour) + ">" + text + "</color>";
}

std::string AdUtils::SetSize(const std::string& text, int size) {
    return eng::TextFormat::Positional("<size={0}>{1}</size>", {std::to_string(size), text}).value_or(text);
}

void AdUtils::Notify(const std::string& text, float seconds) {
    if (auto* toast = AdEvent::Notification::Instance()) toast->Notify(text, seconds);
}

void AdUtils::Notify(const std::string& text, eng::Color colour, float seconds) {
    if (auto* toast = AdEvent::Notification::Instance()) toast->Notify(text, colour, seconds);
}
