/*
 * Keeps all clocks in one state that BeginFrame advances and the getters read. Between
 * BeginFixedStep and EndFixedStep, deltaTime() and time() switch to the fixed values, so the same
 * code can run in either phase.
 */
#include "engine/core/Time.h"

namespace eng {

namespace {
struct State {
    float delta = 0, unscaledDelta = 0, fixedDelta = 0.02f;
    // Sums are kept in double so that small steps still count after a long run; the getters narrow
    // them to float.
    double time = 0, unscaledTime = 0, fixedTime = 0;
    float scale = 1;
    long frames = 0;
    bool inFixed = false;
} g;
}  // namespace

float Time::deltaTime() { return g.inFixed ? g.fixedDelta : g.delta; }
float Time::unscaledDeltaTime() { return g.unscaledDelta; }
float Time::fixedDeltaTime() { return g.fixedDelta; }
float Time::time() { return static_cast<float>(g.inFixed ? g.fixedTime : g.time); }
float Time::unscaledTime() { return static_cast<float>(g.unscaledTime); }
float Time::fixedTime() { return static_cast<float>(g.fixedTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(g.unscaledTime); }
float Time::timeScale() { return g.scale; }
// Negative scales become 0. The frame's delta is already computed, so a change shows from the next
// BeginFrame.
void Time::SetTimeScale(float scale) { g.scale = scale < 0 ? 0 : scale; }
long Time::frameCount() { return g.frames; }
bool Time::inFixedStep() { return g.inFixed; }

void Time::BeginFrame(float unscaledStep) {
    ++g.frames;
    g.unscaledDelta = unscaledStep;
    // A step of 0.016 at scale 0.5 adds 0.008 to time and 0.016 to unscaledTime. At scale 0 only
    // the scaled clock stops.
    g.delta = unscaledStep * g.scale;
    g.time += g.delta;
    g.unscaledTime += unscaledStep;
}
void Time::BeginFixedStep() {
    g.inFixed = true;
    g.fixedTime += g.fixedDelta;
}
void Time::EndFixedStep() { g.inFixed = false; }
void Time::Reset() { g = State{}; }

}  // namespace eng
