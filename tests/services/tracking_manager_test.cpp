// Analytics as a played level reports them, and the on-disk log behind them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "board/game_config.h"
#include "board/game_controller.h"
#include "board/item_grid.h"
#include "board/level_info.h"
#include "engine/data_folder.h"
#include "engine/log.h"
#include "engine/memory_preference_store.h"
#include "engine/player_prefs.h"
#include "progress/game_screen_test_env.h"
#include "services/json_lines_tracking.h"
#include "services/session_tracking.h"
#include "services/tracking_manager.h"

namespace {

class Analytics : public GameScreenTest {
 protected:
  void SetUp() override {
    // Set before the base set-up and cleared after the base tear-down, so the switch holds for the
    // whole life of the scene and does not reach other tests.
    TrackingManager::KeepForSession = true;
    GameScreenTest::SetUp();
    for (const char* clip : {"gameOver", "coinPay"})
      if (!engine::AudioClipRegistry::Has(clip)) engine::AudioClipRegistry::Register(clip, {.length = 0.1f});
  }
  void TearDown() override {
    // The playing flag is static, so a level still running at the end of a test would look like a
    // running game to the next one.
    if (GameController::IsPlaying) GameController::Instance()->StopGame();
    GameController::IsPlaying = false;
    GameScreenTest::TearDown();
    TrackingManager::KeepForSession = false;
  }
  // Taking the events also empties the list, so a bare call throws away whatever was reported up
  // to then.
  nlohmann::ordered_json Events() { return TrackingManager::Instance()->session()->Take(); }
  void StartLevel() {
    // A small board of blue, blue, green, which holds no row of three. The target of a million
    // points keeps the level from being won while a test is at work.
    level_.NumRow = 1;
    level_.NumCol = 3;
    level_.NumOfMove = 5;
    level_.Stars = {10, 10, 10};
    level_.Targets = {{1'000'000, 0, TARGET_TYPE::SCORE}};
    level_.RowItems = {{{{BLUEBOX, -1, -1, false}, {BLUEBOX, -1, -1, false}, {GREENBOX, -1, -1, false}}}};
    engine::PlayerPrefs::SetInt("showStartAnim", 1);
    // The level is passed by address, which is why it is a member and not a local of this method.
    GameController::Instance()->StartGame(false, &level_);
    scene->Step();
  }
  LevelInfo level_;
};

TEST_F(Analytics, APlayedLevelReportsItsStartItsBoostersAndItsBoughtMoves) {
  // The index counts from 0 and the reports from 1, so index 4 appears as level 5.
  data->SetCurLevelIndex(4);
  Events();
  StartLevel();
  itemGrid& board = *itemGrid::Instance();
  // The booster is a coroutine: it does its work over the following frames, for which the next
  // line leaves two seconds.
  board.StartRoutine(board.UseResetBooster());
  scene->RunFor(2.0);
  // Exactly the price of the five moves, so the purchase goes through.
  data->SetCoin(GameConfig::CoinOfAddFiveMove);
  board.PlayOnWhenAdd5Moves();
  const nlohmann::ordered_json got = Events();
  // The level is a number in PLAYING but text in the other two events, and the comparison keeps
  // that difference.
  const nlohmann::ordered_json want = nlohmann::ordered_json::parse(R"([
    {"name": "PLAYING", "params": {"level": 5}},
    {"name": "USE_BOOSTER", "params": {"Booster": "Reset", "Level": "5"}},
    {"name": "USER_USE_CURRENCY", "params": {"Item": "Add_Five_Move", "Level": "5"}}])");
  EXPECT_EQ(got, want) << got.dump();
}

TEST_F(Analytics, PlayTimeIsReportedInWholeSecondsWithItsResultName) {
  TrackingManager& tracking = *TrackingManager::Instance();
  Events();
  // Seconds are cut off, not rounded: 59.97 gives "59" and 0.4 gives "0".
  tracking.TrackingPlayingTime(3, 59.97, TrackingManager::ResultType::Win);
  tracking.TrackingPlayingTime(3, 0.4, TrackingManager::ResultType::Gameover);
  const nlohmann::ordered_json got = Events();
  ASSERT_EQ(got.size(), 2u);
  // Comparing the dumped text checks the order of the keys and their being strings along with the
  // values.
  EXPECT_EQ(got[0]["params"].dump(), R"({"Level":"3","Time":"59","Result":"Win"})");
  EXPECT_EQ(got[1]["params"]["Time"], "0");
  EXPECT_EQ(got[1]["params"]["Result"], "Gameover");
}

TEST_F(Analytics, TheDiskLogKeepsOneLinePerEventAndRotatesAtItsLimit) {
  JsonLinesTracking log;
  log.Init();
  ASSERT_FALSE(log.path().empty());
  const TrackingParam one[] = {TrackingParam::Number("level", 1)};
  log.TrackEvent("PLAYING", one);
  {
    // The inner block closes the reader before the file is resized and moved aside; on Windows an
    // open handle can block a rename.
    std::ifstream in(log.path());
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    const auto event = nlohmann::json::parse(line);
    EXPECT_EQ(event["name"], "PLAYING");
    EXPECT_EQ(event["params"]["level"], 1);
    EXPECT_EQ(event["time"].get<std::string>().back(), 'Z');
  }
  // Past the limit the file moves aside and a fresh one starts.
  std::filesystem::resize_file(log.path(), JsonLinesTracking::kMaxBytes);
  log.TrackEvent("PLAYING", one);
  // The older file has exactly the limit as its size, so the new event was not appended to it
  // before the move.
  EXPECT_EQ(std::filesystem::file_size(engine::DataFolder::FilePath(JsonLinesTracking::kOlderFileName).value()),
            JsonLinesTracking::kMaxBytes);
  // Under 200 bytes leaves room for about one event line, so nothing of the old content came
  // along.
  EXPECT_LT(std::filesystem::file_size(log.path()), 200u);
}

TEST_F(Analytics, AnUnwritableLogIsReportedOnceAndPlayGoesOn) {
  JsonLinesTracking log;
  log.Init();
  // With a folder at that path, opening the log for writing fails on any system, without a change
  // of access rights.
  std::filesystem::create_directories(log.path());  // a folder where the file should be
  engine::LogCapture capture;
  log.TrackEvent("PLAYING");
  log.TrackEvent("PLAYING");
  int warnings = 0;
  // Counts the messages that mention analytics; two failed events must yield one, so a long game
  // does not flood the log.
  for (const engine::LogMessage& m : capture.messages()) warnings += m.text.find("analytics") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

}  // namespace
