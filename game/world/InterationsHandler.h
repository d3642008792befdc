#pragma once
// Sits next to the player's trigger collider and remembers which station the player stands
// in, telling the HUD through the station events. PlayerMovement reads lastInteraction when
// the player interacts.
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Collider2D;
}

class InterationsHandler : public eng::Component {
public:
    static inline const std::string kFishingTrigger = "Fishing Trigger";
    static inline const std::string kScalingTrigger = "Scaling Trigger";
    static inline const std::string kFeedingTrigger = "Feeding Trigger";

    // Name of the station trigger last reported; empty once the trigger left any collider.
    std::string lastInteraction;

    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerStay2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;
    bool WantsUpdates() const override { return false; }

private:
    void EnterFishing();
    void EnterScaling();
    void EnterFeeding();
};
