#pragma once
// The list of reset steps for game state that outlives a scene: whatever holds such state
// registers its step here when the state is first set, so a new run of the game cannot find
// it, and no central list has to remember it. The session's reset runs the steps phase by
// phase: holders (scene singletons, panels) before what they hold on to.
#include <cstddef>

namespace SessionReset {

enum class Phase {
    Holders,  // handles to scene objects and the singletons that own them
    Held,     // state the holders reach: pools, tables, settings
};

// target identifies the state (a step for the same target is added once); reset puts it back,
// held (optional) answers whether it still holds something.
void Add(Phase phase, void* target, void (*reset)(void*), bool (*held)(const void*) = nullptr);

// Runs the steps of one phase in the order they were added. Steps stay registered.
void Run(Phase phase);

// How many registered states still hold something (for tests: none, after a reset).
size_t CountHeld();

}  // namespace SessionReset
