/*
 * Pulls each joint towards a point jointDistance from its leader, on the side where the joint
 * already lies, easing by bodyFollowSpeed times the frame time. A pair with a missing joint is
 * skipped.
 */
#include "game/fishing/CCDChain2D.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/fishing/FishMovement.h"

eng::Transform* CCDChain2D::Head() const { return joints.empty() ? nullptr : joints.front().Get(); }

std::vector<eng::Ref<eng::Transform>> CCDChain2D::Body() const {
    if (joints.size() < 2) return {};
    return {joints.begin() + 1, joints.end()};
}

void CCDChain2D::Update() {
    const float follow = bodyFollowSpeed * eng::Time::deltaTime();
    // Written as i + 1 because size() is unsigned: size() - 1 on an empty list would wrap round to
    // a huge count.
    for (size_t i = 0; i + 1 < joints.size(); ++i) {
        eng::Transform* leader = joints[i].Get();
        eng::Transform* joint = joints[i + 1].Get();
        if (!leader || !joint) continue;

        const eng::Vec3 leaderPos = leader->position();
        const eng::Vec3 d = leaderPos - joint->position();
        const float angle = std::atan2(d.y, d.x) * eng::Mathf::Rad2Deg;
        joint->SetEulerZ(FishTurn::NlerpZ(joint->eulerZ(), angle, std::min(follow, 1.0f)));

        const float length = d.magnitude();
        // A joint lying on its leader has no direction; the zero vector avoids a division by zero
        // and makes the leader's position the target.
        const eng::Vec3 dir = length > 1e-5f ? d * (1.0f / length) : eng::Vec3();
        // With the leader at x = 2, the joint at 0 and a distance of 0.5, the target is 1.5.
        const eng::Vec3 target = leaderPos - dir * jointDistance;
        joint->SetPosition(eng::Vec3::Lerp(joint->position(), target, follow));
    }
}
