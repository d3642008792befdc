#include "game/scaling/CustomerMovement.h"

#include <chrono>

#include "engine/async/Awaitables.h"
#include "engine/async/DestroyToken.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/AudioManager.h"
#include "game/core/SceneNames.h"

namespace {

constexpr float kArrivalDistance = 0.1f;
constexpr std::chrono::milliseconds kEatSoundDelay{400};

float Distance(eng::Vec3 a, eng::Vec3 b) { return (a - b).magnitude(); }

eng::Vec3 MoveTowards(eng::Vec3 current, eng::Vec3 target, float maxStep) {
    const eng::Vec3 delta = target - current;
    const float distance = delta.magnitude();
    if (distance <= maxStep || distance == 0.0f) return target;
    return current + delta * (maxStep / distance);
}

// The bite lands a moment after the customer starts eating; the customer's end ends it.
eng::Task PlayEatSound(eng::CancellationToken token) {
    co_await eng::Delay(kEatSoundDelay, token);
    if (auto audio = AudioManager::Instance()) audio->PlayEffect("eat", true, false);
}

}  // namespace

void CustomerMovement::FeedingCompleteNotice::Add(const eng::Object* receiver, FeedingCompleteHandler handler) {
    const eng::ObjectId id = receiver ? receiver->GetInstanceId() : eng::ObjectId{};
    for (auto& entry : handlers_) {
        if (entry.first == id) {
            entry.second = std::move(handler);
            return;
        }
    }
    handlers_.emplace_back(id, std::move(handler));
}

void CustomerMovement::FeedingCompleteNotice::Remove(const eng::Object* receiver) {
    const eng::ObjectId id = receiver ? receiver->GetInstanceId() : eng::ObjectId{};
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

void CustomerMovement::FeedingCompleteNotice::Raise() const {
    // A receiver may add or remove receivers while it is told.
    const auto snapshot = handlers_;
    for (const auto& entry : snapshot)
        if (entry.second) entry.second();
}

void CustomerMovement::SetFeeding(float feedingDuration) {
    currentState = CustomerState::Feeding;
    feedingTimer = feedingDuration;
    feedingElapsed = 0.0f;
    PlayEatSound(eng::GetCancellationTokenOnDestroy(this)).Forget();
}

void CustomerMovement::SetIdle() {
    currentState = CustomerState::Idle;
    feedingElapsed = 0.0f;
}

void CustomerMovement::SetEntering() {
    currentState = CustomerState::Entering;
    targetPos = feedingPos;
}

void CustomerMovement::SetLeaving() {
    currentState = CustomerState::Leaving;
    targetPos = leavePos;
}

bool CustomerMovement::InHubWorld() const { return eng::SceneManager::GetActiveScene().name() == Scenes::kHub; }

void CustomerMovement::Start() {
    // Fed before its first frame (in the frame it was created): it stops where it stands,
    // as when fed on its way in. Sent walking again, it would never finish eating and the
    // queue would wait for it for good.
    if (currentState != CustomerState::Feeding) SetEntering();
    spriteRenderers.clear();
    for (eng::SpriteRenderer* renderer : GetComponentsInChildren<eng::SpriteRenderer>()) spriteRenderers.emplace_back(renderer);
}

bool CustomerMovement::WalkTowards(eng::Vec3 target) {
    transform()->SetPosition(MoveTowards(transform()->position(), target, moveSpeed * eng::Time::deltaTime()));
    return Distance(transform()->position(), target) < kArrivalDistance;
}

void CustomerMovement::Update() {
    // Kept across loads, the customer goes on walking in other scenes, unseen.
    const bool visible = InHubWorld();
    for (const auto& renderer : spriteRenderers)
        if (renderer) renderer->SetEnabled(visible);

    switch (currentState) {
        case CustomerState::Entering:
            if (WalkTowards(feedingPos)) SetIdle();
            break;
        case CustomerState::Leaving:
            if (WalkTowards(leavePos)) eng::Destroy(gameObject());
            break;
        case CustomerState::Feeding:
            feedingElapsed += eng::Time::deltaTime();
            if (feedingTimer <= feedingElapsed) {
                SetIdle();
                OnFeedingComplete.Raise();
            }
            break;
        case CustomerState::Idle:
            break;
    }
}
