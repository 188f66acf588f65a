// The advertising front and the house advertisement on the fixed clock.
#include "services/ads_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/button.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "progress/game_screen_test_env.h"
#include "services/api.h"
#include "services/house_ad_popup.h"
#include "services/house_ads.h"
#include "services/recording_ads.h"

namespace {

using mProject::CanvasManager;

class AdsTest : public GameScreenTest {
 protected:
  AdsManager& ads() { return *AdsManager::Instance(); }
  // Gives null when no house advertisement is on screen, which the tests use to see that it has
  // closed.
  HouseAdPopup* Shown() {
    return dynamic_cast<HouseAdPopup*>(CanvasManager::IsSpecificUIShown(HouseAdPopup::kIdentifier));
  }
};

TEST_F(AdsTest, TheHouseRewardIsEarnedOnlyWhenTheAdvertisementRunsToItsEnd) {
  ASSERT_EQ(ads().listAds.size(), 1u) << "the house back-end by default";
  ASSERT_TRUE(ads().IsRewardReady());
  int earned = 0;
  // Only a callback with true counts, so being told of an early close leaves the counter at 0.
  ads().ShowReward([&](bool ok) { earned += ok ? 1 : 0; });
  HouseAdPopup* ad = Shown();
  ASSERT_NE(ad, nullptr);
  EXPECT_EQ(Front(), HouseAdPopup::kIdentifier) << "in front of everything";
  EXPECT_FALSE(ads().IsRewardReady()) << "one at a time";
  scene->RunFor(HouseAdPopup::kShowSeconds - 1.0);
  Tap(*ad->ButtonClose);
  EXPECT_EQ(earned, 0) << "closed early: no reward";
  EXPECT_EQ(Shown(), nullptr);
  ASSERT_TRUE(ads().IsRewardReady()) << "the next one is loaded on close";

  ads().ShowReward([&](bool ok) { earned += ok ? 1 : 0; });
  ad = Shown();
  ASSERT_NE(ad, nullptr);
  // The two waits straddle the end: 0.05 s before it nothing is earned, 0.05 s after it the reward
  // is there, without the player closing anything.
  scene->RunFor(HouseAdPopup::kShowSeconds - 0.05);
  EXPECT_EQ(earned, 0);
  scene->RunFor(0.1);
  EXPECT_EQ(earned, 1);
  // Closing after the reward must not run the callback a second time.
  Tap(*ad->ButtonClose);
  EXPECT_EQ(earned, 1);
  EXPECT_EQ(Shown(), nullptr);
}

TEST_F(AdsTest, TheFrontAsksEachBackEndInTurnAndRunsTheInterstitialCallbackEvenWithoutOne) {
  ads().listAds.clear();
  // The order of adding is the order of asking. The first back-end has no reward loaded, so the
  // front has to pass on to the second, which is built ready and reports a completed showing by
  // itself.
  auto& empty = static_cast<RecordingAds&>(ads().AddAds(std::make_unique<RecordingAds>()));
  auto& full = static_cast<RecordingAds&>(ads().AddAds(std::make_unique<RecordingAds>(true)));
  EXPECT_TRUE(ads().IsRewardReady());
  int earned = 0, closed = 0;
  ads().ShowReward([&](bool ok) { earned += ok ? 1 : 0; });
  EXPECT_EQ(earned, 1);
  EXPECT_EQ(full.calls.back(), "ShowReward");
  ads().ShowFull([&] { ++closed; });
  EXPECT_EQ(closed, 1);
  ads().ShowBanner();
  // Both back-ends take a banner, so here the order alone decides, whereas the reward above went
  // to the second.
  EXPECT_TRUE(empty.bannerShown) << "the first that accepts";
  EXPECT_FALSE(full.bannerShown);
  ads().HideBanner();
  EXPECT_FALSE(empty.bannerShown);

  // Clearing the list ends the back-ends it owns, so the two references above must not be used
  // from here on.
  ads().listAds.clear();
  ads().ShowReward([&](bool) { ++earned; });
  EXPECT_EQ(earned, 1) << "nothing to show: nothing runs";
  // Game flow may wait on this callback, so unlike the reward's it has to run even with no
  // back-end at all.
  ads().ShowFull([&] { ++closed; });
  EXPECT_EQ(closed, 2) << "the interstitial's callback runs at once";
}

TEST_F(AdsTest, SettingsComeFromTheApiInfoKeyElseTheBuiltInOnes) {
  // Nothing is stored yet, so the settings in use must equal the built-in Android ones.
  EXPECT_EQ(API::Instance()->apiInfor.admob.rewardId, API::Instance()->androidInfor.admob.rewardId);
  ApiInfor stored;
  stored.admob.rewardId = "";
  stored.admob.bannerId = "banner-7";
  stored.maxAdContentRating = MaxAdContentRating::PG;
  // The settings are read while a scene is being built, so the text is stored first and the scene
  // is then made anew.
  engine::PlayerPrefs::SetString(API::apiInforKey, engine::JsonRecord::ToJson(stored));
  scene.reset();
  scene = std::make_unique<engine::Scene>(std::make_unique<engine::FixedClock>(1.0 / 60.0));
  BuildGameScene(*scene);
  CanvasManager::Init(GlobalInfo::UIDefaultPath, kHome);
  scene->Step();
  EXPECT_EQ(API::Instance()->apiInfor.admob.bannerId, "banner-7");
  EXPECT_EQ(API::Instance()->apiInfor.maxAdContentRating, MaxAdContentRating::PG);
  EXPECT_FALSE(AdsManager::Instance()->IsRewardReady()) << "an empty reward id switches rewarded ads off";

  // Text that does not parse must lead to a warning and the built-in settings, not to a failed
  // start.
  engine::PlayerPrefs::SetString(API::apiInforKey, "{not json");
  // The capture has to exist before the scene is rebuilt, since the warning is written during the
  // building.
  engine::LogCapture log;
  scene.reset();
  scene = std::make_unique<engine::Scene>(std::make_unique<engine::FixedClock>(1.0 / 60.0));
  BuildGameScene(*scene);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "apiInfo"));
  EXPECT_EQ(API::Instance()->apiInfor.admob.rewardId, API::Instance()->androidInfor.admob.rewardId);
  EXPECT_EQ(engine::PlayerPrefs::GetString(API::apiInforKey), "{not json") << "the stored text is left alone";
}

TEST_F(AdsTest, EveryHouseLoadCarriesTheTestDevicesAndTheContentRating) {
  ApiInfor settings = API::DefaultInfor("android");
  // The empty entry in the middle must be dropped: three entries give two test devices, in the
  // same order.
  settings.device.devives = {"device-1", "", "device-2"};
  settings.maxAdContentRating = MaxAdContentRating::T;
  HouseAds ads;
  ads.Init(settings);
  EXPECT_EQ(ads.lastRequest.adUnitId, settings.admob.rewardId);
  EXPECT_EQ(ads.lastRequest.testDevices, (std::vector<std::string>{"device-1", "device-2"}));
  ASSERT_EQ(ads.lastRequest.extras.size(), 1u);
  EXPECT_EQ(ads.lastRequest.extras[0], (std::pair<std::string, std::string>{"max_ad_content_rating", "T"}));
  settings.maxAdContentRating = MaxAdContentRating::None;
  // The second Init on the same object also shows that the rating of the first request is not
  // carried over.
  ads.Init(settings);
  EXPECT_TRUE(ads.lastRequest.extras.empty());
}

}  // namespace
