// The calendar clock that countdowns measure offline time with, kept apart
// from the frame clock so that tests and the runner can close the game for
// hours in an instant. Current() is the installed clock, else the system one;
// Use() borrows (the clock must outlive its use or be replaced first) and
// Reset() goes back to the system clock.
#pragma once

#include <cstdint>
#include <string>

class WallClock {
 public:
  virtual ~WallClock() = default;
  // Seconds since 1970-01-01 00:00 UTC.
  virtual std::int64_t NowUnixSeconds() const = 0;

  static WallClock& Current();
  // "2026-05-01T08:00:00Z": seconds since 1970 as a UTC time of ISO 8601.
  static std::string Iso8601(std::int64_t unixSeconds);
  static void Use(WallClock& clock);
  static void Reset();

 protected:
  WallClock() = default;
  WallClock(const WallClock&) = default;
  WallClock& operator=(const WallClock&) = default;
};
