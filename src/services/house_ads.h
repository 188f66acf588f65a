// The desktop's advertising back-end: our own advertisement screen
// (HouseAdPopup) in place of an ad network. An advertisement kind is
// "loaded" when its ad-unit id is set; a shown one is loaded again when it
// closes. The banner is a flag (no game screen asks for one). With isDebug
// the ids are logged as they are set up. Every load builds the request an ad
// network would get (lastRequest): the non-empty test-device ids and, unless
// the rating is None, "max_ad_content_rating" with its name.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "services/i_ads.h"

struct AdLoadRequest {
  std::string adUnitId;
  std::vector<std::string> testDevices;
  std::vector<std::pair<std::string, std::string>> extras;
};

class HouseAds : public IAds {
 public:
  void Init(const ApiInfor& infor) override;
  bool ShowBanner() override;
  void HideBanner() override;
  bool ShowFull(std::function<void()> callBack) override;
  bool ShowReward(std::function<void(bool)> callBack) override;
  bool IsRewardReady() const override { return rewardLoaded_; }

  bool isDebug = false;
  AdLoadRequest lastRequest;
  bool bannerShown = false;
  ApiInfor apiInfor;

 private:
  bool Show(std::function<void()> earned, std::function<void()> closed);
  // Loads one advertisement kind: true when its id is set.
  bool Load(const std::string& adUnitId);

  bool hasBanner_ = false, fullLoaded_ = false, rewardLoaded_ = false;
};
