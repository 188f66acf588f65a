// Coming into a level the level-editor way, and the checks a level file goes
// through. No SDL: the game session runs headless here.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "board/game_controller.h"
#include "board/item_grid.h"
#include "board/stage_loader.h"
#include "engine/data_folder.h"
#include "engine/player_prefs.h"
#include "engine/scene.h"
#include "platform/sdl/game_session.h"
#include "platform/sdl/level_launch.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "progress/game_data.h"

namespace platform {
namespace {

// Follows a level from LevelLaunch::Check to a running board. Check turns a level number or a file
// path into an optional level and, on failure, a problem text; RequestEditorPlay sets a switch
// outside the session, and StartUp runs once a session exists. The first scene step then acts on
// both, so results are read only after it. The switch, the preferences and the data folder outlive
// a session, so the fixture resets the last two around each test.
class LevelLaunchTest : public ::testing::Test {
 protected:
  // Nothing of a real player's data folder may take part.
  LevelLaunchTest() {
    engine::PlayerPrefs::Reset();
    engine::DataFolder::SetPath(::testing::TempDir() + "level_launch_data");
  }
  ~LevelLaunchTest() override {
    engine::PlayerPrefs::Reset();
    engine::DataFolder::SetPath("");
  }
};

TEST_F(LevelLaunchTest, EditorLaunchStartsThatLevelOnceThenTheSwitchIsOff) {
  std::string problem;
  // Kept so the board's size can be compared with the level's own NumRow and NumCol instead of
  // numbers copied here.
  const auto level3 = LevelLaunch::Check(3, "", problem);
  ASSERT_TRUE(level3.has_value()) << problem;
  // The request comes before the session here and after it in the next test; either works, as long
  // as it precedes the first Step.
  LevelLaunch::RequestEditorPlay(3);
  EXPECT_TRUE(GameController::IsEditorPlay());
  auto session = std::make_unique<GameSession>(std::make_unique<engine::FixedClock>(), nullptr, 540, 960);
  LevelLaunch::StartUp(nullptr);
  session->scene().Step();  // the interface start-up reads the switches
  EXPECT_FALSE(GameController::IsEditorPlay());
  EXPECT_TRUE(GameController::IsPlaying);
  EXPECT_EQ(GameData::Instance()->CurLevelView(), 3);
  EXPECT_EQ(StageLoader::instance()->Stage, 3);
  EXPECT_EQ(session->board().row, level3->NumRow);
  EXPECT_EQ(session->board().column, level3->NumCol);
  // Reset first: assigning a new make_unique result would build the second session while the first
  // was still alive, with both using the same statics.
  session.reset();
  EXPECT_FALSE(GameController::IsPlaying);

  // The next start-up is the normal one again: the splash, then the main menu.
  session = std::make_unique<GameSession>(std::make_unique<engine::FixedClock>(), nullptr, 540, 960);
  LevelLaunch::StartUp(nullptr);
  session->scene().Step();
  EXPECT_NE(mProject::CanvasManager::IsSpecificUIShown(GlobalInfo::UIStartLoading), nullptr);
  session->scene().RunFor(1.5);
  EXPECT_NE(mProject::CanvasManager::IsSpecificUIShown(GlobalInfo::UIMenuMain), nullptr);
  EXPECT_EQ(mProject::CanvasManager::IsSpecificUIShown(GlobalInfo::UIStartLoading), nullptr);
  EXPECT_FALSE(GameController::IsPlaying);
}

TEST_F(LevelLaunchTest, ALevelFileIsPlayedInsteadOfTheAsset) {
  const std::string path = ::testing::TempDir() + "launch_level.json";
  // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
  // closed before Check reads it.
  std::ofstream(path) << R"({"NumRow": 2, "NumCol": 3, "NumOfMove": 5, "Stars": [10, 20, 30],
    "Targets": [{"TargetAmount": 2, "Color": 0, "TargetType": 2}],
    "RowItems": [{"Cells": [{"SlotIndex": 3}, {"SlotIndex": 3}, {"SlotIndex": 4}]},
                 {"Cells": [{"SlotIndex": 5}, {"SlotIndex": 6}, {"SlotIndex": 7}]}]})";
  std::string problem;
  const auto level = LevelLaunch::Check(0, path, problem);
  ASSERT_TRUE(level.has_value()) << problem;
  auto session = std::make_unique<GameSession>(std::make_unique<engine::FixedClock>(), nullptr, 540, 960);
  // Level 1 is just the number asked for; the 2 x 3 board and 5 moves come from the level passed
  // to StartUp.
  LevelLaunch::RequestEditorPlay(1);
  LevelLaunch::StartUp(&*level);
  session->scene().Step();
  EXPECT_EQ(session->board().row, 2);
  EXPECT_EQ(session->board().column, 3);
  EXPECT_EQ(session->board().moveLeft, 5);
  session.reset();
  // The pointer passed earlier leads into the local level, so StartUp is given null before that
  // goes out of scope.
  LevelLaunch::StartUp(nullptr);
  std::remove(path.c_str());
}

TEST_F(LevelLaunchTest, BadLevelsAreNamedInOneLine) {
  const std::string dir = MEADOW_TOOL_LEVELS;
  for (const char* file : {"bad_json.json", "bad_rows.json", "bad_slot.json", "no_such_file.json"}) {
    std::string problem;
    EXPECT_FALSE(LevelLaunch::Check(0, dir + "/" + file, problem).has_value()) << file;
    EXPECT_NE(problem.find(file), std::string::npos) << problem;
    EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
  }
  std::string problem;
  // With an empty path the number picks the asset, and the problem must name that asset since
  // there is no file name to show.
  EXPECT_FALSE(LevelLaunch::Check(100000, "", problem).has_value());
  EXPECT_NE(problem.find("LevelInfo100000"), std::string::npos) << problem;
}

}  // namespace
}  // namespace platform
