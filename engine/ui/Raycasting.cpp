/*
 * Answers what lies under a screen point with two separate searches. Graphics walks the canvas
 * layers and their graphics backwards and stops at the first hit, while Colliders goes through the
 * overlapping colliders and keeps the one with the greatest draw depth. Both return a default
 * result when nothing is found.
 */
#include "engine/ui/Raycasting.h"

#include <limits>
#include <utility>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng::ui {

RaycastResult Raycasting::Graphics(Vec2 screenPoint) {
    const std::vector<Canvas*> layers = Canvas::DrawLayersInOrder();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        // The layer's own event camera serves both the hit test and the world position.
        Camera* camera = (*layer)->eventCamera();
        const std::vector<CanvasGraphic> graphics = (*layer)->GraphicsInDrawOrder();
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            const Graphic* g = it->graphic;
            if (!g->raycastTarget || !it->blocksRaycasts || !g->Raycast(screenPoint, camera)) continue;
            RaycastResult hit;
            hit.gameObject = g->gameObject();
            hit.hit = g;
            hit.eventCamera = camera;
            hit.screenPosition = screenPoint;
            if (const RectTransform* rt = g->rectTransform())
                RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, screenPoint, camera, hit.worldPosition);
            return hit;
        }
    }
    return {};
}

namespace {

// Sorting layer, then order, of the renderer on the collider's object; colliders without
// one lie behind everything drawn.
std::pair<int, int> DrawDepth(const Collider2D* c) {
    // A disabled renderer counts as none. Pairs compare the layer first, so (1, -3) lies in front
    // of (0, 5).
    if (const Renderer* r = c->GetComponent<Renderer>(); r && r->enabled())
        return {SortingLayers::Value(r->sortingLayerName), r->sortingOrder};
    return {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
}

}  // namespace

RaycastResult Raycasting::Colliders(Vec2 screenPoint, int layerMask) {
    Camera* camera = Camera::main();
    if (!camera) return {};
    const Vec2 world = camera->ScreenToWorldPoint(screenPoint);
    Physics2D::SyncTransforms();  // what moved since the last step is tapped where it is now
    const Collider2D* best = nullptr;
    std::pair<int, int> bestDepth;
    for (const Collider2D* c : Physics2D::OverlapPointAll(world, layerMask)) {
        const auto depth = DrawDepth(c);
        // The first candidate is taken whatever its depth, since bestDepth starts at zeros and
        // real depths can be negative. The strict comparison keeps the earlier collider when
        // depths tie.
        if (!best || depth > bestDepth) {
            best = c;
            bestDepth = depth;
        }
    }
    if (!best) return {};
    RaycastResult hit;
    hit.gameObject = best->gameObject();
    hit.hit = best;
    hit.eventCamera = camera;
    hit.screenPosition = screenPoint;
    hit.worldPosition = world;
    return hit;
}

}  // namespace eng::ui
