/*
 * Gives the physics tests short ways to place objects, attach shapes, run time forward and read
 * back what the engine reported. A test builds objects with the Make and Add helpers, puts a
 * ContactLog on those it watches, calls FixedSteps and then compares the log. The contact
 * callbacks arrive while the engine steps, so a log stays empty until then.
 */
#pragma once
// Builders and a contact recorder shared by the physics tests.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

using namespace eng;

// Writes "<Kind>:<other object's name>" for every contact callback it receives.
class ContactLog : public Component {
public:
    std::vector<std::string> calls;
    // Trigger callbacks add nothing here, so an index into this list need not match the same index
    // in calls.
    std::vector<Collision2D> collisions;  // copies of what collision callbacks were given

    void OnTriggerEnter2D(Collider2D* other) override { Add("TriggerEnter", other); }
    void OnTriggerStay2D(Collider2D* other) override { Add("TriggerStay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Add("TriggerExit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override { AddCollision("CollisionEnter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { AddCollision("CollisionStay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { AddCollision("CollisionExit", c); }

    // Matches the whole string, so "TriggerEnter:T1" does not count "TriggerEnter:T10".
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }
    void Clear() {
        calls.clear();
        collisions.clear();
    }

private:
    // The name is copied into a string at once, so the entry stays readable after the other object
    // is destroyed.
    void Add(const char* kind, Collider2D* other) { calls.push_back(std::string(kind) + ":" + other->gameObject()->name()); }
    void AddCollision(const char* kind, const Collision2D& c) {
        Add(kind, c.collider);
        collisions.push_back(c);
    }
};

inline GameObject* MakeObject(const char* name, Vec2 position, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    // The position is set after parenting and is in world space, so a child lands at the given
    // point whatever its parent's pose.
    go->transform()->SetPosition(position);
    return go;
}

inline BoxCollider2D* AddBox(GameObject* go, Vec2 size, bool trigger = false) {
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

inline CircleCollider2D* AddCircle(GameObject* go, float radius, bool trigger = false) {
    auto* circle = go->AddComponent<CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetIsTrigger(trigger);
    return circle;
}

// Runs whole physics steps: each frame is exactly one fixed step long.
inline void FixedSteps(Engine& engine, int steps) {
    // At 0.02 seconds a step, 50 steps make one second, which the expected distances rely on.
    for (int i = 0; i < steps; ++i) engine.Step(0.02f);
}

}  // namespace physics_test
