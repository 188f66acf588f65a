// The game's front to advertising. When created it adds the back-end chosen
// for the run (Backend: none, the house ads, or the fill back-end that always
// has an advertisement and completes it at once) and initialises every
// back-end with API::Instance()->apiInfor (the built-in settings without
// an API in the scene).
//
// ShowReward asks each back-end in turn until one shows; callBack(true)
// runs once the reward is earned; with nothing to show nothing runs.
// ShowFull runs callBack when the advertisement closes, or at once when none
// can be shown. ShowBanner: the first back-end that accepts; HideBanner: all.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "common/manual_singleton.h"
#include "services/i_ads.h"

enum class AdsBackend { None, House, Fill };

class AdsManager : public ManualSingleton<AdsManager> {
 public:
  // The back-end the next manager adds (the runner's --ads).
  static inline AdsBackend Backend = AdsBackend::House;
  // "none", "house" or "fill"; nothing for another word.
  static std::optional<AdsBackend> ParseBackend(std::string_view name);
  static const char* BackendName(AdsBackend backend);

  std::vector<std::unique_ptr<IAds>> listAds;

  // Adds a back-end initialised with the settings in force; returns it.
  IAds& AddAds(std::unique_ptr<IAds> ads);

  void ShowReward(std::function<void(bool)> callBack);
  bool IsRewardReady() const;
  void ShowFull(std::function<void()> callBack);
  void ShowBanner();
  void HideBanner();

 protected:
  void Awake() override;
};
