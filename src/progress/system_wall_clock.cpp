/*
 * Cuts the system clock's time since its epoch down to whole seconds.
 */
#include "progress/system_wall_clock.h"

#include <chrono>

std::int64_t SystemWallClock::NowUnixSeconds() const {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}
