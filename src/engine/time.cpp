/*
 * Forwards the static time readers to the active scene's FrameTime, and measures real frame
 * lengths for RealClock.
 */
#include "engine/time.h"

#include <algorithm>
#include <cassert>
#include <chrono>

#include "engine/scene.h"

namespace engine {
namespace {
FrameTime& Now() {
  Scene* s = Scene::Active();
  assert(s != nullptr && "Time read without an active scene");
  return s->time();
}
}  // namespace

// Code running in a fixed step gets the fixed length here, so the same call suits both kinds of
// update.
float Time::deltaTime() { return Now().inFixedStep ? Now().fixedDeltaTime : Now().deltaTime; }
float Time::unscaledDeltaTime() { return Now().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(Now().time); }
float Time::unscaledTime() { return static_cast<float>(Now().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(Now().unscaledTime); }
float Time::timeScale() { return Now().timeScale; }
// Negative scales become 0, so scaled time can stop but not run backwards.
void Time::SetTimeScale(float scale) { Now().timeScale = std::max(0.0f, scale); }
float Time::fixedDeltaTime() { return Now().fixedDeltaTime; }
std::int64_t Time::frameCount() { return Now().frameCount; }

RealClock::RealClock(double maxDelta) : maxDelta_(maxDelta) {}

double RealClock::NextFrameDelta() {
  const std::int64_t now =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count();
  // The first call has no earlier reading to subtract, so it only sets the baseline.
  if (lastNanos_ < 0) {
    lastNanos_ = now;
    return 0.0;
  }
  const double delta = static_cast<double>(now - lastNanos_) * 1e-9;
  // Stores the real reading, not the capped one, so the excess is dropped: after a 2 s stall with
  // the default cap, this call returns 1/3 and the next measures from here.
  lastNanos_ = now;
  return std::min(delta, maxDelta_);
}

}  // namespace engine
