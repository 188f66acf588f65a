// The game's analytics: a fixed set of gameplay events, each forwarded at
// once to every back-end (trackings). When it starts it adds the hosted
// service's back-end, the player's on-disk log (when the player's data
// folder is in use) and, when KeepForSession is set, the in-memory one the
// runner's dumps read, and initialises them all. Level numbers are 1-based
// (GameData::CurLevelView). Reporting allocates nothing itself: back-ends
// that keep events pay for what they keep.
//
//   TrackingLevelPlaying   "PLAYING"            level (integer)
//   TrackingPlayingTime    "PLAYING_TIME"       Level, Time (whole seconds), Result (ResultType name)
//   TrackingUseBooster     "USE_BOOSTER"        Booster, Level
//   TrackingUseCurrency    "USER_USE_CURRENCY"  Item, Level
//   TrackingBuyBooster     "BUY_BOOSTER"        Booster (BOOSTER_TYPE name), Level
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/manual_singleton.h"
#include "services/i_tracking.h"

class SessionTracking;

class TrackingManager : public ManualSingleton<TrackingManager> {
 public:
  enum class ResultType { PauseQuitOrReplay = 0, Gameover = 1, Win = 2 };
  static const char* ResultName(ResultType result);
  // The level being played as the player counts it (0 without saved data).
  static int LevelView();

  // The name the reset booster is reported under.
  static constexpr const char* kResetBoosterName = "Reset";

  // The runner's switch for the in-memory back-end, read when a manager starts.
  static inline bool KeepForSession = false;

  void TrackEvent(std::string_view eventName);
  void TrackEvent(std::string_view eventName, std::span<const TrackingParam> parameters);

  void TrackingLevelPlaying(int level);
  void TrackingPlayingTime(int level, double seconds, ResultType result);
  void TrackingUseBooster(std::string_view boosterName, int level);
  void TrackingUseCurrency(std::string_view item, int level);
  void TrackingBuyBooster(std::string_view boosterName, int level);

  // The in-memory back-end (null before Start or without KeepForSession).
  SessionTracking* session() const { return session_; }

  std::vector<std::unique_ptr<ITracking>> trackings;

 protected:
  void Start() override;

 private:
  SessionTracking* session_ = nullptr;
};

// The running game's manager, or null (tests of one screen, tools).
inline TrackingManager* Tracking() { return TrackingManager::Instance(); }
