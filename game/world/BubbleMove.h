#pragma once
// A bubble that rises; past its height it fades out, jumps back where it started and fades in
// again, rising all the while. No new fade starts while it is not fully shown.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

class BubbleMove : public eng::Component {
public:
    static constexpr float kFadeSeconds = 0.7f;

    float speed = 3;
    float targetPosX = 0;  // the local height at which the bubble fades

    void Start() override;
    void Update() override;

private:
    static eng::Task FadeAndReset(eng::Ref<BubbleMove> self, eng::CancellationToken token);
    void FadeTo(float alpha) const;

    eng::Vec3 originPos;
    eng::Ref<eng::SpriteRenderer> sprite;
};
