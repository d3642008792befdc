#pragma once
// The reward badge in the upper right corner of a button that asks for a rewarded
// advertisement; it shows while the kit's reward-badge switch is on.
namespace eng {
class Transform;
}

namespace RewardBadge {
inline constexpr const char* kName = "VideoIcon";
void Add(eng::Transform* button);
}  // namespace RewardBadge
