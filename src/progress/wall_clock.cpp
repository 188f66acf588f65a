/*
 * Keeps one process-wide pointer that Use sets, Reset nulls and Current reads, and formats times
 * as UTC text.
 */
#include "progress/wall_clock.h"

#include <ctime>

#include "progress/system_wall_clock.h"

namespace {

SystemWallClock& System() {
  // Built on first use, so Current also works while other static objects are still being
  // initialised.
  static SystemWallClock clock;
  return clock;
}

WallClock*& Installed() {
  static WallClock* clock = nullptr;
  return clock;
}

}  // namespace

WallClock& WallClock::Current() {
  WallClock* clock = Installed();
  return clock != nullptr ? *clock : System();
}

void WallClock::Use(WallClock& clock) { Installed() = &clock; }

void WallClock::Reset() { Installed() = nullptr; }

std::string WallClock::Iso8601(std::int64_t unixSeconds) {
  const auto t = static_cast<std::time_t>(unixSeconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}
