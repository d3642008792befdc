#pragma once
// Rocks a meat chunk to and fro about its z axis while it flies.
#include "engine/core/Component.h"

class RotateMeatChunk : public eng::Component {
public:
    float wobbleSpeed = 2.0f;    // radians of the sine per second
    float wobbleAmount = 15.0f;  // degrees either way
    float wobbleTime = 0.0f;

    void Update() override;
};
