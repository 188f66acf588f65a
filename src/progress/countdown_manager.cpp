/*
 * Refills lives and the advertisement spin over time, and ends unlimited lives when their period
 * runs out. Awake only subscribes; Start then checks the saved counts and has the countdowns catch
 * up on time spent away. From there control runs in a loop through GameData: a countdown event
 * changes a saved count, the setter raises its change event, and the handler here stops or starts
 * the countdown. Those handlers run inside the setters, which is what resumingSpin_ relies on.
 */
#include "progress/countdown_manager.h"

#include <cassert>

#include "board/game_config.h"
#include "progress/game_data.h"
#include "progress/local_count_down.h"

namespace {

GameData& Progress() {
  GameData* data = GameData::Instance();
  assert(data != nullptr && "CountdownManager needs GameData in the scene");
  return *data;
}

}  // namespace

void CountdownManager::Awake() {
  assert(LiveCountdown != nullptr && SpinCountdown != nullptr && UnLimitLive != nullptr &&
         "CountdownManager: assign its three countdowns before creating it");

  liveRestore_ = LiveCountdown->OnRestore.Subscribe([this](int intervals) { AddLife(intervals); });
  liveComplete_ = LiveCountdown->OnComplete.Subscribe([this] {
    // Must be set before AddLife: SetLife reads and clears it, and so announces the change with
    // true, a restart.
    Progress().IsCountDownChangedLife = true;
    AddLife(1);
  });
  lifeChanged_ = GameData::OnLifeChanged.Subscribe([this](bool fromStart) { OnLifeChanged(fromStart); });

  adsSpinChanged_ = GameData::OnNumAdsSpinChanged.Subscribe([this] { OnNumAdsSpinChanged(); });
  spinComplete_ = SpinCountdown->OnComplete.Subscribe([] {
    Progress().SetNumOfAdsSpin(1);
    GameData::OnNumAdsSpinChanged.Raise();
  });
  spinRestore_ = SpinCountdown->OnRestore.Subscribe([this](int intervals) {
    // With time left the restore goes on to resume the countdown from that time.
    resumingSpin_ = intervals == 0;
    // However long the absence, it earns one spin: 3 intervals add 1, not 3.
    AddAdsSpin(intervals > 0 ? 1 : 0);
    resumingSpin_ = false;
  });

  unLimitComplete_ = UnLimitLive->OnComplete.Subscribe([] { Progress().SetIsUnLimitLive(false); });
  unLimitRestore_ = UnLimitLive->OnRestore.Subscribe([](int intervals) {
    if (intervals > 0) Progress().SetIsUnLimitLive(false);
  });
}

void CountdownManager::Start() {
  GameData& data = Progress();
  if (data.Life() >= GameConfig::MaxLife) {
    LiveCountdown->StopCountDown();
  } else {
    LiveCountdown->SetDone(false);
    LiveCountdown->UpDateState();  // offline lives are credited here
  }
  if (data.NumOfAdsSpin() <= 0) {
    SpinCountdown->SetDone(false);
    SpinCountdown->UpDateState();
  }
  if (data.IsUnLimitLive()) LiveCountdown->UpDateState();
}

void CountdownManager::AddLife(int amount) {
  GameData& data = Progress();
  // SetLife clamps and raises OnLifeChanged before it returns. With 3 lives and 4 intervals, 7
  // becomes 5, the handler stops the countdown, and OnFullLive follows below.
  data.SetLife(data.Life() + amount);
  if (data.Life() < GameConfig::MaxLife) {
    LiveCountdown->StartCountDown(false);
  } else {
    GameData::OnFullLive.Raise();
  }
}

void CountdownManager::OnLifeChanged(bool fromStart) {
  if (Progress().Life() >= GameConfig::MaxLife) {
    LiveCountdown->StopCountDown();
  } else if (!LiveCountdown->IsTicking()) {
    // Reached only when nothing ticks, so dropping from 4 lives to 3 does not delay the life
    // already on its way.
    LiveCountdown->StartCountDown(fromStart);
  }
}

void CountdownManager::OnNumAdsSpinChanged() {
  // The stored done flag is not asked: it can outlive the record it belonged to
  // (a reset, a replaced record) and would keep the spin from ever coming back.
  if (resumingSpin_) return;
  if (Progress().NumOfAdsSpin() <= 0 && !SpinCountdown->IsTicking()) SpinCountdown->StartCountDown(true);
}

void CountdownManager::AddAdsSpin(int amount) {
  GameData& data = Progress();
  data.SetNumOfAdsSpin(data.NumOfAdsSpin() + amount);
  GameData::OnNumAdsSpinChanged.Raise();
}

void CountdownManager::OnApplicationPause(bool paused) {
  if (paused && Progress().Life() < GameConfig::MaxLife) {
    // Saved as running, so the time away is credited on return.
    LiveCountdown->SetDone(false);
    LiveCountdown->StartCountDown(false);
  }
  LiveCountdown->OnApplicationPause(paused);
  SpinCountdown->OnApplicationPause(paused);
  UnLimitLive->OnApplicationPause(paused);
}
