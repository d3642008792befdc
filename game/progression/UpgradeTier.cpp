/*
 * Turns a running count of bought levels into a position in a table of tiers.
 */
#include "game/progression/UpgradeTier.h"

#include <algorithm>
#include <cstdint>
#include <limits>

int UpgradeTier::Total(size_t entries) {
    constexpr uint64_t maxInt = static_cast<uint64_t>(std::numeric_limits<int>::max());
    // Capping the entries first keeps the 64-bit product from wrapping; the result is then capped
    // to int.
    const uint64_t n = std::min<uint64_t>(entries, maxInt);
    return static_cast<int>(std::min<uint64_t>(n * kLevelsPerTier, maxInt));
}

// Negative counters count as 0, and an empty table keeps the default fields. If a tier had 5
// levels and there were 3 entries, counter 7 would give entry 1, level 2.
UpgradeTier UpgradeTier::Of(int counter, size_t entries) {
    UpgradeTier t;
    t.total = Total(entries);
    if (entries == 0) return t;
    const int64_t i = std::max(counter, 0);
    const int64_t n = static_cast<int64_t>(std::min<size_t>(entries, static_cast<size_t>(std::numeric_limits<int>::max())));
    const int64_t tier = i / kLevelsPerTier;
    if (tier < n) {
        t.entry = static_cast<int>(tier);
        t.level = static_cast<int>(i % kLevelsPerTier);
        t.priceEntry = t.entry;
    } else {
        // Past the end the last entry is shown full and priceEntry keeps its default; with those
        // same figures, counter 15 gives entry 2, level 5.
        t.entry = static_cast<int>(n - 1);
        t.level = kLevelsPerTier;
    }
    return t;
}
