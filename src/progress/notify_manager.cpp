/*
 * Schedules reminders when the game is paused and cancels them when it resumes. Awake supplies a
 * service if none was set, Start registers the channel and runs Prepare, and pauses are ignored
 * until Prepare has set isRequested. The ids are kept in the preferences, so a new run of the game
 * can cancel what an earlier one scheduled.
 */
#include "progress/notify_manager.h"

#include "engine/player_prefs.h"
#include "progress/countdown_manager.h"
#include "progress/game_data.h"
#include "progress/local_count_down.h"
#include "progress/recording_notification_service.h"
#include "progress/wall_clock.h"

namespace {
constexpr const char* kKey1 = "identifier1";
constexpr const char* kKey2 = "identifier2";
constexpr const char* kKey3 = "identifier3";
constexpr int kLifeMargin = 5;   // seconds after the countdown, so the life is surely back
constexpr int kSpinMargin = 10;

// A missing countdown counts as nothing left, so its reminder comes after the margin alone.
// LocalCountDown's Suspend does not change timeCount, so it does not matter which of the two is
// paused first.
std::int64_t RemainingSeconds(const LocalCountDown* countdown) {
  return countdown != nullptr ? countdown->timeCount.count() : 0;
}
}  // namespace

int NotifyManager::identifier1() { return engine::PlayerPrefs::GetInt(kKey1, 0); }
void NotifyManager::SetIdentifier1(int id) { engine::PlayerPrefs::SetInt(kKey1, id); }
int NotifyManager::identifier2() { return engine::PlayerPrefs::GetInt(kKey2, 0); }
void NotifyManager::SetIdentifier2(int id) { engine::PlayerPrefs::SetInt(kKey2, id); }
int NotifyManager::identifier3() { return engine::PlayerPrefs::GetInt(kKey3, 0); }
void NotifyManager::SetIdentifier3(int id) { engine::PlayerPrefs::SetInt(kKey3, id); }

void NotifyManager::Awake() {
  // A service set earlier is kept. The other methods use service_ without a test, so it must never
  // be null after this.
  if (service_ == nullptr) service_ = std::make_unique<RecordingNotificationService>();
}

void NotifyManager::Start() {
  RegisterChannel();
  StartRoutine(Prepare());
}

void NotifyManager::RegisterChannel() { service_->RegisterChannel(kChannelId, "Default Channel", "Generic notifications", 4); }

engine::Routine NotifyManager::Prepare() {
  RegisterChannel();
  CancelStored();
  isRequested = true;
  co_return;
}

// An id of 0 means nothing stored or nothing scheduled and is skipped. The ids stay stored
// afterwards, and cancelling one again does nothing.
void NotifyManager::CancelStored() {
  for (const int id : {identifier1(), identifier2(), identifier3()})
    if (id != 0) service_->Cancel(id);
}

void NotifyManager::OnApplicationPause(bool paused) {
  GameData* data = GameData::Instance();
  if (data == nullptr || !isRequested) return;
  if (!paused) {
    CancelStored();
    return;
  }
  const CountdownManager* countdowns = CountdownManager::Instance();
  const LocalCountDown* lives = countdowns != nullptr ? countdowns->LiveCountdown : nullptr;
  const LocalCountDown* spin = countdowns != nullptr ? countdowns->SpinCountdown : nullptr;
  const std::int64_t now = WallClock::Current().NowUnixSeconds();
  const int life = data->Life();
  const std::int64_t r = RemainingSeconds(lives);
  const std::int64_t interval = lives != nullptr ? lives->MaxTime : 0;
  // The running interval already brings one life, so only 4 - life whole intervals follow it. With
  // 2 lives, 600 s left and an interval of 1800 s, one life is announced at now + 605 and full
  // lives at now + 600 + 3600 + 5 = now + 4205.
  if (life < 4) {
    SetIdentifier1(service_->Schedule(kFullLiveTitle, kLiveText, "_notification_full_live",
                                      now + r + (4 - life) * interval + kLifeMargin));
    SetIdentifier2(service_->Schedule(kOneLiveTitle, kLiveText, "_notification_one_live", now + r + kLifeMargin));
  } else if (life == 4) {
    // The next life is also the last one missing, so a single reminder is enough.
    SetIdentifier1(service_->Schedule(kFullLiveTitle, kLiveText, "_notification_full_live", now + r + kLifeMargin));
  }
  // Independent of the lives, so one pause can schedule up to three reminders.
  if (data->NumOfAdsSpin() <= 0)
    SetIdentifier3(service_->Schedule(kFreeSpinTitle, kSpinText, "_notification_full_free_spin",
                                      now + RemainingSeconds(spin) + kSpinMargin));
}
