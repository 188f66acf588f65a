// One advertising back-end behind AdsManager. Show* return false when the
// back-end has nothing loaded to show (the callback is then dropped); a
// shown rewarded advertisement calls back with true only when the player
// earned the reward, and not at all when it was closed early. Callbacks run
// on the main thread, possibly before Show* returns (a back-end that
// completes at once).
#pragma once

#include <functional>

#include "services/api_infor.h"

class IAds {
 public:
  virtual ~IAds() = default;
  virtual void Init(const ApiInfor& infor) = 0;
  virtual bool ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual bool ShowFull(std::function<void()> callBack) = 0;
  virtual bool ShowReward(std::function<void(bool)> callBack) = 0;
  virtual bool IsRewardReady() const = 0;
};
