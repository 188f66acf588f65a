// The screens around a level, driven as a player drives them: pushes, taps on
// their buttons through the pointer path, the back key, time on the fixed clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/game_controller.h"
#include "board/item_grid.h"
#include "board/level_info.h"
#include "config_tables/database.h"
#include "config_tables/start_booster_info.h"
#include "board/stage_loader.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/text.h"
#include "level_screens/are_you_sure_popup.h"
#include "level_screens/in_game_loading.h"
#include "level_screens/in_game_setting_popup.h"
#include "level_screens/lose_popup.h"
#include "level_screens/out_of_move_popup.h"
#include "level_screens/sell_booster_popup.h"
#include "level_screens/start_booster_button.h"
#include "level_screens/start_popup.h"
#include "level_screens/win_popup.h"
#include "progress/game_screen_test_env.h"

namespace {

using mProject::CanvasManager;

// Checks what the start, shop, win, lose and quit screens do to the player's lives, coins,
// boosters and level number, and when they do it. A test sets up the player data, opens a screen
// with PushStart or a direct push, taps its way through and looks up the screen now up with Shown.
// StartLevel puts a running level underneath where the screen needs one. The board and the game
// controller are singletons, so TearDown stops a level still running before the scene goes.
class LevelScreens : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    for (const char* clip : {"star1", "star2", "star3", "balloonSequence"})
      if (!engine::AudioClipRegistry::Has(clip)) engine::AudioClipRegistry::Register(clip, {.length = 0.1f});
  }
  void TearDown() override {
    // The stop comes before the base TearDown, while the scene the level runs in still exists. The
    // flag is static and would otherwise carry over into the next test of the same process.
    if (GameController::IsPlaying) GameController::Instance()->StopGame();
    GameController::IsPlaying = false;
    GameScreenTest::TearDown();
  }

  template <class T>
  static T* Shown(const char* path) {
    // Null means either that no such screen is up or that the screen there is not a T, so one null
    // check covers both.
    return dynamic_cast<T*>(CanvasManager::IsSpecificUIShown(path));
  }
  // A small level, started without the banner or the loading screen.
  void StartLevel(int moves = 20) {
    // One row of two blue boxes and a green one. The goal is a score of 1,000,000, far above the
    // star steps of 10, so the level does not end by being won during a test.
    level_.NumRow = 1;
    level_.NumCol = 3;
    level_.NumOfMove = moves;
    level_.Stars = {10, 10, 10};
    level_.Targets = {{1'000'000, 0, TARGET_TYPE::SCORE}};
    level_.RowItems = {{{{BLUEBOX, -1, -1, false}, {BLUEBOX, -1, -1, false}, {GREENBOX, -1, -1, false}}}};
    engine::PlayerPrefs::SetInt("showStartAnim", 1);
    // The level is a member of the fixture, so the address passed here stays valid for the whole
    // test, after this helper has returned.
    GameController::Instance()->StartGame(false, &level_);
    scene->Step();
  }
  StartPopup* PushStart() {
    auto* popup = dynamic_cast<StartPopup*>(CanvasManager::Push(GlobalInfo::UIStartPopup));
    scene->Step();
    return popup;
  }
  // Times (since now) at which each of the sounds was first played.
  std::vector<double> WhenPlayed(const std::vector<std::string>& clips, double seconds) {
    // -1 stands for "not played", which callers test with a value below zero. The play counts
    // cover the whole audio log, so a clip already played before the call is reported at the first
    // step.
    std::vector<double> at(clips.size(), -1.0);
    const double start = scene->time().time;
    while (scene->time().time - start < seconds) {
      scene->Step();
      for (std::size_t k = 0; k < clips.size(); ++k)
        if (at[k] < 0.0 && audio().CountPlays(clips[k]) > 0) at[k] = scene->time().time - start;
    }
    return at;
  }

  LevelInfo level_;
};

// --- the start screen ---------------------------------------------------------------

