#pragma once
// The state of one run of the game that lives outside any engine context: the container of
// models, the UI manager, the shared input controls, the binding and reference pools, the
// resources and their templates, the scene singletons. Reset() puts all of it back as a fresh
// program has it; the boot calls it before anything is built, and every test before and after
// it runs.

class GameSession {
public:
    // Best called with no engine context, or with one whose objects are about to go: scene
    // singletons are forgotten, not destroyed.
    static void Reset();
};
