/*
 * Start stores the local position that Update returns to; each frame's step is speed times frame
 * time.
 */
#include "game/world/WaveMove.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void WaveMove::Start() { originPos = transform()->localPosition(); }

void WaveMove::Update() {
    eng::Transform* t = transform();
    eng::Vec3 p = t->localPosition();
    const float step = speed * eng::Time::deltaTime();
    // With speed 3 and a 0.1 s frame, x = 0.2 becomes -0.1, below a threshold of 0, so the strip
    // returns to originPos.
    if (dir == 0) {
        p.x -= step;
        t->SetLocalPosition(p.x < targetPosX ? originPos : p);
    } else if (dir == 1) {
        p.y += step;
        t->SetLocalPosition(p.y > targetPosX ? originPos : p);
    }
}