TEST_F(LevelScreens, StartBoostersShowTheirStockAndTheSelectionTakesOneOff) {
  // The stocks are set before the push, so the labels read right afterwards already reflect them.
  // A label shows the stock less the selection: the bomb goes from 1 to 0 when ticked and back to
  // 1 when unticked.
  data->SetNumberOfBeginRocket(0);
  data->SetNumberOfBombBreaker(1);
  StartPopup* start = PushStart();
  ASSERT_NE(start, nullptr);
  StartBoosterButton& rocket = *start->boosters[0];
  StartBoosterButton& bomb = *start->boosters[1];
  EXPECT_EQ(rocket.txtNumber->text, "+") << "no stock: an offer to buy";
  EXPECT_EQ(bomb.txtNumber->text, "1");
  Tap(*bomb.button);
  EXPECT_TRUE(itemGrid::Instance()->UseStartBoosters[1]);
  EXPECT_TRUE(bomb.objCheck->activeSelf());
  EXPECT_EQ(bomb.txtNumber->text, "0");
  Tap(*bomb.button);
  EXPECT_FALSE(itemGrid::Instance()->UseStartBoosters[1]);
  EXPECT_EQ(bomb.txtNumber->text, "1");

  // Selected, closed, and the start screen of another level: still selected.
  Tap(*bomb.button);
  Tap(*start->ButtonClose);
  EXPECT_EQ(Shown<StartPopup>(GlobalInfo::UIStartPopup), nullptr);
  // The index counts from zero, so 3 reads as "Level 4". The popup is fetched again below because
  // the earlier one was closed, and references into it must not be used any more.
  data->SetCurLevelIndex(3);
  start = PushStart();
  EXPECT_EQ(start->TxtLevel->text, "Level 4");
  EXPECT_TRUE(start->boosters[1]->objCheck->activeSelf());
  EXPECT_EQ(start->boosters[1]->txtNumber->text, "0");
}

TEST_F(LevelScreens, PlayWithoutALifeOpensTheLivesPopupAndComesBack) {
  SetLivesFromFull(0);
  StartPopup* start = PushStart();
  Tap(*start->ButtonPlay);
  EXPECT_EQ(Shown<StartPopup>(GlobalInfo::UIStartPopup), nullptr);
  ASSERT_NE(CanvasManager::IsSpecificUIShown(GlobalInfo::UILivePopup), nullptr);
  EXPECT_FALSE(GameController::IsPlaying);
  // Lives are still 0 at this point, so it is the closing of the lives popup that brings the start
  // screen back, not a life gained there.
  PressBack();  // closes the lives popup
  EXPECT_NE(Shown<StartPopup>(GlobalInfo::UIStartPopup), nullptr);
  EXPECT_EQ(data->Life(), 0) << "starting costs no life";
}

TEST_F(LevelScreens, AnEmptyBoosterOpensItsShopAndClosingItBringsTheStartScreenBack) {
  data->SetNumberOfRainBowBreaker(0);
  StartPopup* start = PushStart();
  Tap(*start->boosters[2]->button);
  auto* shop = Shown<SellBoosterPopup>(GlobalInfo::UISellBoosterPopup);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->info.Type, BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER) << "the row at position 6";
  EXPECT_EQ(shop->Title->text, shop->info.Name);
  EXPECT_EQ(Shown<StartPopup>(GlobalInfo::UIStartPopup), nullptr);
  Tap(*shop->ButtonClose);
  EXPECT_NE(Shown<StartPopup>(GlobalInfo::UIStartPopup), nullptr);
}

TEST_F(LevelScreens, PlayStartsTheLevelBehindTheLoadingScreenOnItsTimings) {
  StartPopup* start = PushStart();
  Tap(*start->ButtonPlay);
  auto* loading = Shown<InGameLoading>(GlobalInfo::UIInGameLoading);
  ASSERT_NE(loading, nullptr);
  // The times are taken on the unscaled clock, so a change of time scale does not shift them. A
  // moment that never comes stays at -1 and fails its check below, and the 3 second limit keeps
  // the loop from hanging.
  const double opened = scene->time().unscaledTime;
  double loadedAt = -1, startedAt = -1, goneAt = -1;
  while (goneAt < 0 && scene->time().unscaledTime - opened < 3.0) {
    scene->Step();
    const double t = scene->time().unscaledTime - opened;
    if (loadedAt < 0 && StageLoader::instance()->row > 0) loadedAt = t;
    if (startedAt < 0 && itemGrid::Instance()->IsPlaying) startedAt = t;
    if (goneAt < 0 && Shown<InGameLoading>(GlobalInfo::UIInGameLoading) == nullptr) goneAt = t;
  }
  // The moments are seen only after a whole step, so each may be off by a frame. One and a half
  // frames, 0.025 s, allows for that without hiding a delay of two.
  const double frame = 1.0 / 60.0;
  EXPECT_NEAR(loadedAt, 0.3, 1.5 * frame) << "the level loads once the screen is covered";
  EXPECT_NEAR(startedAt, 1.3, 1.5 * frame);
  EXPECT_NEAR(goneAt, 1.6, 1.5 * frame);
  EXPECT_EQ(data->Life(), GameConfig::MaxLife);
}

// --- the end screens -------------------------------------------------------------------

