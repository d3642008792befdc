/*
 * Draws every number from one shared 64-bit Mersenne Twister, so the order of calls decides what
 * each caller gets and InitState restarts the sequence. An installed override answers its Range
 * overload before the engine is touched, which leaves the sequence where it was. value() ignores
 * the overrides.
 */
#include "engine/core/Random.h"

#include <random>

namespace eng {

namespace {
std::mt19937_64& Engine() {
    static std::mt19937_64 e(12345);
    return e;
}
std::function<float(float, float)>& Override() {
    static std::function<float(float, float)> o;
    return o;
}
std::function<int(int, int)>& IntOverride() {
    static std::function<int(int, int)> o;
    return o;
}
}  // namespace

void Random::InitState(uint64_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (IntOverride()) return IntOverride()(minInclusive, maxExclusive);
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widening to 64 bits first keeps the subtraction from overflowing when the range covers
    // nearly all ints.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps the draw uniform and independent of the library's distributions.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    // limit is a multiple of span, so each remainder is equally likely below it. With span 10,
    // UINT64_MAX ends in 5, and the top six values are drawn again.
    do r = Engine()(); while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

float Random::value() {
    // 24 random bits over [0, 2^24] so that both 0 and 1 can come out.
    uint64_t r = Engine()() % ((1u << 24) + 1);
    // A float holds every integer up to 2^24 exactly, so the conversion doesn't round.
    return static_cast<float>(r) / static_cast<float>(1u << 24);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (Override()) return Override()(minInclusive, maxInclusive);
    return minInclusive + (maxInclusive - minInclusive) * value();
}

void Random::SetFloatOverride(std::function<float(float, float)> draw) { Override() = std::move(draw); }

void Random::SetIntOverride(std::function<int(int, int)> draw) { IntOverride() = std::move(draw); }

}  // namespace eng
