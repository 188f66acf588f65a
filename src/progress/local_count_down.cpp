/*
 * Keeps the remaining time in a once-a-second routine while the object is active and in the
 * preferences while it is not. Disabling, destroying and pausing go through Suspend, which saves;
 * coming back goes through UpDateState, which restores and then resumes unless the countdown is
 * done. The done flag lives only in the preferences, while timeCount and ticking_ are the state in
 * memory that the routine and the public calls share.
 */
#include "progress/local_count_down.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "progress/wall_clock.h"

namespace {

using std::chrono::seconds;

// Local date and time with its offset from UTC, so a save made before a
// daylight-saving change reads back as the same instant after it.
constexpr const char* kDateTimeFormat = "%Y-%m-%d %H:%M:%S %z";

// A time that cannot be converted gives an empty string, which GetTimeSaved takes as nothing
// stored. With a four-digit year the text is 25 characters, well within the buffer.
std::string FormatLocalDateTime(std::int64_t unixSeconds) {
  const auto t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return {};
  char text[40];
  const std::size_t length = std::strftime(text, sizeof text, kDateTimeFormat, &local);
  return std::string(text, length);
}

std::optional<std::int64_t> ParseLocalDateTime(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, offset = 0, consumed = 0;
  char sign = 0;
  // The result counts the eight assigned fields and not %n. Comparing consumed with the size then
  // refuses text with anything after the offset.
  if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d %c%4d%n", &y, &mo, &d, &h, &mi, &s, &sign, &offset, &consumed) !=
          8 ||
      static_cast<std::size_t>(consumed) != text.size() || (sign != '+' && sign != '-')) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(mo)),
                                         std::chrono::day(static_cast<unsigned>(d))};
  // Second 60 is let through because strftime may write a leap second.
  if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60) return std::nullopt;
  const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
  const std::int64_t offsetSeconds = (offset / 100) * 3600 + (offset % 100) * 60;
  // The offset is taken away to get from local time to UTC. "1970-01-01 02:00:00 +0130" reads as
  // 7200 s with an offset of 130, so 3600 + 1800 = 5400 s, and gives 1800.
  return days * 86400 + h * 3600 + mi * 60 + s - (sign == '-' ? -offsetSeconds : offsetSeconds);
}

}  // namespace

// --- lifecycle ----------------------------------------------------------------

void LocalCountDown::Awake() {
  // The keys must be in place before UpDateState, which reads the preferences through them.
  const std::string& name = gameObject().name();
  lastTime_ = name + "l";
  countTime_ = name + "c";
  done_ = name + "d";
  if (isUpdateOnAwake) UpDateState();
}

void LocalCountDown::OnEnable() {
  // The first enable only notes that it happened. Restoring at creation is left to isUpdateOnAwake
  // or to an explicit call; later enables restore by themselves.
  if (inited_) {
    UpDateState();
  } else {
    inited_ = true;
  }
}

void LocalCountDown::OnDisable() { Suspend(); }
void LocalCountDown::OnDestroy() { Suspend(); }

void LocalCountDown::OnApplicationPause(bool paused) {
  if (paused) {
    Suspend();
  } else {
    UpDateState();
  }
}

// The done flag is left as it is, so a running countdown stays marked as running and UpDateState
// can pick it up again.
void LocalCountDown::Suspend() {
  StopRoutine(routine_);
  SaveCountDown();
  ticking_ = false;
}

// --- state --------------------------------------------------------------------

bool LocalCountDown::Done() const { return engine::PlayerPrefs::GetInt(done_, 1) != 0; }

// OnStateChanged is raised at every write, also when the flag keeps its value.
void LocalCountDown::SetDone(bool done) {
  engine::PlayerPrefs::SetInt(done_, done ? 1 : 0);
  OnStateChanged.Raise();
}

void LocalCountDown::UpDateState() {
  if (Done()) return;
  RestoreCountDown();
  // Asked again because the restore may have finished the countdown. If an OnRestore handler has
  // already started a new interval, ticking_ makes this call return without a second routine.
  if (!Done()) StartCountDown(false);
}

