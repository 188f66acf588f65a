/*
 * Plays the part of an ad network with the game's own popup. Init keeps the settings and loads
 * each kind that has an id; ShowFull and ShowReward spend their loaded flag, push the popup
 * through Show, and load again from its closed action. Those actions capture this object, so it
 * must outlive an open popup.
 */
#include "services/house_ads.h"

#include <utility>

#include "engine/log.h"
#include "engine/template_registry.h"
#include "menus/canvas_manager.h"
#include "services/house_ad_popup.h"

void HouseAds::Init(const ApiInfor& infor) {
  // Copied first because Load reads the devices and the rating from apiInfor, not from the
  // argument.
  apiInfor = infor;
  const AdmobInfor& ids = infor.admob;
  if (isDebug && !ids.appId.empty()) engine::Log::Info("House ads init with app id: ", ids.appId);
  hasBanner_ = Load(ids.bannerId);
  fullLoaded_ = Load(ids.interstitialId);
  rewardLoaded_ = Load(ids.rewardId);
  if (isDebug && hasBanner_) engine::Log::Info("House ads init with banner id: ", ids.bannerId);
  if (isDebug && fullLoaded_) engine::Log::Info("House ads init with interstitial id: ", ids.interstitialId);
  if (isDebug && rewardLoaded_) engine::Log::Info("House ads init with reward id: ", ids.rewardId);
}

bool HouseAds::Load(const std::string& adUnitId) {
  if (adUnitId.empty()) return false;
  // Each load replaces the whole request, so after Init it describes the last kind that has an id,
  // in the order banner, interstitial, reward.
  lastRequest = {adUnitId, {}, {}};
  for (const std::string& device : apiInfor.device.devives)
    if (!device.empty()) lastRequest.testDevices.push_back(device);
  if (apiInfor.maxAdContentRating != MaxAdContentRating::None)
    lastRequest.extras.emplace_back("max_ad_content_rating", MaxAdContentRatingName(apiInfor.maxAdContentRating));
  return true;
}

bool HouseAds::ShowBanner() {
  if (!hasBanner_) return false;
  bannerShown = true;
  return true;
}

void HouseAds::HideBanner() { bannerShown = false; }

bool HouseAds::Show(std::function<void()> earned, std::function<void()> closed) {
  if (mProject::CanvasManager::UIRoot() == nullptr ||
      !engine::TemplateRegistry::Has(mProject::CanvasManager::DefaultDataPath() + HouseAdPopup::kIdentifier)) {
    engine::Log::Warning("house ads: no screen to show the advertisement on");
    return false;
  }
  // The order matters: HouseAdPopup::Init reads the earned action at index 0 and the closed one at
  // index 1.
  mProject::CanvasManager::Push(HouseAdPopup::kIdentifier,
                                {mProject::UIParam(std::move(earned)), mProject::UIParam(std::move(closed))});
  return true;
}

bool HouseAds::ShowFull(std::function<void()> callBack) {
  if (!fullLoaded_) return false;
  fullLoaded_ = false;
  const bool shown = Show(nullptr, [this, callBack = std::move(callBack)] {
    // Reloaded before the callback, so the callback already sees the next interstitial as loaded.
    fullLoaded_ = Load(apiInfor.admob.interstitialId);
    if (callBack) callBack();
  });
  // Nothing was pushed, so no closed action will reload it; the flag is put back here.
  if (!shown) fullLoaded_ = true;
  return shown;
}

bool HouseAds::ShowReward(std::function<void(bool)> callBack) {
  if (!rewardLoaded_) return false;
  rewardLoaded_ = false;
  const bool shown = Show(
      [callBack] {
        // Runs when the countdown ends, while the popup is still open; the reload waits for the
        // close.
        if (callBack) callBack(true);
      },
      [this] { rewardLoaded_ = Load(apiInfor.admob.rewardId); });
  if (!shown) rewardLoaded_ = true;
  return shown;
}
