// Wires the three countdowns to the saved progress: lives come back one per
// LiveCountdown interval (also while the game is closed), the advertisement
// spin comes back after SpinCountdown, and UnLimitLive times an
// unlimited-lives period. Registered as Instance() when created.
//
// The countdowns are components of their own objects, named distinctly (the
// names prefix their stored keys), assigned before this component is
// created, and they must outlive it (children of its object, as the scene
// builds them); GameData must exist by then. Offline time is credited when the
// manager starts (its first frame), not when it is created, so every
// subscriber is in place first.
//
// The spin countdown starts a full interval whenever spins are at 0 or below
// and it is not ticking, whatever its stored done flag says; only a restore
// with time left resumes it from that time instead.
#pragma once

#include "common/manual_singleton.h"
#include "engine/event.h"

class LocalCountDown;

class CountdownManager : public ManualSingleton<CountdownManager> {
 public:
  LocalCountDown* LiveCountdown = nullptr;
  LocalCountDown* SpinCountdown = nullptr;
  LocalCountDown* UnLimitLive = nullptr;

  // Life += amount (clamped to 5); below 5 the lives countdown keeps running,
  // at 5 GameData::OnFullLive is raised.
  void AddLife(int amount);

  // The application went to the background (true) or came back (false).
  // Also passes the news on to the three countdowns, after its own part.
  void OnApplicationPause(bool paused);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnLifeChanged(bool fromStart);
  void OnNumAdsSpinChanged();
  void AddAdsSpin(int amount);

  engine::Subscription liveRestore_;
  engine::Subscription liveComplete_;
  engine::Subscription lifeChanged_;
  engine::Subscription adsSpinChanged_;
  engine::Subscription spinComplete_;
  engine::Subscription spinRestore_;
  engine::Subscription unLimitComplete_;
  engine::Subscription unLimitRestore_;
  bool resumingSpin_ = false;  // inside a restore that resumes the spin countdown itself
};
