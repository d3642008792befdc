#pragma once
// A customer of the feeding queue: walks in from the entrance to the feeding place, eats what
// it is thrown, and walks out to the exit once the queue sends it away. It is kept across
// scene loads with the queue, and its pictures show only in the hub.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class SpriteRenderer;
}

class CustomerMovement : public eng::Component {
public:
    enum class CustomerState { Idle = 0, Feeding = 1, Leaving = 2, Entering = 3 };

    using FeedingCompleteHandler = std::function<void()>;

    // Receivers of the end of a feeding, one entry per receiver: adding a receiver again
    // replaces its handler, so it hears each feeding once. Code registrations: a copied
    // customer starts without any.
    class FeedingCompleteNotice {
    public:
        FeedingCompleteNotice() = default;
        FeedingCompleteNotice(const FeedingCompleteNotice&) {}
        FeedingCompleteNotice& operator=(const FeedingCompleteNotice&) { return *this; }

        void Add(const eng::Object* receiver, FeedingCompleteHandler handler);
        void Remove(const eng::Object* receiver);
        void Raise() const;
        int count() const { return static_cast<int>(handlers_.size()); }

    private:
        std::vector<std::pair<eng::ObjectId, FeedingCompleteHandler>> handlers_;
    };

    CustomerState currentState = CustomerState::Idle;
    eng::Vec3 feedingPos;
    eng::Vec3 leavePos;
    eng::Vec3 targetPos;
    float moveSpeed = 4.0f;
    float feedingTimer = 1.5f;
    float feedingElapsed = 0.0f;
    std::vector<eng::Ref<eng::SpriteRenderer>> spriteRenderers;  // taken at the first frame
    FeedingCompleteNotice OnFeedingComplete;

    // Eats for feedingDuration seconds; the "eat" sound follows 400 ms in.
    void SetFeeding(float feedingDuration);
    void SetIdle();
    void SetEntering();
    void SetLeaving();
    void SetFeedingPos(eng::Vec3 position) { feedingPos = position; }
    void SetLeavePos(eng::Vec3 position) { leavePos = position; }
    bool InHubWorld() const;

    void Start() override;
    void Update() override;

private:
    // Steps towards target; true once within arrival distance.
    bool WalkTowards(eng::Vec3 target);
};
