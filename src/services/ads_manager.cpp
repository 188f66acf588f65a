/*
 * Routes advertisement requests to the back-ends in listAds, in the order they were added. Awake
 * adds at most one according to Backend, and AddAds can append more; a show request stops at the
 * first back-end that accepts it.
 */
#include "services/ads_manager.h"

#include <utility>

#include "services/api.h"
#include "services/house_ads.h"
#include "services/recording_ads.h"

std::optional<AdsBackend> AdsManager::ParseBackend(std::string_view name) {
  if (name == "none") return AdsBackend::None;
  if (name == "house") return AdsBackend::House;
  if (name == "fill") return AdsBackend::Fill;
  return std::nullopt;
}

const char* AdsManager::BackendName(AdsBackend backend) {
  switch (backend) {
    case AdsBackend::None: return "none";
    case AdsBackend::House: return "house";
    case AdsBackend::Fill: return "fill";
  }
  return "house";
}

void AdsManager::Awake() {
  switch (Backend) {
    case AdsBackend::None:
      break;
    case AdsBackend::House:
      AddAds(std::make_unique<HouseAds>());
      break;
    case AdsBackend::Fill:
      AddAds(std::make_unique<RecordingAds>(true));
      break;
  }
}

// Needs a non-null back-end, which is initialised before it joins the list. The returned reference
// survives later additions, because the list holds pointers and growing it does not move the
// back-end itself.
IAds& AdsManager::AddAds(std::unique_ptr<IAds> ads) {
  const API* api = API::Instance();
  ads->Init(api != nullptr ? api->apiInfor : API::DefaultInfor("android"));
  listAds.push_back(std::move(ads));
  return *listAds.back();
}

// callBack is passed as a copy, so it is still intact for the next back-end after a refusal.
void AdsManager::ShowReward(std::function<void(bool)> callBack) {
  for (const auto& ads : listAds)
    if (ads->IsRewardReady() && ads->ShowReward(callBack)) return;
}

bool AdsManager::IsRewardReady() const {
  for (const auto& ads : listAds)
    if (ads->IsRewardReady()) return true;
  return false;
}

void AdsManager::ShowFull(std::function<void()> callBack) {
  for (const auto& ads : listAds)
    if (ads->ShowFull(callBack)) return;
  // Lets the caller's flow continue without an advertisement, as with Backend None; an empty
  // callBack is skipped.
  if (callBack) callBack();
}

void AdsManager::ShowBanner() {
  for (const auto& ads : listAds)
    if (ads->ShowBanner()) return;
}

void AdsManager::HideBanner() {
  for (const auto& ads : listAds) ads->HideBanner();
}
