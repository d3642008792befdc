#pragma once
// The 2D physics world of the current engine context: settings and queries.
//
// Queries see the world as of the last physics step: a transform moved since then is seen
// at its old place until the next step, or until SyncTransforms(). Triggers are left out of
// queries unless queriesHitTriggers is set (off by default: rays and overlaps are mostly
// asked about solid things, and the game's trigger volumes would otherwise block them).
// A ray that starts inside a collider hits it at its origin (queriesStartInColliders).
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace eng {

class Collider2D;

class Physics2D {
public:
    static constexpr int AllLayers = ~0;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;

    static Vec2 gravity();
    static void SetGravity(Vec2 gravity);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool value);

    // Layers that ignore each other neither collide nor trigger.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = DefaultRaycastLayers);
    // The first collider found in the area (in no particular order), or null.
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle,
                                                  int layerMask = DefaultRaycastLayers);

    // Moves bodies to transforms changed since the last step (the step does this itself).
    static void SyncTransforms();
    // Box2D bodies in the world, hidden ones included.
    static int bodyCount();
};

}  // namespace eng
