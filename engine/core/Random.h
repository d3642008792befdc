#pragma once
// Seeded uniform random numbers. Integer ranges exclude the top, float ranges include both ends.
#include <cstdint>
#include <functional>

namespace eng {

namespace Random {
void InitState(uint64_t seed);
int Range(int minInclusive, int maxExclusive);  // returns min when max <= min
float Range(float minInclusive, float maxInclusive);
float value();  // [0, 1]

// Tests can replace the float draw to force a branch; pass nullptr to restore.
void SetFloatOverride(std::function<float(float, float)> draw);
// The same for the integer draw; the override's answer is returned as it is.
void SetIntOverride(std::function<int(int, int)> draw);
}  // namespace Random

}  // namespace eng
