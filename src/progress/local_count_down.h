// A named countdown that keeps running while the game is closed.
//
// Its object's name N (read when the component is created) prefixes three
// preference keys: N+"l" the local date and time of the last save, N+"c" the
// remaining whole seconds then (0 or absent: a full interval), N+"d" the done
// flag (1 = not running; absent reads as 1). Distinct countdowns need
// distinct object names.
//
// States: done (flag 1, not ticking); running (flag 0, ticking once per
// second of real time, independent of the time scale); stored-running (flag
// 0, not ticking: disabled, destroyed or paused, with a save). UpDateState
// turns stored-running back into running or done, crediting the calendar
// time that passed (WallClock): every interval that ran out while away
// counts, a clock set back gives nothing.
//
// StartCountDown(true) starts a full interval; it completes MaxTime seconds
// later, when the remaining time passes below zero. StartCountDown(false)
// resumes from the remaining time and does not touch the done flag.
//
// SaveCountDown writes N+"l" and N+"c" as one change of the store: a save
// that cannot be written leaves the previous pair whole.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"

class LocalCountDown : public engine::Component {
 public:
  LocalCountDown() = default;
  explicit LocalCountDown(int maxTime, bool updateOnAwake = false) : MaxTime(maxTime), isUpdateOnAwake(updateOnAwake) {}

  int MaxTime = 100000000;  // seconds per interval
  bool isUpdateOnAwake = false;
  std::chrono::seconds timeCount{0};         // remaining time
  const std::chrono::seconds deltaTime{-1};  // step per tick

  engine::Event<> OnStateChanged;  // the done flag was written
  engine::Event<> OnComplete;      // a running countdown passed below zero
  engine::Event<> OnTick;          // the remaining time changed
  engine::Event<int> OnRestore;    // intervals that ran out while away (0: none)

  bool Done() const;
  void SetDone(bool done);
  bool IsTicking() const { return ticking_; }
  bool isInited() const { return inited_; }

  void StartCountDown(bool fromStart);
  void StopCountDown();
  // Restores and resumes unless done.
  void UpDateState();
  void RestoreCountDown();
  void SaveCountDown();
  // When the stored state was saved (Unix seconds); now when nothing readable is stored.
  std::int64_t GetTimeSaved() const;
  // The remaining time as "m:ss" under an hour, else "h:mm:ss" with total
  // hours (26:03:04 for a day and 2 h 3 min 4 s); below zero shows 0:00.
  std::string GetTime() const;
  void DebugState() const;

  // The application went to the background (true) or came back (false).
  void OnApplicationPause(bool paused);

  const std::string& lastTimeKey() const { return lastTime_; }
  const std::string& countTimeKey() const { return countTime_; }
  const std::string& doneKey() const { return done_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine TickEverySecond();
  void Suspend();

  std::string lastTime_;
  std::string countTime_;
  std::string done_;
  engine::RoutineHandle routine_;
  bool ticking_ = false;
  bool inited_ = false;
};
