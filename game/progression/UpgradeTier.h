#pragma once
// The tier rule of the four upgrade tracks, in one place. A track is a list of N tiers of
// 5 levels each; its counter i counts the levels bought. Tier entry i / 5 is in use (the last
// one once the track is complete), the level within it is i % 5 (5 once complete), and the
// next level costs the cost of the tier entry in use while anything is left to buy.
#include <cstddef>

struct UpgradeTier {
    static constexpr int kLevelsPerTier = 5;

    int entry = -1;       // index of the tier entry in use; -1 on a track without entries
    int level = 0;        // 0..4 inside a tier; 5 when the track is complete
    int priceEntry = -1;  // entry whose cost the next level has; -1 when nothing is left to buy
    int total = 0;        // levels on the track, 5 x N

    bool empty() const { return entry < 0; }
    bool complete() const { return priceEntry < 0; }

    // A counter below 0 (only a damaged store can hold one) reads as 0.
    static UpgradeTier Of(int counter, size_t entries);
    static int Total(size_t entries);
};
