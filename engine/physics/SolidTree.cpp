#include "engine/physics/SolidTree.h"

#include <algorithm>

namespace eng {

namespace {
b2AABB PieceBox(const b2Fixture* f) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
    return box;
}
}  // namespace

int32 SolidTree::Add(b2Fixture* fixture) {
    const int32 leaf = tree_.CreateProxy(PieceBox(fixture), fixture);
    leaves_.push_back(leaf);
    return leaf;
}

void SolidTree::Remove(int32 leaf) {
    auto it = std::find(leaves_.begin(), leaves_.end(), leaf);
    if (it == leaves_.end()) return;
    *it = leaves_.back();
    leaves_.pop_back();
    tree_.DestroyProxy(leaf);
}

void SolidTree::Refresh() {
    if (!stale_) return;
    stale_ = false;
    // A leaf still holding its piece (within Box2D's margin) is left as it is.
    for (int32 leaf : leaves_)
        tree_.MoveProxy(leaf, PieceBox(static_cast<const b2Fixture*>(tree_.GetUserData(leaf))), b2Vec2(0, 0));
}

}  // namespace eng
