// The prize wheel driven as a player drives it: taps through the pointer
// path on the fixed clock, the advertisement back-end a recording one.
#include "rewards/spin_popup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/text.h"
#include "progress/game_screen_test_env.h"
#include "rewards/hint_wheel_script.h"
#include "rewards/spin_button_tab.h"
#include "services/ads_manager.h"
#include "services/recording_ads.h"

namespace {

using mProject::CanvasManager;

class SpinPopupTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    for (const char* clip : {"prizeWheel", "coinAdd"})
      if (!engine::AudioClipRegistry::Has(clip)) engine::AudioClipRegistry::Register(clip, {.length = 0.5f});
    UseRecordingAds();
    data->SetIsFirstUseSpin(1);  // the guide has its own test
  }
  // The manager takes ownership and the fixture keeps a plain pointer for steering the back-end. A
  // test that rebuilds the scene has to call this again, because the new scene's manager does not
  // know the old back-end.
  void UseRecordingAds() {
    AdsManager::Instance()->listAds.clear();
    ads = &static_cast<RecordingAds&>(AdsManager::Instance()->AddAds(std::make_unique<RecordingAds>()));
  }
  // The single step lets the popup live through a frame before a test reads or taps it. Spins,
  // stars and levels must be set before this call, since opening is what collects them.
  SpinPopup& Open() {
    auto* popup = dynamic_cast<SpinPopup*>(CanvasManager::Push(GlobalInfo::UISpinPopup));
    scene->Step();
    return *popup;
  }
  void Close(SpinPopup& wheel) {
    Tap(*wheel.ButtonClose);
    scene->RunFor(0.5);  // the backdrop's fade
  }
  // Only segment k can come up.
  static void Force(SpinPopup& wheel, int k) {
    // The total weight becomes 1, so 0 is the only draw and the walk ends on segment k whatever
    // the random state is. For k = 2 the weights read 0, 0, 1, 0 and so on.
    for (std::size_t s = 0; s < wheel._spinConfig.Items.size(); ++s)
      wheel._spinConfig.Items[s].RandomValue = static_cast<int>(s) == k ? 1 : 0;
  }
  // Both phases at the wheel's speed, and a little more.
  double TurnSeconds(const SpinPopup& wheel, int k) const {
    // The first phase covers 720 degrees, the second the full stop angle. For segment 0 that is
    // 720 + 3600 = 4320 degrees divided by Speed, and 0.2 s of margin lets the last frame finish.
    return (720.0 + wheel._spinConfig.StopAngle(k)) / wheel.Speed + 0.2;
  }
  int Spins() const { return data->NumFreeSpin(); }

  RecordingAds* ads = nullptr;
};

TEST_F(SpinPopupTest, OpeningCollectsStarAndMilestoneSpins) {
  // Read from the configuration, so the cases below keep their meaning when the size of a star set
  // changes.
  const int maxStars = GameConfig::Instance()->ConfigInfo.MaxStars;
  // The first row of fields is the state before opening, the second what opening must leave
  // behind.
  struct Case {
    int stars, oldLevel, maxLevel;
    int spins, starsLeft, oldLevelAfter;
  };
  // A milestone is a multiple of 20 above the old level and up to the highest level played. From
  // 15 to 41 that is 20 and 40, so two spins; from 21 to 39 there is none, and one star short of a
  // set gives nothing either.
  const Case cases[] = {
      {2 * maxStars + 3, 0, 0, 2, 3, 0},  // two full sets, three stars left
      {0, 15, 41, 2, 0, 41},              // milestones 20 and 40
      {maxStars, 19, 21, 2, 0, 21},       // one of each
      {maxStars - 1, 21, 39, 0, maxStars - 1, 39},
      {0, 41, 40, 0, 0, 41},  // counted further already: left alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stars << " stars, levels " << c.oldLevel << ".." << c.maxLevel);
    // The saved data outlives the popup, so each case resets the four values it depends on.
    data->SetNumFreeSpin(0);
    data->SetCountStars(c.stars);
    data->SetOldLevel(c.oldLevel);
    data->SetMaxLevelPlayed(c.maxLevel);
    SpinPopup& wheel = Open();
    EXPECT_EQ(Spins(), c.spins);
    EXPECT_EQ(data->CountStars(), c.starsLeft);
    // The old level moves up to the highest level played, which keeps a milestone from paying
    // again at the next opening. It does not move down, as the case 41 against 40 shows.
    EXPECT_EQ(data->OldLevel(), c.oldLevelAfter);
    EXPECT_EQ(wheel._txtSpinTurn->text, std::to_string(c.spins));
    EXPECT_EQ(wheel._buttonSpin->interactable, c.spins > 0);
    Close(wheel);
  }
}

