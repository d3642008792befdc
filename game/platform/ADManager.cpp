/*
 * Requests end in a log line; the reward callback runs before ShowRewardAD returns, and the
 * failure callback is never called.
 */
#include "game/platform/ADManager.h"

#include "engine/core/Log.h"

void ADManager::Instance::ShowWhiteAd() { eng::Log::Info("ShowWhiteAd"); }
void ADManager::Instance::ShowBlackAd() { eng::Log::Info("ShowBlackAd"); }
void ADManager::Instance::ShowBox() { eng::Log::Info("ShowBox"); }

void ADManager::Instance::ShowRewardAD(std::function<void()> onSuccess, std::function<void()> /*onFailure*/) {
    eng::Log::Info("ShowRewardAD");
    if (onSuccess) onSuccess();
}
