#include "game/world/InterationsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/fishing/HookLauncher.h"

namespace {
template <class E>
void Send() {
    GameArchitecture::Interface()->SendEvent<E>();
}
}  // namespace

void InterationsHandler::OnTriggerEnter2D(eng::Collider2D* other) {
    const std::string name = other->gameObject()->name();  // listeners may destroy the other side
    if (name == kFishingTrigger) {
        lastInteraction = name;
        Send<EnterFishingEvent>();
    } else if (name == kScalingTrigger) {
        lastInteraction = name;
        Send<EnterScalingEvent>();
    } else if (name == kFeedingTrigger) {
        lastInteraction = name;
        Send<EnterFeedingEvent>();
    } else {
        eng::Log::Info("Enter Collision: {}", name);
    }
}

void InterationsHandler::OnTriggerStay2D(eng::Collider2D* other) {
    const std::string name = other->gameObject()->name();  // listeners may destroy the other side
    if (name == kFishingTrigger) {
        // While the hook sinks the HUD shows the fishing layout, not the interact button.
        if (HookLauncher::isFiring) return;
        lastInteraction = name;
        Send<EnterFishingEvent>();
    } else if (name == kScalingTrigger) {
        lastInteraction = name;
        Send<EnterScalingEvent>();
    } else if (name == kFeedingTrigger) {
        Send<EnterFeedingEvent>();
        lastInteraction = name;
    }
}

void InterationsHandler::OnTriggerExit2D(eng::Collider2D* other) {
    const std::string name = other->gameObject()->name();  // listeners may destroy the other side
    if (name == kFishingTrigger) {
        Send<ExitFishingEvent>();
    } else if (name == kScalingTrigger) {
        Send<ExitScalingEvent>();
    } else if (name == kFeedingTrigger) {
        Send<ExitFeedingEvent>();
    } else {
        eng::Log::Info("Exit Collision: {}", name);
    }
    // Any exit forgets the station; standing in one, the next physics step records it again.
    lastInteraction.clear();
}

void InterationsHandler::EnterFishing() { lastInteraction = kFishingTrigger; }
void InterationsHandler::EnterScaling() { lastInteraction = kScalingTrigger; }
void InterationsHandler::EnterFeeding() { lastInteraction = kFeedingTrigger; }
