#pragma once
// The layout children of a panel holder, one per screen orientation: only the child whose index
// is the command channel's orientation is shown. An index without a child hides them all and
// warns once per holder.
namespace eng {
class Transform;
}

namespace OrientationLayout {
// Returns false when index names no child.
bool Show(eng::Transform* holder, int index, bool& warned);
}
