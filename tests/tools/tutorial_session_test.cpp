// A player who has reached level 11 plays its tutorial through the headless
// session as meadow-sim session does: the first step's tap, then the hammer
// step's button and the ice it points at, each through the pointer path,
// with the dump's tutorial member following along.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/game_controller.h"
#include "engine/json_record.h"
#include "engine/player_prefs.h"
#include "progress/game_data.h"
#include "progress/game_data_save_info.h"
#include "tools/game_steps.h"

namespace {

constexpr std::int64_t kStart = 1'767'225'600;  // 2026-01-01T00:00:00Z

class TutorialSession : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PlayerPrefs::Reset();
    GameController::DefaultUseTutorial = true;
    // Levels 1 to 10 won, the menu's bubbles read, no hammer in stock.
    GameDataSaveInfo save;
    save.CurLevel = 10;
    save.MaxLevelPlayed = 10;
    save.Levels.resize(11);
    for (LevelUnlockInfoItem& level : save.Levels) level = {true, 1, 1000, true};
    save.Levels.back() = {true, 0, 0, false};
    save.TutorialDoneState = {TutorialState::Welcome, TutorialState::PrizeWheel, TutorialState::Leaderboard,
                              TutorialState::Pom,     TutorialState::Live,       TutorialState::Coins};
    engine::PlayerPrefs::SetString(GameData::kPrefsKey, engine::JsonRecord::ToJson(save));
  }
  void TearDown() override {
    GameController::DefaultUseTutorial = false;
    engine::PlayerPrefs::Reset();
  }

  // Runs the steps; each dump's line is kept.
  std::vector<nlohmann::ordered_json> Run(GameSteps& game, const std::string& text) {
    std::vector<nlohmann::ordered_json> dumps;
    std::string problem;
    const auto steps = GameSteps::Parse(text, problem);
    EXPECT_TRUE(steps) << problem;
    if (!steps) return dumps;
    for (const GameStep& step : *steps) {
      const auto outcome = game.Run(step, [&dumps](const nlohmann::ordered_json& line) { dumps.push_back(line); }, problem);
      EXPECT_EQ(outcome, GameSteps::Outcome::Done) << problem;
      if (outcome != GameSteps::Outcome::Done) break;
    }
    return dumps;
  }
};

TEST_F(TutorialSession, LevelElevensHammerStepPlaysThroughTheSession) {
  SimStepHost host;
  GameSteps game(host, 4, kStart, std::nullopt);
  const auto dumps = Run(game,
                         "wait 1.5; press ButtonPlay; press ButtonPlay; wait 6; dump; "
                         "tap 7,1; wait 2; dump; tap 0,0; press boosterBoulder; dump; "
                         "press boosterHammer; dump; tap 8,3; wait 2; dump");
  ASSERT_EQ(dumps.size(), 5u);
  const auto tutorial = [&dumps](std::size_t k) { return dumps[k]["tutorial"]; };
  const auto moves = [&dumps](std::size_t k) { return dumps[k]["board"]["moves"].get<int>(); };

  ASSERT_FALSE(tutorial(0).is_null()) << dumps[0].dump();
  EXPECT_EQ(tutorial(0)["step"], "Level11");
  EXPECT_EQ(tutorial(0)["cells"], nlohmann::ordered_json::parse("[[7,0],[7,1],[7,2]]"));
  EXPECT_TRUE(tutorial(0)["button"].is_null());
  const int start = moves(0);

  // The step's tap, then the hammer step waiting for its button: the ice
  // under the boxes broke, and a hammer was given.
  ASSERT_FALSE(tutorial(1).is_null()) << dumps[1].dump();
  EXPECT_EQ(tutorial(1)["step"], "Level11Step2");
  EXPECT_EQ(tutorial(1)["button"], "boosterHammer");
  EXPECT_TRUE(tutorial(1)["cells"].empty());
  EXPECT_EQ(moves(1), start - 1);
  EXPECT_EQ(dumps[1]["progress"]["NumberOfSingleBreaker"], 1);

  // A tap on the board and another booster's button change nothing.
  EXPECT_EQ(tutorial(2)["button"], "boosterHammer");
  EXPECT_EQ(moves(2), start - 1);

  // The button pressed: the hand moves to the ice it is aimed at.
  EXPECT_TRUE(tutorial(3)["button"].is_null());
  EXPECT_EQ(tutorial(3)["cells"], nlohmann::ordered_json::parse("[[8,3]]"));

  // The ice smashed, the hammer spent, both steps recorded, the board free.
  EXPECT_TRUE(tutorial(4).is_null());
  EXPECT_EQ(moves(4), start - 2);
  EXPECT_EQ(dumps[4]["progress"]["NumberOfSingleBreaker"], 0);
  EXPECT_NE(dumps[4]["board"]["items"][8][3], 41) << "the ice is gone";
  EXPECT_EQ(dumps[4]["progress"]["TutorialDoneState"], nlohmann::ordered_json::parse("[0,2,3,4,5,6,16,17]"));
}

}  // namespace
