#pragma once
// Sizes a screen-space canvas from a reference resolution: the layout is made for a
// 1080 x 1920 portrait screen and scaled to the frame actually shown. matchWidthOrHeight
// picks what is kept: 0 keeps the reference width across the frame (taller or shorter
// frames show more or less height), 1 the reference height; values between blend the two
// in log space, so halving one side and doubling the other cancel out at 0.5.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng::ui {

class CanvasScaler : public Component {
public:
    bool WantsUpdates() const override { return false; }

    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;

    // Frame pixels per canvas unit for a frame of that size.
    float ScaleFactorFor(Vec2 screenSize) const;

private:
    // The last answer and what it was worked out from: the same frame asks every pass.
    struct Memo {
        bool valid = false;
        Vec2 screen, reference;
        float match = 0, factor = 1;
    };
    mutable Memo memo_;
};

}  // namespace eng::ui
