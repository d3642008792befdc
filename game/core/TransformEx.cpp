/*
 * Walks the children from last to first and destroys their game objects; a null transform is
 * ignored.
 */
#include "game/core/TransformEx.h"

#include "engine/core/GameObject.h"

void TransformEx::RemoveAllChilden(eng::Transform* transform) {
    if (!transform) return;
    for (int i = transform->childCount() - 1; i >= 0; --i) eng::Destroy(transform->GetChild(i)->gameObject());
}
