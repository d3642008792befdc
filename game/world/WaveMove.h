#pragma once
// A wave strip that drifts along and jumps back where it started once past its threshold:
// dir 0 drifts left along x, dir 1 rises along y, any other value stays put.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class WaveMove : public eng::Component {
public:
    int dir = 0;
    float speed = 3;
    float targetPosX = 0;  // compared with x when dir is 0, with y when dir is 1

    void Start() override;
    void Update() override;

private:
    eng::Vec3 originPos;
};
