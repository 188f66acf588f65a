/*
 * Tests the countdown on its own, without the game scene. Running the scene makes it tick, while
 * the fixture's clock is advanced by hand to stand for time spent away between a save and a
 * restore. The state passes through PlayerPrefs under keys made from the object's name, so timers
 * named alike share one saved state, even across scenes.
 */
#include "progress/local_count_down.h"

#include <stdlib.h>
#include <time.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/memory_preference_store.h"
#include "engine/player_prefs.h"
#include "engine/scene.h"
#include "progress_test_env.h"

namespace {

using engine::PlayerPrefs;
using std::chrono::seconds;

// A store whose disk fills up: each key written takes one unit of room, and a
// change that does not fit whole fails, a batch as a whole as on disk.
class FillingStore final : public engine::PreferenceStore {
 public:
  std::size_t room = 100;
  bool IsPersistent() const override { return false; }

 protected:
  std::optional<Value> Find(std::string_view key) const override {
    const auto any = memory_.GetAny(key);
    if (!any) return std::nullopt;
    if (any->kind == "integer") return Value(std::stoi(any->bytes));
    return Value(any->bytes);
  }
  // Overwriting a key takes room too. The test for zero comes before the decrement because room is
  // unsigned and would wrap.
  bool Store(std::string_view key, const Value& value) override {
    if (room == 0) return false;
    --room;
    if (const auto* number = std::get_if<std::int32_t>(&value)) return memory_.SetInt(key, *number);
    return memory_.SetString(key, std::get<std::string>(value));
  }
  // The whole batch is measured before anything is written, so a refused one changes neither the
  // stored values nor the room.
  bool StoreMany(std::span<const Write> writes) override {
    if (writes.size() > room) return false;
    room -= writes.size();
    return memory_.SetMany(writes);
  }
  bool Erase(std::string_view key) override { return memory_.DeleteKey(key); }
  bool EraseAll() override { return memory_.DeleteAll(); }
  bool Flush() override { return true; }

 private:
  engine::MemoryPreferenceStore memory_;
};

class LocalCountDownTest : public ProgressTest {
 protected:
  LocalCountDown& Create(int maxTime) { return scene.CreateObject("Timer").AddComponent<LocalCountDown>(maxTime); }
  engine::Scene scene;
};

TEST_F(LocalCountDownTest, KeysArePrefixedWithTheObjectNameAndDoneReadsAbsentAsOne) {
  LocalCountDown& timer = Create(60);
  EXPECT_EQ(timer.lastTimeKey(), "Timerl");
  EXPECT_EQ(timer.countTimeKey(), "Timerc");
  EXPECT_EQ(timer.doneKey(), "Timerd");
  EXPECT_TRUE(timer.Done());
  int changes = 0;
  engine::Subscription sub = timer.OnStateChanged.Subscribe([&] { ++changes; });
  timer.SetDone(false);
  // The default of 7 tells a stored 0 from a missing key.
  EXPECT_EQ(PlayerPrefs::GetInt("Timerd", 7), 0);
  EXPECT_EQ(changes, 1);
}

TEST_F(LocalCountDownTest, AFullIntervalCompletesMaxTimeRealSecondsAfterItStarts) {
  LocalCountDown& timer = Create(5);
  std::vector<std::int64_t> ticks;
  int completions = 0;
  engine::Subscription tick = timer.OnTick.Subscribe([&] { ticks.push_back(timer.timeCount.count()); });
  engine::Subscription done = timer.OnComplete.Subscribe([&] { ++completions; });
  scene.time().timeScale = 0.25f;  // real time: the game's time scale does not matter

  // The listeners must be in place already, since starting raises two ticks at once, 5 and 4. The
  // rest follow a second apart: 0 comes at 4 s and -1, which completes the countdown, at 5 s.
  timer.StartCountDown(true);
  EXPECT_FALSE(timer.Done());
  EXPECT_TRUE(timer.IsTicking());
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{5, 4}));
  scene.RunFor(4.9);
  EXPECT_EQ(completions, 0);
  scene.RunFor(0.2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(ticks.back(), -1);
  EXPECT_TRUE(timer.Done());
  EXPECT_FALSE(timer.IsTicking());
  scene.RunFor(3);
  EXPECT_EQ(completions, 1);
}

// Time beyond the remaining seconds is split into whole intervals. With 100 left and 850 away, 750
// are over: one interval for the 100, two more for 600, and the last 150 leave 300 - 150 = 150.
// The cap comes after the subtraction, so 500 - 10 = 490 becomes 300, not 290.
TEST_F(LocalCountDownTest, RestoreCreditsEveryIntervalThatRanOutWhileAway) {
  struct Case {
    const char* name;
    int stored;  // remaining seconds at the save
    std::int64_t away;
    int remaining;  // after the restore
    int restored;   // OnRestore's argument
  };
  const int interval = 300;
  const Case cases[] = {
      {"part of the remaining time", 100, 40, 60, 0},
      {"exactly the remaining time", 100, 100, 300, 1},
      {"two and a half intervals more", 100, 100 + 750, 150, 3},
      {"nothing stored: a full interval", 0, 10, 290, 0},
      {"a completed countdown: a full interval", -1, 10, 290, 0},
      {"clock set back: no credit", 100, -3600, 100, 0},
      {"interval shortened since", 500, 10, 300, 0},
  };
  for (const Case& c : cases) {
    engine::Scene local;
    auto& timer = local.CreateObject("Timer").AddComponent<LocalCountDown>(interval);
    // A missing key reads as done and the case before may have stored done, so this makes the
    // final check depend on the restore alone.
    timer.SetDone(false);
    timer.timeCount = seconds(c.stored);
    timer.SaveCountDown();
    clock.Advance(c.away);
    std::vector<int> restored;
    engine::Subscription sub = timer.OnRestore.Subscribe([&](int n) { restored.push_back(n); });
    timer.RestoreCountDown();
    EXPECT_EQ(timer.timeCount.count(), c.remaining) << c.name;
    // OnRestore is raised once per restore, with 0 when no interval ran out.
    EXPECT_EQ(restored, std::vector<int>{c.restored}) << c.name;
    EXPECT_EQ(timer.Done(), c.restored > 0) << c.name;
  }
}

