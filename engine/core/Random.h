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
}  // namespace Random

}  // namespace eng
