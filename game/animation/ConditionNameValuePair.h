#pragma once
// A named condition and the value it is expected to have. A blank name is never met.
#include <string>

struct ConditionNameValuePair {
    ConditionNameValuePair() = default;
    ConditionNameValuePair(std::string conditionName, bool expected = true)
        : name(std::move(conditionName)), value(expected) {}
    ConditionNameValuePair(const ConditionNameValuePair& other) = default;
    ConditionNameValuePair& operator=(const ConditionNameValuePair& other) = default;

    std::string name;
    bool value = true;
};