TEST_F(LocalCountDownTest, TheSaveTimeIsOneInstantAcrossADaylightSavingChange) {
  const char* oldTz = getenv("TZ");
  // Copied because setenv may invalidate the text getenv points to. Later oldTz is only compared
  // with null.
  const std::string saved = oldTz != nullptr ? oldTz : "";
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  clock.Set(1698539400);  // 2023-10-29 00:30 UTC, 02:30 summer time
  // The interval is longer than the 5000 s left, so the cap plays no part: 5000 - 3600 = 1400. A
  // save time kept as local wall time would see no time pass and leave 5000.
  LocalCountDown& timer = Create(7200);
  timer.SetDone(false);
  timer.timeCount = seconds(5000);
  timer.SaveCountDown();
  clock.Advance(3600);  // 02:30 again on the wall, winter time
  timer.RestoreCountDown();
  EXPECT_EQ(timer.timeCount.count(), 1400);
  if (oldTz != nullptr) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  // The zone belongs to the whole process, so later tests would otherwise still run in this one.
  tzset();
}

TEST_F(LocalCountDownTest, AnUnreadableSaveTimeCountsFromNow) {
  LocalCountDown& timer = Create(300);
  PlayerPrefs::SetString("Timerl", "yesterday-ish");
  PlayerPrefs::SetInt("Timerc", 100);
  engine::LogCapture log;
  timer.RestoreCountDown();
  // The stored 100 seconds are kept and the time away counts as zero.
  EXPECT_EQ(timer.timeCount.count(), 100);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Timer"));
}

TEST_F(LocalCountDownTest, ASaveThatDoesNotFitLeavesTheLastOneWhole) {
  FillingStore store;
  PlayerPrefs::Use(store);
  LocalCountDown& timer = Create(300);
  timer.SetDone(false);
  timer.timeCount = seconds(100);
  timer.SaveCountDown();
  clock.Advance(30);
  timer.timeCount = seconds(70);
  store.room = 1;  // room for the new time but not for the remaining seconds
  // Both keys go in one batch of two, which is refused. The restore then takes 50 s from the 100
  // saved first. The new time with the old seconds would give 80, the old time with the new
  // seconds 20.
  timer.SaveCountDown();
  clock.Advance(20);
  timer.RestoreCountDown();
  EXPECT_EQ(timer.timeCount.count(), 50) << "counted from the save that was kept, time and seconds together";
  // The store is local to this test, so PlayerPrefs must let go of it before it is destroyed.
  PlayerPrefs::Reset();
}

TEST_F(LocalCountDownTest, DisablingSavesAndReEnablingResumesWithTheTimeAway) {
  LocalCountDown& timer = Create(300);
  timer.StartCountDown(true);
  scene.RunFor(10.5);
  // 289 here: 299 right after the start, then ten ticks. After 20 s away the restore gives 269 and
  // the immediate tick 268, which the 1000 s pause below outlasts.
  const auto before = timer.timeCount.count();
  timer.SetEnabled(false);
  EXPECT_FALSE(timer.IsTicking());
  EXPECT_EQ(PlayerPrefs::GetInt("Timerc"), before);
  EXPECT_FALSE(timer.Done()) << "stored as running";
  clock.Advance(20);
  timer.SetEnabled(true);
  EXPECT_TRUE(timer.IsTicking());
  EXPECT_EQ(timer.timeCount.count(), before - 20 - 1) << "restored, then the first tick at once";

  timer.OnApplicationPause(true);
  EXPECT_FALSE(timer.IsTicking());
  clock.Advance(1000);
  timer.OnApplicationPause(false);
  EXPECT_TRUE(timer.Done()) << "ran out while paused";
  EXPECT_FALSE(timer.IsTicking());
}

// Hours appear from 3600 s on and do not wrap at a day: 93784 is 26 h, 3 min and 4 s. The -1 of a
// completed countdown reads as zero.
TEST_F(LocalCountDownTest, TimeTexts) {
  struct Case {
    std::int64_t total;
    const char* text;
  };
  const Case cases[] = {
      {0, "0:00"},       {65, "1:05"},        {245, "4:05"},       {3599, "59:59"}, {3600, "1:00:00"},
      {3725, "1:02:05"}, {86399, "23:59:59"}, {93784, "26:03:04"}, {-1, "0:00"},
  };
  LocalCountDown& timer = Create(60);
  for (const Case& c : cases) {
    timer.timeCount = seconds(c.total);
    EXPECT_EQ(timer.GetTime(), c.text) << c.total;
  }
}

}  // namespace
