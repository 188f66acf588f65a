// The device's calendar clock. The player may set it back; callers decide
// what that means (countdowns give no credit for it).
#pragma once

#include "progress/wall_clock.h"

class SystemWallClock final : public WallClock {
 public:
  std::int64_t NowUnixSeconds() const override;
};