TEST_F(LevelScreens, TheWinScreenBringsItsStarsInTurnAndCountsThem) {
  StartLevel();
  itemGrid& board = *itemGrid::Instance();
  // The stars are set by hand before the push, because the popup adds them to the total as it
  // opens: 5 + 2 gives 7 before any star has appeared.
  board.star = 2;
  data->SetCountStars(5);
  auto* win = dynamic_cast<WinPopup*>(CanvasManager::Push(GlobalInfo::UIWinPopup));
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(data->CountStars(), 7);
  // The stars come half a second apart, at 0.2 and 0.7 s. A third at the same spacing would fall
  // at 1.2 s, well inside the two seconds watched, so its absence means something.
  const std::vector<double> at = WhenPlayed({"star1", "star2", "star3"}, 2.0);
  const double frame = 1.0 / 60.0;
  EXPECT_NEAR(at[0], 0.2, 1.5 * frame);
  EXPECT_NEAR(at[1], 0.7, 1.5 * frame);
  EXPECT_LT(at[2], 0.0) << "two stars only";
  EXPECT_TRUE(win->imgStars[1]->gameObject().activeSelf());
  EXPECT_FALSE(win->imgStars[2]->gameObject().activeSelf());
}

TEST_F(LevelScreens, ContinueMovesToTheNextLevelButNotPastTheLast) {
  struct Case {
    int level;
    int after;
  };
  // Level index 0 moves on to 1, while the last index, MaxLevel - 1, stays where it is. In the
  // first case a second tap that counted would show as index 2.
  for (const Case c : {Case{0, 1}, Case{GameConfig::MaxLevel - 1, GameConfig::MaxLevel - 1}}) {
    SCOPED_TRACE(c.level);
    data->SetCurLevelIndex(c.level);
    StartLevel();
    itemGrid::Instance()->star = 0;
    auto* win = dynamic_cast<WinPopup*>(CanvasManager::Push(GlobalInfo::UIWinPopup));
    Tap(*win->buttonContinue);
    Tap(*win->buttonContinue);  // a second tap while the transition runs is ignored
    scene->RunFor(2.0);
    EXPECT_FALSE(GameController::IsPlaying);
    EXPECT_EQ(data->CurLevelIndex(), c.after);
    EXPECT_NE(CanvasManager::IsSpecificUIShown(GlobalInfo::UIMenuMain), nullptr);
    // Popups left open are cleared so that the next case starts from the home screen alone.
    CanvasManager::PopAllLayer(mProject::eUILayer::Popup);
  }
}

TEST_F(LevelScreens, DecliningTheOfferAsksFirstAndConfirmingLoses) {
  StartLevel(1);
  SetLivesFromFull(5);
  itemGrid::Instance()->ShowGameover();
  auto* offer = Shown<OutOfMovePopup>(GlobalInfo::UIOutOfMovePopup);
  ASSERT_NE(offer, nullptr);
  Tap(*offer->ButtonClose);
  auto* sure = Shown<AreYouSurePopup>(GlobalInfo::UIAreYouSurePopup);
  ASSERT_NE(sure, nullptr);
  Tap(*sure->ButtonClose);  // cancel
  // The offer is looked up again after the cancel, since the pointer from before belongs to a
  // screen that was closed in between.
  offer = Shown<OutOfMovePopup>(GlobalInfo::UIOutOfMovePopup);
  ASSERT_NE(offer, nullptr) << "cancelling brings the offer back";
  EXPECT_EQ(data->Life(), 5);
  Tap(*offer->ButtonClose);
  Tap(*Shown<AreYouSurePopup>(GlobalInfo::UIAreYouSurePopup)->buttonSure);
  EXPECT_NE(Shown<LosePopup>(GlobalInfo::UILosePopup), nullptr);
  EXPECT_EQ(data->Life(), 4) << "the lose screen takes a life";
}

TEST_F(LevelScreens, ALostLevelCostsOneLifeAlsoWhenTheLivesPopupCameBetween) {
  StartLevel(1);
  SetLivesFromFull(1);
  // Opening the lose screen is what takes the life, so the count drops from 1 to 0 before any
  // button is tapped.
  CanvasManager::Push(GlobalInfo::UILosePopup);
  EXPECT_EQ(data->Life(), 0);
  auto* lose = Shown<LosePopup>(GlobalInfo::UILosePopup);
  Tap(*lose->buttonReplay);  // no life: the lives popup
  ASSERT_NE(CanvasManager::IsSpecificUIShown(GlobalInfo::UILivePopup), nullptr);
  data->SetLife(GameConfig::MaxLife);  // as a refill bought there would
  PressBack();
  ASSERT_NE(Shown<LosePopup>(GlobalInfo::UILosePopup), nullptr) << "back to the lose screen";
  EXPECT_EQ(data->Life(), GameConfig::MaxLife) << "the refill is not spent at once";
  // The lose screen has been opened a second time here. Had it charged again on reopening, the
  // count would be MaxLife - 1.
  lose = Shown<LosePopup>(GlobalInfo::UILosePopup);
  Tap(*lose->buttonReplay);
  EXPECT_EQ(data->Life(), GameConfig::MaxLife) << "replaying costs nothing more";
  // Replay goes through a timed transition, so the level is checked only after two seconds.
  scene->RunFor(2.0);
  EXPECT_TRUE(GameController::IsPlaying);
}

