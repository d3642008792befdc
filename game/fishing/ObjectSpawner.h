#pragma once
// Restocks an area: one random template per interval at a random point of the box collider
// on this object, as a child of the spawner, while fewer than maximumInstance of the objects
// it made are alive. A caught (destroyed) fish frees its place.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"

class ObjectSpawner : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> objectsToSpawn;  // picked uniformly
    int32_t maximumInstance = 20;
    float spawnInterval = 1;  // seconds

    float timer() const { return timer_; }
    int32_t currentInstance() const { return currentInstance_; }
    const std::vector<eng::Ref<eng::GameObject>>& currentObjects() const { return currentObjects_; }
    eng::BoxCollider2D* boxCollider2D() const { return boxCollider2D_.Get(); }

    void Start() override;
    void Update() override;

private:
    void Spawn();

    float timer_ = 0;
    int32_t currentInstance_ = 0;
    std::vector<eng::Ref<eng::GameObject>> currentObjects_;
    eng::Ref<eng::BoxCollider2D> boxCollider2D_;
    bool boxReported_ = false;
    bool templateReported_ = false;  // a missing template is reported once, not at every turn
};
