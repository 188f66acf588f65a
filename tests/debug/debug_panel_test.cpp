// The debug panel: F10 shows and hides it over everything, each action goes
// through the game's own operations, and the level actions need a level
// that waits for a tap.
#include "debug/debug_panel.h"

#include "board/board_enums.h"
#include "board/game_config.h"
#include "debug/debug_shortcut.h"
#include "engine/button.h"
#include "engine/key_code.h"
#include "engine/pointer_input.h"
#include "engine/text.h"
#include "level_screens/in_game_test_env.h"
#include "menus/main_menu.h"
#include "progress/booster_stock.h"

namespace {

class DebugPanelTest : public InGameTest {
 protected:
  // One step runs with the key down and one after its release. Without the second step, a
  // following press of the same key could not be told from the key being held.
  void PressKey(engine::KeyCode key) {
    engine::PointerInput& input = scene->Service<engine::PointerInput>();
    input.KeyDown(key);
    scene->Step();
    input.KeyUp(key);
    scene->Step();
  }
  // Gives null when the panel is not shown, so tests use it both to reach the panel and to check
  // that it is closed.
  DebugPanel* Shown() const {
    return dynamic_cast<DebugPanel*>(mProject::CanvasManager::IsSpecificUIShown(DebugPanel::kIdentifier));
  }
  // The key toggles, so call this only while the panel is hidden; otherwise it would close it. The
  // check is an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
  // value.
  DebugPanel& Open() {
    PressKey(DebugShortcut::kToggleKey);
    DebugPanel* panel = Shown();
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
};

TEST_F(DebugPanelTest, TheKeyShowsItOnTopAndHidesItAgainAndNothingElseOpensIt) {
  EXPECT_EQ(Shown(), nullptr);
  PressKey(engine::KeyCode::F9);
  EXPECT_EQ(Shown(), nullptr) << "another key";
  DebugPanel& panel = Open();
  EXPECT_EQ(panel.UILayer(), mProject::eUILayer::AlwaysOnTop);
  EXPECT_EQ(mProject::CanvasManager::GetCurrentMenu(), &panel) << "in front of the in-level display";
  PressKey(DebugShortcut::kToggleKey);
  EXPECT_EQ(Shown(), nullptr);
  Open();
  PressBack();
  EXPECT_EQ(Shown(), nullptr) << "the back key closes it";
  Open();
  // Asks for the panel again instead of using the reference from the first opening, since the
  // panel has been closed and reopened in between.
  Tap(*Shown()->ButtonClose);
  EXPECT_EQ(Shown(), nullptr) << "so does its close button";
}

// The starting amounts tell adding from setting: 20 coins and 2 column breakers must grow by the
// grant, while lives go from 1 straight to the maximum. The other boosters start at none.
TEST_F(DebugPanelTest, GrantsCoinsLivesAndBoostersThroughItsButtons) {
  data->SetCoin(20);
  SetLivesFromFull(1);
  AddBoosterStock(*data, BOOSTER_TYPE::COLUMN_BREAKER, 2);
  DebugPanel& panel = Open();
  Tap(*panel.ButtonCoins);
  EXPECT_EQ(data->Coin(), 20 + DebugPanel::kCoins);
  EXPECT_EQ(panel.txtStatus->text, "Coins granted");
  Tap(*panel.ButtonLives);
  EXPECT_EQ(data->Life(), GameConfig::MaxLife);
  Tap(*panel.ButtonBoosters);
  for (const BOOSTER_TYPE type : {BOOSTER_TYPE::BEGIN_ROCKET, BOOSTER_TYPE::SINGLE_BREAKER, BOOSTER_TYPE::ROW_BREAKER,
                                  BOOSTER_TYPE::RESET_BREAKER, BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER,
                                  BOOSTER_TYPE::BEGIN_BOMB_BREAKER})
    EXPECT_EQ(BoosterStock(*data, type), DebugPanel::kBoosters) << static_cast<int>(type);
  EXPECT_EQ(BoosterStock(*data, BOOSTER_TYPE::COLUMN_BREAKER), 2 + DebugPanel::kBoosters);
}

TEST_F(DebugPanelTest, UnlocksEveryLevelWithoutARewardAndResetsThemAll) {
  DebugPanel& panel = Open();
  // Set to a known value first, so a reward triggered by the unlock would show as a change.
  MainMenu::CharacterUnlockedIndex = 0;
  Tap(*panel.ButtonUnlock);
  EXPECT_TRUE(data->IsUnlocked(1));
  EXPECT_TRUE(data->IsUnlocked(GameConfig::MaxLevel - 1));
  EXPECT_EQ(MainMenu::CharacterUnlockedIndex, 0) << "an unlock is no win: no character reward";
  // Gives the reset something to clear besides the locks: stars on one level and a current level
  // other than the first.
  data->SetStar(4, 3, 900);
  data->SetCurLevelIndex(7);
  Tap(*panel.ButtonReset);
  EXPECT_TRUE(data->IsUnlocked(0)) << "the first level stays open";
  EXPECT_FALSE(data->IsUnlocked(1));
  EXPECT_FALSE(data->IsUnlocked(GameConfig::MaxLevel - 1));
  EXPECT_EQ(data->Data.Levels[4].Star, 0);
  EXPECT_EQ(data->CurLevelIndex(), 0);
  EXPECT_EQ(data->MaxLevelPlayed(), 0);
}

// No level has been started, so each action must refuse. The methods are called directly to read
// their result, which a tap would not return.
TEST_F(DebugPanelTest, LevelActionsNeedALevelWaitingForATap) {
  DebugPanel& panel = Open();
  EXPECT_FALSE(panel.GrantMoves());
  EXPECT_EQ(panel.txtStatus->text, "No level waits for a tap");
  EXPECT_FALSE(panel.ForceWin());
  EXPECT_FALSE(panel.ForceLose());
  EXPECT_NE(Shown(), nullptr) << "nothing happened: it stays open";
}

TEST_F(DebugPanelTest, GrantsMovesOnTheRunningLevel) {
  Start(Level({"BGY", "PRB"}, {{10, 0, TARGET_TYPE::ITEM}}, 12));
  DebugPanel& panel = Open();
  Tap(*panel.ButtonMoves);
  // The level starts with 12 moves. The display is checked against the literal "17", so kMoves is
  // 5 here and that text must change along with it.
  EXPECT_EQ(board->moveLeft, 12 + DebugPanel::kMoves);
  EXPECT_EQ(top->txtNumOfMove->text, "17") << "the display heard of it";
}

TEST_F(DebugPanelTest, ForcesAWinThroughTheBoardsFinishingShow) {
  Start(Level({"BGY", "PRB"}, {{10, 0, TARGET_TYPE::ITEM}}, 3));
  DebugPanel& panel = Open();
  Tap(*panel.ButtonWin);
  EXPECT_EQ(Shown(), nullptr) << "closed, so the win shows";
  // The win screen does not come at once: the board plays its finishing show first, so the scene
  // is run until the popup appears, with a limit that ends the wait if it never does.
  ASSERT_TRUE(scene->RunUntil([] { return mProject::CanvasManager::IsSpecificUIShown(GlobalInfo::UIWinPopup); }, 60.0));
  EXPECT_TRUE(data->IsCompleted(0)) << "the win is recorded";
}

// Unlike the win, nothing is stepped after the tap: the nine moves are gone and the lose screen is
// up by the time Tap returns. The offer for running out of moves must be passed over.
TEST_F(DebugPanelTest, ForcesALossStraightToTheLoseScreen) {
  Start(Level({"BGY", "PRB"}, {{10, 0, TARGET_TYPE::ITEM}}, 9));
  DebugPanel& panel = Open();
  Tap(*panel.ButtonLose);
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(board->moveLeft, 0);
  EXPECT_NE(mProject::CanvasManager::IsSpecificUIShown(GlobalInfo::UILosePopup), nullptr);
  EXPECT_EQ(mProject::CanvasManager::IsSpecificUIShown(GlobalInfo::UIOutOfMovePopup), nullptr) << "no offer";
}

}  // namespace
