#pragma once
// The reward badge on a button that asks for a rewarded advertisement: shown exactly while the
// advertisement component's reward-badge switch is on, checked again after every command batch.
#include "engine/core/Component.h"

class VideoIcon : public eng::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }
    void Refresh();

private:
    int token_ = 0;
};
