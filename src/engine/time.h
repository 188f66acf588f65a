// The frame clock as the game reads it. Scaled time follows timeScale; unscaled
// time is the clock's own. Values belong to the active scene (see Scene::Active).
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

struct FrameTime {
  double time = 0.0;          // scaled seconds since the scene began
  double unscaledTime = 0.0;  // clock seconds since the scene began
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
};

// Static view of the active scene's clock.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float fixedDeltaTime();
  static std::int64_t frameCount();
};

// Where frame lengths come from: fixed for tests and the runner, real for the app.
class Clock {
 public:
  virtual ~Clock() = default;
  // Unscaled seconds to advance for the next frame.
  virtual double NextFrameDelta() = 0;
};

class FixedClock final : public Clock {
 public:
  explicit FixedClock(double step = 1.0 / 60.0) : step_(step) {}
  double NextFrameDelta() override { return step_; }
  double step() const { return step_; }

 private:
  double step_;
};

// Measures real time between frames; a long stall (a breakpoint, a dragged
// window) counts as at most maxDelta so the game does not leap.
class RealClock final : public Clock {
 public:
  explicit RealClock(double maxDelta = 1.0 / 3.0);
  double NextFrameDelta() override;

 private:
  double maxDelta_;
  std::int64_t lastNanos_ = -1;
};

}  // namespace engine
