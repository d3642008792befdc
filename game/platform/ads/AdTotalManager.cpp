/*
 * Passes each static call to AdUtils without state or results; Show ignores its number and asks
 * for the box, just as ShowBox does.
 */
#include "game/platform/ads/AdTotalManager.h"

#include "game/platform/ads/AdUtils.h"

void AdTotalManager::Instance::ShowBlackAd() { AdUtils::ShowBlackAd(); }
void AdTotalManager::Instance::ShowWhiteAd() { AdUtils::ShowWhiteAd(); }
void AdTotalManager::Instance::ShowBox() { AdUtils::ShowBox(); }
void AdTotalManager::Instance::Show(int /*addition*/) { AdUtils::ShowBox(); }
void AdTotalManager::Instance::ShowRewardAd(const std::string& o, const std::string& m, const std::string& p) {
    AdUtils::ShowRewardAd(o, m, p);
}
