/*
 * Forwards each static call to AdUtils and keeps no state.
 */
#include "game/platform/ads/ADManager.h"

#include "game/platform/ads/AdUtils.h"

void ADManager::Instance::ShowBlackAd() { AdUtils::ShowBlackAd(); }
void ADManager::Instance::ShowWhiteAd() { AdUtils::ShowWhiteAd(); }
void ADManager::Instance::ShowBox() { AdUtils::ShowBox(); }
// The argument has no effect: Show(5) and ShowBox() make the same request.
void ADManager::Instance::Show(int /*addition*/) { AdUtils::ShowBox(); }

// The success action is moved on, so from here the reward path owns it and this function keeps no
// copy.
void ADManager::Instance::ShowRewardAD(std::function<void()> onSuccess, std::function<void()> /*onFailure*/) {
    AdUtils::ShowReward(std::move(onSuccess));
}

void ADManager::Instance::ShowRewardAD(const std::string& callBackObjectName, const std::string& callBackMethodName,
                                       const std::string& param, std::function<void()> /*onFailure*/) {
    AdUtils::ShowRewardAD(callBackObjectName, callBackMethodName, param);
}