TEST_F(SpinPopupTest, EachSegmentStopsUnderThePointerAndClaimingGrantsItsPrize) {
  SpinPopup& wheel = Open();
  const int count = static_cast<int>(wheel._spinConfig.Items.size());
  ASSERT_GT(count, 0);
  for (int k = 0; k < count; ++k) {
    // A copy, so the expectations do not depend on the popup's table, whose weights the next line
    // rewrites.
    const SpinItemInfo item = wheel._spinConfig.Items[static_cast<std::size_t>(k)];
    SCOPED_TRACE(testing::Message() << "segment " << k);
    Force(wheel, k);
    // The same popup serves the whole loop. The previous turn spent the last spin and left the
    // button off, and writing to the data does not switch it back on, so the test does both by
    // hand.
    data->SetNumFreeSpin(1);
    wheel._buttonSpin->interactable = true;
    // Prizes pile up from segment to segment, so the balances are taken afresh before each turn.
    const int coins = data->Coin(), rockets = data->NumberOfBeginRocket(), hammers = data->NumberOfSingleBreaker(),
              bombs = data->NumberOfBombBreaker();
    Tap(*wheel._buttonSpin);
    EXPECT_TRUE(wheel.IsRunning);
    // The spin is paid for at the tap, not when the wheel stops.
    EXPECT_EQ(Spins(), 0);
    EXPECT_FALSE(wheel._buttonSpin->interactable);
    scene->RunFor(TurnSeconds(wheel, k));
    ASSERT_FALSE(wheel.IsRunning);
    // The angle is compared with its ten full turns included, so it must not be reduced to 0..360.
    EXPECT_FLOAT_EQ(wheel._objRotate->transform().localEulerAngles.z, wheel._spinConfig.StopAngle(k));
    EXPECT_EQ(wheel.lastPicked, k);
    // Live marks the losing segment: it shows its own notice, and with nothing to claim the rest
    // of the loop body does not apply.
    if (item.Type == SpinItemType::Live) {
      EXPECT_TRUE(wheel.NoWinThisTime->activeSelf());
      EXPECT_FALSE(wheel._objRewardPanel->activeSelf()) << "the losing segment opens no reward panel";
      continue;
    }
    ASSERT_TRUE(wheel._objRewardPanel->activeSelf());
    EXPECT_EQ(wheel._imgReward->sprite, item.Icon);
    // Finding the text at position 0 makes this a prefix test: the label must start with, say,
    // "x15", and a unit may follow.
    EXPECT_EQ(wheel.RewardAmount->text.rfind("x" + std::to_string(item.RewardValue), 0), 0u);
    Tap(*wheel._buttonClaim);
    EXPECT_FALSE(wheel._objRewardPanel->activeSelf());
    // The pending key holds a prize that is won but not yet claimed; left behind, it would bring
    // the same prize back at the next opening.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(SpinPopup::kPendingKey));
    switch (item.Type) {
      case SpinItemType::Coin:
        EXPECT_EQ(data->Coin(), coins + item.RewardValue);
        break;
      case SpinItemType::UnlimitLive:
        EXPECT_TRUE(data->IsUnLimitLive());
        // The countdown holds sixty times the reward value, so a prize of 15 reads 900.
        EXPECT_EQ(CountdownManager::Instance()->UnLimitLive->timeCount.count(), item.RewardValue * 60);
        break;
      case SpinItemType::Booster:
        // The sum of the three counters is compared, so the check works for whichever booster the
        // segment names.
        EXPECT_EQ(data->NumberOfBeginRocket() + data->NumberOfSingleBreaker() + data->NumberOfBombBreaker(),
                  rockets + hammers + bombs + item.RewardValue);
        break;
      default:
        break;
    }
    // Covers the other prizes too: a life or booster segment must leave the coins untouched.
    EXPECT_EQ(data->Coin() - coins, item.Type == SpinItemType::Coin ? item.RewardValue : 0) << "granted once";
  }
}

TEST_F(SpinPopupTest, TwoQuickTapsSpendOneSpinAndCloseWaitsForTheTurn) {
  data->SetNumFreeSpin(2);
  SpinPopup& wheel = Open();
  Force(wheel, 0);
  Tap(*wheel._buttonSpin);
  Tap(*wheel._buttonSpin);
  EXPECT_EQ(Spins(), 1);
  // The close button and the back key are separate ways out, and both must be refused during the
  // turn.
  Tap(*wheel.ButtonClose);
  PressBack();
  EXPECT_EQ(Front(), GlobalInfo::UISpinPopup) << "no closing while the wheel turns";
  scene->RunFor(TurnSeconds(wheel, 0));
  EXPECT_FALSE(wheel.IsRunning);
  EXPECT_TRUE(wheel._buttonSpin->interactable);
  ASSERT_TRUE(wheel._objRewardPanel->activeSelf());
  // Called directly, because the button is interactable again with one spin left; the refusal has
  // to come from the handler, which sees the open reward panel.
  wheel.ButtonSpinClick();
  EXPECT_EQ(Spins(), 1) << "the prize on show is claimed before the next turn";
  EXPECT_TRUE(wheel._objRewardPanel->activeSelf());
}

