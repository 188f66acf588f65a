// The desktop's advertising back-end: our own advertisement screen
// (HouseAdPopup) in place of an ad network. An advertisement kind is
// "loaded" when its ad-unit id is set; a shown one is loaded again when it
// closes. The banner is a flag (no game screen asks for one). With isDebug
// the ids are logged as they are set up.
#pragma once

#include "services/i_ads.h"

class HouseAds : public IAds {
 public:
  void Init(const ApiInfor& infor) override;
  bool ShowBanner() override;
  void HideBanner() override;
  bool ShowFull(std::function<void()> callBack) override;
  bool ShowReward(std::function<void(bool)> callBack) override;
  bool IsRewardReady() const override { return rewardLoaded_; }

  bool isDebug = false;
  bool bannerShown = false;
  ApiInfor apiInfor;

 private:
  bool Show(std::function<void()> earned, std::function<void()> closed);

  bool hasBanner_ = false, fullLoaded_ = false, rewardLoaded_ = false;
};
