/*
 * Plays a headless game with a recorder attached, then replays the written file on a fresh host
 * and expects the same dump. In both halves GameSteps drives the host: the recorder is its last
 * argument while recording, the replayer while replaying. The replay reads the file, calls
 * UseRecordedData before building its host, and calls Follow before RunToEnd. The player prefs are
 * shared by the whole process, so they are reset between the halves and around each test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/player_prefs.h"
#include "engine/scene.h"
#include "game_scene/game_scene.h"
#include "tools/game_steps.h"
#include "tools/input_recorder.h"
#include "tools/input_recording.h"
#include "tools/input_replayer.h"

namespace {

constexpr std::int64_t kStart = 1'767'225'600;  // 2026-01-01T00:00:00Z

class InputReplay : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PlayerPrefs::Reset();
    // mkdtemp writes the final name over the X's in place, so the string must be a modifiable
    // local.
    std::string pattern = (std::filesystem::temp_directory_path() / "meadow-replay-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    engine::PlayerPrefs::Reset();
    // With an error code, remove_all reports a failed removal there instead of throwing out of
    // TearDown.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  std::string File() const { return dir_ + "/play.jsonl"; }

  // A failed ASSERT here returns from this helper only; the calling test keeps running with the
  // failure recorded.
  static void Run(GameSteps& game, const std::string& text) {
    std::string problem;
    const auto steps = GameSteps::Parse(text, problem);
    ASSERT_TRUE(steps) << problem;
    for (const GameStep& step : *steps)
      ASSERT_EQ(game.Run(step, [](const nlohmann::ordered_json&) {}, problem), GameSteps::Outcome::Done) << problem;
  }

 private:
  std::string dir_;
};

// The window's own part of a recording: minimised (pause), back after an
// hour away (resume, the calendar moved on), and the close.
TEST_F(InputReplay, PauseAndTimeAwayReplayToTheSameDump) {
  std::string recorded;
  {
    InputRecording header;
    header.seed = 9;
    header.wallClock = kStart;
    InputRecorder recorder(File(), header);
    ASSERT_TRUE(recorder.ok()) << recorder.error();
    SimStepHost host;
    GameSteps game(host, header.seed, header.wallClock, std::nullopt, 0, &recorder);
    Run(game, "wait 1.5; press ButtonPlay; press ButtonPlay; wait 2; tap 4,0; wait 1");
    // The recorder is told of each change before the game goes through it. The 3600 seconds are
    // given twice, to the recorder and to the clock, and the two must agree for the replay to end
    // at the same time.
    recorder.Paused(host.scene());
    PauseGame(true);
    recorder.Resumed(host.scene(), 3600);
    game.wallClock().Advance(3600);
    PauseGame(false);
    Run(game, "wait 1; back; wait 1");
    recorded = game.Dump().dump();
    recorder.End(host.scene());
  }
  // The recorded game has used the same prefs; without this reset the replay could start from what
  // that game left behind.
  engine::PlayerPrefs::Reset();
  std::string problem;
  const auto recording = InputRecording::Read(File(), problem);
  ASSERT_TRUE(recording) << problem;
  bool paused = false, resumed = false;
  for (const InputRecording::Entry& e : recording->entries) {
    paused = paused || e.kind == InputRecording::Entry::Kind::Pause;
    resumed = resumed || (e.kind == InputRecording::Entry::Kind::Resume && e.seconds == 3600);
  }
  EXPECT_TRUE(paused && resumed);
  ASSERT_TRUE(InputReplayer::UseRecordedData(*recording, File(), problem)) << problem;
  SimStepHost host;
  InputReplayer replayer(*recording, host);
  GameSteps game(host, recording->seed, recording->wallClock, std::nullopt, recording->level, &replayer);
  replayer.Follow(game);
  replayer.RunToEnd();
  // Only the hour away is expected to move this clock: the steps' waits add up to 6.5 seconds, and
  // none of them show in it.
  EXPECT_EQ(game.wallClock().NowUnixSeconds(), kStart + 3600);
  EXPECT_EQ(game.Dump().dump(), recorded);
}

// A game that stopped without closing (a crash) leaves no end line; the
// replay still hands over the last input and stops a frame later.
TEST_F(InputReplay, ARecordingCutShortReplaysUpToItsLastInput) {
  std::string recorded;
  {
    InputRecording header;
    header.wallClock = kStart;
    InputRecorder recorder(File(), header);
    SimStepHost host;
    GameSteps game(host, header.seed, header.wallClock, std::nullopt, 0, &recorder);
    // The steps end on a press with no wait after it, and End is not called, so the file's last
    // entry is an input.
    Run(game, "wait 1.5; press ButtonPlay; press ButtonPlay");
    recorded = game.Dump().dump();
  }
  engine::PlayerPrefs::Reset();
  std::string problem;
  const auto recording = InputRecording::Read(File(), problem);
  ASSERT_TRUE(recording) << problem;
  EXPECT_TRUE(recording->cutShort);
  ASSERT_TRUE(InputReplayer::UseRecordedData(*recording, File(), problem)) << problem;
  SimStepHost host;
  InputReplayer replayer(*recording, host);
  GameSteps game(host, recording->seed, recording->wallClock, std::nullopt, recording->level, &replayer);
  replayer.Follow(game);
  replayer.RunToEnd();
  EXPECT_EQ(game.Dump().dump(), recorded);
}

}  // namespace