TEST_F(SpinPopupTest, ClosingForfeitsAnUnclaimedPrizeButACrashKeepsIt) {
  data->SetNumFreeSpin(2);
  // A pointer, not a reference, since the popup is opened three times here, once in a new scene.
  SpinPopup* wheel = &Open();
  Force(*wheel, 0);
  const int value = wheel->_spinConfig.Items[0].RewardValue;
  // The rest of the test measures the prize in coins, so segment 0 has to be a coin segment.
  ASSERT_EQ(wheel->_spinConfig.Items[0].Type, SpinItemType::Coin);
  const int coins = data->Coin();
  Tap(*wheel->_buttonSpin);
  scene->RunFor(TurnSeconds(*wheel, 0));
  Close(*wheel);
  wheel = &Open();
  EXPECT_FALSE(wheel->_objRewardPanel->activeSelf()) << "closed: forfeited";
  EXPECT_EQ(data->Coin(), coins);

  // A turn that the game does not survive: the prize is there at the next start.
  Force(*wheel, 0);
  Tap(*wheel->_buttonSpin);
  scene->RunFor(1.0);  // mid-turn
  // Destroying the scene mid-turn skips the popup's normal closing, which would forfeit the prize.
  // Only what was already written to the preferences reaches the scene built next.
  scene.reset();
  scene = std::make_unique<engine::Scene>(std::make_unique<engine::FixedClock>(1.0 / 60.0));
  BuildGameScene(*scene);
  CanvasManager::Init(GlobalInfo::UIDefaultPath, kHome);
  scene->Step();
  // The old pointers belonged to the destroyed scene, so the data and the advertisement back-end
  // are fetched again.
  data = GameData::Instance();
  UseRecordingAds();
  // Two spins went into two turns; the one cut off is not refunded, because its prize is kept
  // instead.
  EXPECT_EQ(Spins(), 0);
  wheel = &Open();
  ASSERT_TRUE(wheel->_objRewardPanel->activeSelf());
  Tap(*wheel->_buttonClaim);
  EXPECT_EQ(data->Coin(), coins + value);
}

TEST_F(SpinPopupTest, TheAdvertisementSpinNeedsAWatchedAdvertisementAndComesBackOnItsCountdown) {
  LocalCountDown& countdown = *CountdownManager::Instance()->SpinCountdown;
  // Shortened before the offer is used, so that the wait for the next offer takes seconds of game
  // time.
  countdown.MaxTime = 5;
  ASSERT_EQ(data->NumOfAdsSpin(), 1);
  SpinPopup& wheel = Open();
  ASSERT_TRUE(wheel._buttonFreeSpin->gameObject().activeSelf());
  Tap(*wheel._buttonFreeSpin);
  ASSERT_TRUE(wheel._objAdsPanel->activeSelf());

  // Nothing loaded: no spin, the offer stays.
  Tap(*wheel._buttonWatchAds);
  EXPECT_EQ(Spins(), 0);
  EXPECT_EQ(data->NumOfAdsSpin(), 1);
  EXPECT_TRUE(wheel._objAdsPanel->activeSelf());

  // Closed before its end: nothing either.
  ads->rewardReady = true;
  Tap(*wheel._buttonWatchAds);
  // The back-end reports the end only when told to, which lets the test choose between a
  // broken-off and a completed advertisement.
  ads->Finish(false);
  EXPECT_EQ(Spins(), 0);

  // Set again before the second try, so the result does not hang on whether the unfinished showing
  // used up the loaded advertisement.
  ads->rewardReady = true;
  Tap(*wheel._buttonWatchAds);
  ads->Finish(true);
  EXPECT_EQ(Spins(), 1);
  EXPECT_EQ(data->NumOfAdsSpin(), 0);
  EXPECT_FALSE(wheel._objAdsPanel->activeSelf());
  EXPECT_FALSE(wheel._buttonFreeSpin->gameObject().activeSelf());
  EXPECT_TRUE(wheel._buttonSpin->interactable);
  EXPECT_TRUE(countdown.IsTicking());

  // Five seconds of countdown and 1.5 s more, enough for the tick that restores the offer.
  scene->RunFor(countdown.MaxTime + 1.5);
  EXPECT_EQ(data->NumOfAdsSpin(), 1);
  EXPECT_TRUE(wheel._buttonFreeSpin->gameObject().activeSelf());
  Tap(*wheel._buttonFreeSpin);
  EXPECT_TRUE(wheel._buttonWatchAds->gameObject().activeInHierarchy()) << "the next offer can be taken";
}

