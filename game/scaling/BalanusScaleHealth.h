#pragma once
// A barnacle on the board fish: it sits still, flashes red when scraped and never breaks.
#include "game/scaling/ScaleHealth.h"

class BalanusScaleHealth : public ScaleHealth {
public:
    void OnTriggerEnter2D(eng::Collider2D* other) override;
};
