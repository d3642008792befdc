/*
 * Gives a reward request its unique id and sends that id to the advertisement component. PostEvent
 * does not run Action; it only asks for the video.
 */
#include "game/platform/ads/AutoEvent.h"

#include <random>

#include "engine/core/Log.h"
#include "game/platform/ads/AdComponent.h"
#include "game/platform/GameEntry.h"

namespace AdEvent {

AutoEvent::AutoEvent() : EventId(NewGuid()) {}
AutoEvent::AutoEvent(std::function<void()> action) : EventId(NewGuid()), Action(std::move(action)) {}

void AutoEvent::PostEvent() const {
    Quillmere::AdComponent* ad = Quillmere::GameEntry::Ad();
    if (!ad) {
        eng::Log::Error("No advertisement component: the rewarded video {} is not asked for", EventId);
        return;
    }
    ad->ShowRewardedVideoAd({EventId});
}

std::string AutoEvent::NewGuid() {
    // Seeded once and shared by all calls without a lock, so ids must be drawn from one thread at
    // a time.
    static std::mt19937_64 draw{std::random_device{}()};
    static const char* kHex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) {
        // Hyphens before digits 8, 12, 16 and 20 give groups of 8-4-4-4-12.
        if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
        int digit = static_cast<int>(draw() & 15);
        if (i == 12) digit = 4;                  // version 4
        // Two random bits survive: a drawn 6 becomes 8 | 2, which is 10, written "a".
        if (i == 16) digit = 8 | (digit & 3);   // variant 10xx
        id += kHex[digit];
    }
    return id;
}

}  // namespace AdEvent
