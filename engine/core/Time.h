#pragma once
// Frame and physics time, written by the player loop once per frame.

namespace eng {

namespace Time {
float deltaTime();           // frame step x timeScale
float unscaledDeltaTime();   // frame step
float fixedDeltaTime();      // 0.02 s
float time();                // scaled time since start
float unscaledTime();
float fixedTime();
float realtimeSinceStartup();  // the loop's clock (deterministic headless)
float timeScale();
void SetTimeScale(float scale);
long frameCount();
bool inFixedStep();  // true while FixedUpdate and the physics step run; deltaTime then reads fixedDeltaTime

// Used by the player loop only.
void BeginFrame(float unscaledStep);
void BeginFixedStep();
void EndFixedStep();
void Reset();
}  // namespace Time

}  // namespace eng
