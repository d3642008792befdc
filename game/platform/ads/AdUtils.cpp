/*
 * Gathers the game's advertising helpers. Plain requests look up the kit root's advertisement
 * component on each call, while rewards with an action go through AdEventManager, which remembers
 * the action until the host answers. Text helpers delegate to TextMarkup, and notices to the
 * Notification widget.
 */
#include "game/platform/ads/AdUtils.h"

#include "engine/platform/HostMessages.h"
#include "game/platform/ads/AdComponent.h"
#include "game/platform/ads/AdEventManager.h"
#include "game/platform/ads/TextMarkup.h"
#include "game/platform/GameEntry.h"
#include "game/platform/widgets/Notification.h"

namespace {
// Logs an error and returns null when there is no component, so callers only need to skip their
// request.
Quillmere::AdComponent* Ad() {
    Quillmere::AdComponent* ad = Quillmere::GameEntry::Ad();
    if (!ad) eng::Log::Error("No advertisement component: the request is dropped");
    return ad;
}
}  // namespace

// Black maps to the second interstitial request and white to the first.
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
    // An empty list is replaced by a list of one string, so the request always carries an
    // argument. Nothing is registered in the event table, so no success action is attached.
    if (auto* ad = Ad()) ad->ShowRewardedVideoAd(args.empty() ? Quillmere::ArgList{""} : args);
}

void AdUtils::ShowReward(std::function<void()> onSuccess) { AdEvent::AdEventManager::PostReward(std::move(onSuccess)); }

void AdUtils::ShowReward(const std::string& objectName, const std::string& methodName, const std::string& param) {
    AdEvent::AdEventManager::PostReward(
        [objectName, methodName, param] { eng::HostMessages::SendNow(objectName, methodName, param); });
}

std::string AdUtils::ToHexString(eng::Color c) { return TextMarkup::HexOf(c); }

std::string AdUtils::SetColor(const std::string& text, eng::Color colour) { return TextMarkup::Coloured(text, colour); }

std::string AdUtils::SetSize(const std::string& text, int size) { return TextMarkup::Sized(text, size); }

void AdUtils::Notify(const std::string& text, float seconds) {
    // With no Notification instance the notice is skipped without a log entry.
    if (auto* toast = AdEvent::Notification::Instance()) toast->Notify(text, seconds);
}

void AdUtils::Notify(const std::string& text, eng::Color colour, float seconds) {
    if (auto* toast = AdEvent::Notification::Instance()) toast->Notify(text, colour, seconds);
}
