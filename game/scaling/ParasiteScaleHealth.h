#pragma once
// A parasite on the board fish: it pulses, hides now and then (out of the knife's reach) and
// shows itself again, and flashes red when scraped. It never breaks.
#include "engine/async/Task.h"
#include "engine/tween/TweenHandle.h"
#include "game/scaling/ScaleHealth.h"

namespace eng {
class CancellationToken;
}

class ParasiteScaleHealth : public ScaleHealth {
public:
    eng::Ref<eng::GameObject> root;  // switched off with the parasite; may be empty
    float targetScale = 1.2f;        // size the pulse swells to
    float duration = 1.2f;           // half a pulse
    bool isShow = true;
    eng::TweenHandle tween;  // the pulse

    void Awake() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void Despawn() override;

private:
    static eng::Task Life(eng::Ref<ParasiteScaleHealth> self, eng::CancellationToken token);
    void ToggleVisibility();
    void StartPulse();
    void SetColliderEnabled(bool value);
};
