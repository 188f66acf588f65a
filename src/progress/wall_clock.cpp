#include "progress/wall_clock.h"

#include "progress/system_wall_clock.h"

namespace {

SystemWallClock& System() {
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
