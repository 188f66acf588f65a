/*
 * Logs each request in calls, refused ones included, and either completes it inside the call or
 * parks its callback until Finish. The ready flags are used up by a show and not set again here,
 * so the caller must set them before another parked advertisement.
 */
#include "services/recording_ads.h"

#include <utility>

void RecordingAds::Init(const ApiInfor& settings) {
  infor = settings;
  calls.push_back("Init");
}

bool RecordingAds::ShowBanner() {
  calls.push_back("ShowBanner");
  bannerShown = true;
  return true;
}

void RecordingAds::HideBanner() {
  calls.push_back("HideBanner");
  bannerShown = false;
}

bool RecordingAds::ShowFull(std::function<void()> callBack) {
  calls.push_back("ShowFull");
  if (!completeAtOnce && !fullReady) return false;
  if (completeAtOnce) {
    if (callBack) callBack();
    return true;
  }
  fullReady = false;
  pendingFull_ = std::move(callBack);
  return true;
}

bool RecordingAds::ShowReward(std::function<void(bool)> callBack) {
  calls.push_back("ShowReward");
  if (!IsRewardReady()) return false;
  if (completeAtOnce) {
    if (callBack) callBack(true);
    return true;
  }
  rewardReady = false;
  pendingReward_ = std::move(callBack);
  return true;
}

void RecordingAds::Finish(bool earned) {
  // Emptied before it runs, so the callback sees this advertisement as over; unearned, it is
  // dropped.
  if (auto reward = std::exchange(pendingReward_, nullptr); reward && earned) reward(true);
  if (auto full = std::exchange(pendingFull_, nullptr)) full();
}
