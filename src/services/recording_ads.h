// A back-end that records what was asked of it, for tests and the runner's
// "fill" advertising. With completeAtOnce it always has both advertisements
// and finishes them in the call (the reward earned); otherwise a shown
// advertisement waits for Finish(earned), and rewardReady / fullReady say
// whether one is loaded.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/i_ads.h"

class RecordingAds : public IAds {
 public:
  explicit RecordingAds(bool atOnce = false) : completeAtOnce(atOnce) {}

  void Init(const ApiInfor& infor) override;
  bool ShowBanner() override;
  void HideBanner() override;
  bool ShowFull(std::function<void()> callBack) override;
  bool ShowReward(std::function<void(bool)> callBack) override;
  bool IsRewardReady() const override { return completeAtOnce || rewardReady; }

  // Ends the advertisement being shown: the reward callback runs when earned,
  // the interstitial's always.
  void Finish(bool earned);
  bool IsShowing() const { return static_cast<bool>(pendingReward_) || static_cast<bool>(pendingFull_); }

  bool completeAtOnce = false;
  bool rewardReady = false;
  bool fullReady = false;
  bool bannerShown = false;
  ApiInfor infor;
  std::vector<std::string> calls;  // "Init", "ShowBanner", "ShowReward", ...

 private:
  std::function<void(bool)> pendingReward_;
  std::function<void()> pendingFull_;
};
