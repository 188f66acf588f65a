// The application's service settings: store identity and the ad network's
// ids. An empty ad-unit id switches that advertisement off. Stored as JSON
// under the preference key "apiInfo" (see API).
#pragma once

#include <string>
#include <vector>

#include "engine/json_record.h"

enum class MaxAdContentRating : int { None = 0, G = 1, PG = 2, T = 3, MA = 4 };

// "G", "PG", "T", "MA"; empty for None.
inline const char* MaxAdContentRatingName(MaxAdContentRating rating) {
  switch (rating) {
    case MaxAdContentRating::G:
      return "G";
    case MaxAdContentRating::PG:
      return "PG";
    case MaxAdContentRating::T:
      return "T";
    case MaxAdContentRating::MA:
      return "MA";
    case MaxAdContentRating::None:
      break;
  }
  return "";
}

struct AdmobInfor {
  std::string appId;
  std::string bannerId;
  std::string interstitialId;
  std::string rewardId;
};
MEADOW_JSON_RECORD(AdmobInfor, appId, bannerId, interstitialId, rewardId)

struct TestDevice {
  std::vector<std::string> devives;  // test-device ids added to every load request
};
MEADOW_JSON_RECORD(TestDevice, devives)

struct ApiInfor {
  std::string version;
  std::string bundleId;
  std::string storeLink;
  AdmobInfor admob;
  MaxAdContentRating maxAdContentRating = MaxAdContentRating::None;
  TestDevice device;
};
MEADOW_JSON_RECORD(ApiInfor, version, bundleId, storeLink, admob, maxAdContentRating, device)