TEST_F(SpinPopupTest, TheGuideOpensOnTheFirstUseOnlyAndItsTabsSwitchPages) {
  // Undoes the flag from SetUp, which otherwise keeps the guide shut.
  data->SetIsFirstUseSpin(0);
  SpinPopup* wheel = &Open();
  EXPECT_FALSE(wheel->_objHintPanel->activeSelf());
  scene->RunFor(SpinPopup::kGuideDelay + 0.05);
  ASSERT_TRUE(wheel->_objHintPanel->activeSelf());
  EXPECT_EQ(data->IsFirstUseSpin(), 1);
  // A tab and its page share an index, so the two lists must be equally long.
  ASSERT_EQ(wheel->Tabs.size(), wheel->GuideContents.size());
  ASSERT_GE(wheel->Tabs.size(), 2u);
  EXPECT_TRUE(wheel->GuideContents[0]->activeSelf());
  Tap(*wheel->Tabs[1]);
  EXPECT_EQ(wheel->_curTabIndex, 1);
  EXPECT_FALSE(wheel->GuideContents[0]->activeSelf());
  EXPECT_TRUE(wheel->GuideContents[1]->activeSelf());
  // The first object of a tab marks it as selected, and selecting one tab has to clear the mark on
  // the other.
  EXPECT_TRUE(wheel->Tabs[1]->Objs[0]->activeSelf());
  EXPECT_FALSE(wheel->Tabs[0]->Objs[0]->activeSelf());
  Tap(*wheel->_buttonCloseHint);
  EXPECT_FALSE(wheel->_objHintPanel->activeSelf());
  Close(*wheel);
  wheel = &Open();
  scene->RunFor(1.0);
  EXPECT_FALSE(wheel->_objHintPanel->activeSelf()) << "once ever";
}

}  // namespace

namespace {

TEST_F(SpinPopupTest, AWheelClosedFromOutsideMidTurnShowsThePrizeAtTheNextOpening) {
  data->SetNumFreeSpin(1);
  SpinPopup* wheel = &Open();
  Force(*wheel, 0);
  const int coins = data->Coin(), value = wheel->_spinConfig.Items[0].RewardValue;
  Tap(*wheel->_buttonSpin);
  scene->RunFor(1.0);
  // Closes the whole layer without the close button, which refuses during a turn. Unlike a
  // player's closing, this keeps the prize, as the player had no chance to claim it.
  CanvasManager::PopAllLayer(mProject::eUILayer::Popup);
  // The popup is read after it was popped, so the test counts on the canvas manager keeping the
  // object for reuse.
  EXPECT_FALSE(wheel->IsRunning);
  wheel = &Open();
  EXPECT_FALSE(wheel->IsRunning);
  ASSERT_TRUE(wheel->_objRewardPanel->activeSelf());
  Tap(*wheel->_buttonClaim);
  EXPECT_EQ(data->Coin(), coins + value);
  // A running state left over from the cut-off turn would make the button refuse, and the player
  // would be stuck here.
  Tap(*wheel->ButtonClose);
  EXPECT_NE(Front(), GlobalInfo::UISpinPopup) << "the wheel closes again";
}

TEST_F(SpinPopupTest, TheLevelBarTellsWhichLevelGivesTheNextSpin) {
  // The next milestone lies strictly above the highest level played: 21 leads to 40, and 40 itself
  // already leads to 60.
  for (const auto& [maxLevel, text] :
       {std::pair{21, "Reach Level 40 to get 1 Spin"}, std::pair{0, "Reach Level 20 to get 1 Spin"},
        std::pair{40, "Reach Level 60 to get 1 Spin"}}) {
    data->SetMaxLevelPlayed(maxLevel);
    SpinPopup& wheel = Open();
    ASSERT_NE(wheel.HintWheel, nullptr);
    EXPECT_FALSE(wheel.HintWheel->gameObject().activeSelf());
    Tap(*wheel.ButtonLevelHint);
    ASSERT_TRUE(wheel.HintWheel->gameObject().activeSelf());
    EXPECT_EQ(wheel.HintWheel->level->text, text);
    Tap(*wheel.HintWheel->close);
    EXPECT_FALSE(wheel.HintWheel->gameObject().activeSelf());
    Close(wheel);
  }
}

}  // namespace
