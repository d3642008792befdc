/*
 * Works out frame pixels per canvas unit and remembers the last answer.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace eng::ui {

float CanvasScaler::ScaleFactorFor(Vec2 screenSize) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0)
        return 1.0f;
    if (memo_.valid && memo_.screen == screenSize && memo_.reference == referenceResolution &&
        memo_.match == matchWidthOrHeight)
        return memo_.factor;
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    const float match = Mathf::Clamp01(matchWidthOrHeight);
    // With the 1080 x 1920 reference, a 2160 x 1920 frame gives logs 1 and 0; a match of 0.5
    // blends them to 0.5, a factor of about 1.41.
    memo_ = {true, screenSize, referenceResolution, matchWidthOrHeight, std::exp2(logWidth + (logHeight - logWidth) * match)};
    return memo_.factor;
}

}  // namespace eng::ui