void LocalCountDown::RestoreCountDown() {
  const std::int64_t now = WallClock::Current().NowUnixSeconds();
  const std::int64_t elapsed = std::max<std::int64_t>(now - GetTimeSaved(), 0);
  // At least 1, since the interval is divided by below.
  const std::int64_t interval = std::max(MaxTime, 1);
  // A stored -1 is a countdown that completed: like 0 it means a full interval.
  std::int64_t remaining = engine::PlayerPrefs::GetInt(countTime_, 0);
  if (remaining <= 0) remaining = interval;
  if (elapsed >= remaining) {
    // With an interval of 1800, 600 left and 4500 s away, over is 3900 and holds 2 whole
    // intervals. That credits 3, and 300 s of the next one are used up, so timeCount becomes 1500.
    const std::int64_t over = elapsed - remaining;
    const std::int64_t intervals = over / interval;
    timeCount = seconds(interval - (over - intervals * interval));
    // The old run is fully ended before OnRestore is raised, so a handler can start the next
    // countdown without having it stopped here.
    SetDone(true);
    StopRoutine(routine_);
    ticking_ = false;
    const auto credited = std::min<std::int64_t>(intervals + 1, std::numeric_limits<int>::max());
    OnRestore.Raise(static_cast<int>(credited));
  } else {
    // The cap matters when MaxTime is now shorter than the remaining time that was saved.
    timeCount = seconds(std::min(remaining - elapsed, interval));
    OnRestore.Raise(0);
  }
}

void LocalCountDown::SaveCountDown() {
  const std::string savedAt = FormatLocalDateTime(WallClock::Current().NowUnixSeconds());
  const auto remaining = std::clamp<std::int64_t>(timeCount.count(), std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max());
  // One change: a new time beside an old remaining time would credit the wrong time away.
  const engine::PreferenceStore::Write writes[] = {{lastTime_, std::string_view(savedAt)},
                                                   {countTime_, static_cast<std::int32_t>(remaining)}};
  engine::PlayerPrefs::Store().SetMany(writes);
}

std::int64_t LocalCountDown::GetTimeSaved() const {
  const std::string text = engine::PlayerPrefs::GetString(lastTime_);
  if (!text.empty()) {
    if (const auto saved = ParseLocalDateTime(text)) return *saved;
    engine::Log::Warning("countdown ", gameObject().name(), ": unreadable save time \"", text, "\", counting from now");
  }
  // Counting from now makes the elapsed time zero in RestoreCountDown, so nothing is credited.
  return WallClock::Current().NowUnixSeconds();
}

// --- ticking ------------------------------------------------------------------

void LocalCountDown::StartCountDown(bool fromStart) {
  if (fromStart) {
    SetDone(false);
    timeCount = seconds(MaxTime);
    OnTick.Raise();
  }
  // A countdown that is already ticking keeps its routine; with fromStart it simply goes on from
  // the new full time.
  if (ticking_) return;
  routine_ = StartRoutine(TickEverySecond());
  ticking_ = routine_.running();  // refused on an inactive object (logged)
  if (!ticking_) return;
  // The first step is taken at once. With MaxTime 10 the time goes from 10 to 9 here, and ten
  // waits later it reaches -1, so completion comes after 10 seconds.
  timeCount += deltaTime;
  OnTick.Raise();
}

void LocalCountDown::StopCountDown() {
  SetDone(true);
  ticking_ = false;
  StopRoutine(routine_);
}

engine::Routine LocalCountDown::TickEverySecond() {
  for (;;) {
    co_await engine::WaitForSecondsRealtime(1.0);
    timeCount += deltaTime;
    OnTick.Raise();
    if (!ticking_) co_return;  // a tick handler stopped the countdown
    // Zero is not yet the end: 0:00 stays up for its own second before the countdown completes.
    if (timeCount < seconds(0)) {
      SetDone(true);
      ticking_ = false;
      routine_ = {};  // ends by returning; handlers may start the next interval
      OnComplete.Raise();
      co_return;
    }
  }
}

// --- texts --------------------------------------------------------------------

std::string LocalCountDown::GetTime() const {
  // 75 seconds give "1:15" and 3600 give "1:00:00"; the remaining -1 of a completed countdown is
  // shown as zero.
  const std::int64_t total = std::max<std::int64_t>(timeCount.count(), 0);
  const std::int64_t hours = total / 3600;
  const auto minutes = static_cast<int>(total / 60 % 60);
  const auto secs = static_cast<int>(total % 60);
  char text[32];
  if (hours == 0) {
    std::snprintf(text, sizeof text, "%d:%02d", minutes, secs);
  } else {
    std::snprintf(text, sizeof text, "%lld:%02d:%02d", static_cast<long long>(hours), minutes, secs);
  }
  return text;
}

void LocalCountDown::DebugState() const { engine::Log::Info("Done: ", Done() ? "True" : "False"); }
