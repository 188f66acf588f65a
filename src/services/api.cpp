/*
 * Chooses the service settings in force, with built-in values to fall back on.
 */
#include "services/api.h"

#include <string>

#include "engine/log.h"
#include "engine/player_prefs.h"

ApiInfor API::DefaultInfor(const char* platform) {
  const std::string p(platform);
  ApiInfor info;
  info.version = "1.0";
  info.bundleId = "com.meadowmayhem.game";
  info.storeLink = "https://meadowmayhem.example/" + p;
  info.admob.appId = "house-" + p;
  info.admob.bannerId = "house-" + p + "-banner";
  info.admob.interstitialId = "house-" + p + "-interstitial";
  info.admob.rewardId = "house-" + p + "-reward";
  return info;
}

void API::Awake() {
  // Set first, so both an absent key and a failed read leave complete settings behind.
  apiInfor = androidInfor;
  if (!engine::PlayerPrefs::HasKey(apiInforKey)) return;
  ApiInfor stored;
  std::string error;
  // Parsing fills a separate record, so a failure part-way cannot leave apiInfor half overwritten.
  if (engine::JsonRecord::FromJsonOverwrite(engine::PlayerPrefs::GetString(apiInforKey), stored, &error))
    apiInfor = std::move(stored);
  else
    engine::Log::Warning("the stored ", apiInforKey, " settings are not readable (", error,
                         "); the built-in settings are used");
}
