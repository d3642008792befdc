#pragma once
// The business end of the hook: what it touches takes damage (at most once per cooldown, and
// not on the way home), coin bags pay out and keys open their doors.
#include <string>

#include "engine/core/Component.h"

class HookAttacking : public eng::Component {
public:
    float damage = 0;  // per accepted hit; set by the launcher at each cast
    std::string targetTag = "Fish";
    float attackCoolDown = 0.7f;  // seconds between two hits
    bool isRetracting = false;    // set by the launcher

    // Seconds until the next hit may land; runs below zero without limit.
    float attacktimer() const { return attacktimer_; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;

private:
    float attacktimer_ = 0.7f;
};
