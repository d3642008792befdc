#pragma once
// Emptying a container in the scene. Widget containers (RectTransform) are transforms too,
// so the one function serves both.
namespace eng {
class Transform;
}

class TransformEx {
public:
    // Destroys every child's object, last child first. The engine destroys at the end of
    // the frame, so children added in the same frame sit beside the old ones until then.
    static void RemoveAllChilden(eng::Transform* transform);
};
