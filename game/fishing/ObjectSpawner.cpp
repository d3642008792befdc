/*
 * Update runs the timer, calls Spawn when it is due and then recounts the survivors; that count
 * decides on the next frame whether the timer may run. Spawn only appends to the list, and the
 * purge in Update takes the dead entries out.
 */
#include "game/fishing/ObjectSpawner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void ObjectSpawner::Start() {
    boxCollider2D_ = GetComponent<eng::BoxCollider2D>();
    currentObjects_.clear();
    currentInstance_ = 0;
    timer_ = spawnInterval;
}

void ObjectSpawner::Update() {
    if (!boxCollider2D_) {
        if (!boxReported_) {
            eng::Log::Error("ObjectSpawner on {} has no BoxCollider2D to spawn in; it spawns nothing", name());
            boxReported_ = true;
        }
        return;
    }

    // The timer waits while the cap is reached, so a freed place is filled one full interval later.
    if (currentInstance_ < maximumInstance) timer_ -= eng::Time::deltaTime();
    if (timer_ <= 0 && currentInstance_ < maximumInstance) {
        Spawn();
        // Restarted in full even if Spawn made nothing, and the overshoot is dropped: at an
        // interval of 1, a timer at -0.02 goes back to 1, not 0.98.
        timer_ = spawnInterval;
    }

    // A Ref to a destroyed object tests false, so its entry goes here.
    std::erase_if(currentObjects_, [](const eng::Ref<eng::GameObject>& o) { return !o; });
    currentInstance_ = static_cast<int32_t>(currentObjects_.size());
}

void ObjectSpawner::Spawn() {
    if (objectsToSpawn.empty()) return;
    const eng::Bounds area = boxCollider2D_->bounds();
    const float x = eng::Random::Range(area.min().x, area.max().x);
    const float y = eng::Random::Range(area.min().y, area.max().y);
    // Relies on the integer Range leaving out its upper bound: three templates must give 0, 1 or
    // 2.
    const int index = eng::Random::Range(0, static_cast<int>(objectsToSpawn.size()));
    const eng::GameObject* original = objectsToSpawn[static_cast<size_t>(index)].Get();
    if (!original) {
        if (!templateReported_)
            eng::Log::Warning("ObjectSpawner on {}: template {} is missing; its turns spawn nothing", name(), index);
        templateReported_ = true;
        return;
    }
    eng::GameObject* spawned = eng::Instantiate(original, eng::Vec3(x, y, 0), 0.0f, transform());
    if (!spawned) return;
    currentObjects_.push_back(spawned);
    ++currentInstance_;
}
