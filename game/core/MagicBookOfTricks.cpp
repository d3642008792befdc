/*
 * Stateless helpers for walking and reordering the scene hierarchy, colouring text and comparing
 * numbers. The hierarchy helpers accept null and do nothing with it, and both CompareValues
 * overloads share one template so that their rules cannot drift apart.
 */
#include "game/core/MagicBookOfTricks.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

eng::Transform* MagicBookOfTricks::GetTopLevelParent(eng::Transform* transform) {
    if (!transform) return nullptr;
    while (transform->parent()) transform = transform->parent();
    return transform;
}

eng::Transform* MagicBookOfTricks::GetRootTransform(eng::Transform* transform) { return GetTopLevelParent(transform); }

std::string MagicBookOfTricks::ColorString(eng::Color color, const std::string& message) {
    // Clamping before scaling keeps each channel within two hex digits: 0.5 becomes 127.5, rounds
    // to 128 and prints as 80, while 1.7 prints as FF.
    auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", channel(color.r), channel(color.g), channel(color.b),
                       message);
}

void MagicBookOfTricks::ReverseChildren(eng::GameObject* gameObject) {
    if (!gameObject) return;
    eng::Transform* t = gameObject->transform();
    const int n = t->childCount();
    if (n < 2) return;
    // Swaps pairs from the outside in, fetching both children before either moves. With A B C D,
    // moving A to 3 gives B C D A, and moving D to 0 gives D B C A; the next pass swaps B and C.
    // An odd middle child stays put.
    for (int i = 0; i != n / 2; ++i) {
        eng::Transform* first = t->GetChild(i);
        eng::Transform* last = t->GetChild(n - 1 - i);
        first->SetSiblingIndex(n - 1 - i);
        last->SetSiblingIndex(i);
    }
}

void MagicBookOfTricks::DestroyAllChildren(eng::GameObject* gameObject) {
    if (!gameObject) return;
    eng::Transform* t = gameObject->transform();
    for (int i = 0; i < t->childCount(); ++i) eng::Destroy(t->GetChild(i)->gameObject());
}

namespace {
template <class V>
bool Compare(V first, V second, ComparisonOperation operation) {
    switch (operation) {
        case ComparisonOperation::GreaterThanOrEqual: return first >= second;
        case ComparisonOperation::GreaterThan: return first > second;
        case ComparisonOperation::LessThanOrEqual: return first <= second;
        case ComparisonOperation::LessThan: return first < second;
        // Equal lands here, as does a value outside the enum; floats are compared exactly, without
        // a tolerance.
        default: return first == second;
    }
}
}  // namespace

bool MagicBookOfTricks::CompareValues(float first, float second, ComparisonOperation operation) {
    return Compare(first, second, operation);
}

bool MagicBookOfTricks::CompareValues(int first, int second, ComparisonOperation operation) {
    return Compare(first, second, operation);
}

std::string MagicBookOfTricks::GetComparisonOperationDisplayText(ComparisonOperation operation) {
    switch (operation) {
        case ComparisonOperation::GreaterThanOrEqual: return "at least";
        case ComparisonOperation::GreaterThan: return "more than";
        case ComparisonOperation::LessThanOrEqual: return "at most";
        case ComparisonOperation::LessThan: return "less than";
        case ComparisonOperation::Equal: return "exactly";
    }
    // Reached only by a value outside the enum, such as a number cast to it.
    return "??";
}
