// Plays a recording (InputRecording) back on a game led by GameSteps, on
// the fixed clock: before each frame every entry due by then is handed over
// (inputs through engine::PointerInput::Queue, as the platform hands them
// in; pause, resume, close and reopen as the game hears them), so the game
// sees the same inputs in the same frames and reaches the same state.
//
// The game must be started the way the recording says: UseRecordedData,
// then GameSteps with the recording's seed, calendar, level and level file
// and this replayer as its observer (which gives each game it opens the
// recorded screen size), then Follow. An entry whose frame has already
// passed is handed over at once.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "board/level_info.h"
#include "game_steps.h"
#include "input_recording.h"

class InputReplayer final : public StepObserver {
 public:
  // The recording's data put in place, nothing of the player's read or
  // written: a store that was on disk comes back as the player's store in
  // the data folder the caller made for the replay (a ScratchDataFolder),
  // with the legacy progress file beside it; else as the in-memory store.
  // False, with the problem naming where, when that cannot be done.
  static bool UseRecordedData(const InputRecording& recording, const std::string& where, std::string& problem);
  // The recorded level file read back through the level checks. Nothing,
  // with the problem naming where, when the recorded level does not pass them.
  static std::optional<std::optional<LevelInfo>> RecordedLevel(const InputRecording& recording,
                                                               const std::string& where, std::string& problem);

  InputReplayer(const InputRecording& recording, StepHost& host);
  void Follow(GameSteps& game) { game_ = &game; }

  void Opened(engine::Scene& scene) override;
  void Closing(engine::Scene&) override {}
  void Reopening(engine::Scene&, double) override {}

  // Hands over the entries due before the next frame; the caller steps the frame.
  void BeforeFrame();
  bool ended() const { return ended_; }
  // Steps frames until the recording's end.
  void RunToEnd();

 private:
  const InputRecording& recording_;
  GameSteps* game_ = nullptr;
  StepHost& host_;
  std::size_t next_ = 0;
  bool ended_ = false;
};
