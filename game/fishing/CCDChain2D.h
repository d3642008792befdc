#pragma once
// Makes the joints of a long body trail behind its head. Joint 0 (the head) is moved by
// something else; every other joint eases towards its rest distance behind its leader and
// turns its right axis to face it. Joints are walked head first, so each one follows where
// its leader already is this frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class CCDChain2D : public eng::Component {
public:
    std::vector<eng::Ref<eng::Transform>> joints;
    float jointDistance = 0.5f;
    float bodyFollowSpeed = 10;  // per second, for both rotation and position

    // The first joint; null when there are no joints or it is gone.
    eng::Transform* Head() const;
    // A new list of every joint but the first (empty when there is at most one).
    std::vector<eng::Ref<eng::Transform>> Body() const;

    void Update() override;
};
