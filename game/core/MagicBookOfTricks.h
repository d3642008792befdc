#pragma once
// Small helpers shared by scene code.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

enum class ComparisonOperation {
    GreaterThanOrEqual = 0,
    GreaterThan = 1,
    LessThanOrEqual = 2,
    LessThan = 3,
    Equal = 4,
};

class MagicBookOfTricks {
public:
    // The root of the hierarchy the transform is in (the transform itself when it is a root).
    static eng::Transform* GetTopLevelParent(eng::Transform* transform);
    static eng::Transform* GetRootTransform(eng::Transform* transform);

    // "<color=#RRGGBB>message</color>"; alpha is left out.
    static std::string ColorString(eng::Color color, const std::string& message);

    static void ReverseChildren(eng::GameObject* gameObject);
    static void DestroyAllChildren(eng::GameObject* gameObject);

    static bool CompareValues(float first, float second, ComparisonOperation operation);
    static bool CompareValues(int first, int second, ComparisonOperation operation);
    static std::string GetComparisonOperationDisplayText(ComparisonOperation operation);

    // An element at a uniformly drawn index. An empty list has none: logged, nullopt.
    template <class T>
    static std::optional<T> GetRandomElement(const std::vector<T>& list);

    // "List Elements:" then "\n[i]: element" per element.
    template <class T>
    static std::string ToStringElements(const std::vector<T>& list);

private:
    template <class T>
    static std::string ElementText(const T& element);
};

template <class T>
std::optional<T> MagicBookOfTricks::GetRandomElement(const std::vector<T>& list) {
    if (list.empty()) {
        eng::Log::Error("GetRandomElement(list): This function cannot be used on an empty list!");
        return std::nullopt;
    }
    return list[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(list.size())))];
}

template <class T>
std::string MagicBookOfTricks::ElementText(const T& element) {
    if constexpr (requires { element.ToString(); }) {
        return element.ToString();
    } else if constexpr (requires { element->ToString(); }) {
        return element ? element->ToString() : std::string("null");
    } else {
        return fmt::format("{}", element);
    }
}

template <class T>
std::string MagicBookOfTricks::ToStringElements(const std::vector<T>& list) {
    std::string text = "List Elements:";
    for (size_t i = 0; i < list.size(); ++i) text += fmt::format("\n[{}]: {}", i, ElementText(list[i]));
    return text;
}