TEST_F(LevelScreens, APackOfTenForExactlyItsPriceLeavesNoCoins) {
  const StartBoosterInfo* table = Database::Default().GetData<StartBoosterInfo>();
  ASSERT_NE(table, nullptr);
  const StartBoosterInfoItem& hammer = *table->ForType(BOOSTER_TYPE::SINGLE_BREAKER);
  data->SetCoin(hammer.Cost2);
  data->SetNumberOfSingleBreaker(2);
  int succeeded = 0, closed = 0;
  auto* shop = dynamic_cast<SellBoosterPopup*>(CanvasManager::Push(GlobalInfo::UISellBoosterPopup));
  // ShowPopup takes a row position counted from zero, hence the type's value less one. The first
  // callback is the close action, the second the success action.
  shop->ShowPopup(static_cast<int>(BOOSTER_TYPE::SINGLE_BREAKER) - 1, [&] { ++closed; }, [&] { ++succeeded; });
  Tap(*shop->buttonBuy1);  // short for nothing: the pack of 3 is cheaper, so this one buys
  EXPECT_EQ(data->NumberOfSingleBreaker(), 5);
  EXPECT_EQ(data->Coin(), hammer.Cost2 - hammer.Cost1);
  // The coins are set back to exactly the price of ten, so the purchase must accept an equal
  // amount and leave 0. The stock goes 2 + 3 = 5, then 5 + 10 = 15.
  data->SetCoin(hammer.Cost2);
  shop = dynamic_cast<SellBoosterPopup*>(CanvasManager::Push(GlobalInfo::UISellBoosterPopup));
  shop->ShowPopup(static_cast<int>(BOOSTER_TYPE::SINGLE_BREAKER) - 1, nullptr, nullptr);
  Tap(*shop->buttonBuy2);
  EXPECT_EQ(data->Coin(), 0);
  EXPECT_EQ(data->NumberOfSingleBreaker(), 15);
  // Both counters come from the first purchase alone, as the second passed no callbacks. Buying
  // therefore runs the success action and the close action, once each.
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(closed, 1);

  // Short of coins: nothing bought, the offer stays, no close action.
  shop = dynamic_cast<SellBoosterPopup*>(CanvasManager::Push(GlobalInfo::UISellBoosterPopup));
  // The coins are at 0 from the purchase before, so even the cheaper pack is out of reach.
  shop->ShowPopup(static_cast<int>(BOOSTER_TYPE::SINGLE_BREAKER) - 1, [&] { ++closed; }, nullptr);
  Tap(*shop->buttonBuy1);
  EXPECT_NE(Shown<SellBoosterPopup>(GlobalInfo::UISellBoosterPopup), nullptr);
  EXPECT_TRUE(shop->txtNotEnough->gameObject().activeSelf());
  EXPECT_EQ(data->NumberOfSingleBreaker(), 15);
  EXPECT_EQ(closed, 1);
}

TEST_F(LevelScreens, QuittingFromTheSettingsTakesALifeWhenTheTransitionEnds) {
  StartLevel();
  SetLivesFromFull(5);
  auto* settings = dynamic_cast<InGameSettingPopup*>(CanvasManager::Push(GlobalInfo::UIInGameSettingPopup));
  Tap(*settings->buttonQuit);
  Tap(*Shown<AreYouSurePopup>(GlobalInfo::UIAreYouSurePopup)->buttonSure);
  // The two waits bracket the charge: the life is still there 1.0 s after confirming and gone by
  // 1.5 s.
  scene->RunFor(1.0);
  EXPECT_EQ(data->Life(), 5) << "not before the loading screen is done";
  scene->RunFor(0.5);
  EXPECT_EQ(data->Life(), 4);
  EXPECT_TRUE(live->IsTicking()) << "the regeneration countdown starts afresh";
  EXPECT_FALSE(GameController::IsPlaying);
}

}  // namespace
