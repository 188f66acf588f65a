// A calendar clock that only moves when told: for tests and the headless runner.
#pragma once

#include "progress/wall_clock.h"

class ManualWallClock final : public WallClock {
 public:
  explicit ManualWallClock(std::int64_t unixSeconds = 1'700'000'000) : now_(unixSeconds) {}

  std::int64_t NowUnixSeconds() const override { return now_; }
  void Set(std::int64_t unixSeconds) { now_ = unixSeconds; }
  void Advance(std::int64_t seconds) { now_ += seconds; }

 private:
  std::int64_t now_;
};
