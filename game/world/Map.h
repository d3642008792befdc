#pragma once
// One sea map of the hub: its id, the area the camera may show while it is active, and the
// root of its content, shown while the current map id is its own and hidden otherwise. It
// follows every OnMapLoadEvent and, at its first frame, the current map id.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Collider2D;
class GameObject;
}  // namespace eng

class Map : public eng::Component {
public:
    int id = 0;
    eng::Ref<eng::Collider2D> cameraBound;
    eng::Ref<eng::GameObject> map;

    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void Start() override;

    // Shows this map if mapID is its id (and hands the camera its bounds), else hides it.
    void LoadMap(int mapID);
};
