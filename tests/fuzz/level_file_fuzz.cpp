// Fuzzes a level file as the runner and the app read one: the text through
// the level checks (SimSession::ReadLevelText); a level that passes them is
// started on a fresh game scene and takes a few taps, so the board build,
// the first fall and a cascade see whatever the checks let through.
#include <cstddef>
#include <cstdint>
#include <string>

#include "board/game_controller.h"
#include "board/item_grid.h"
#include "engine/player_prefs.h"
#include "fuzz_support.h"
#include "tools/sim_session.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string problem;
  const auto level = SimSession::ReadLevelText(text, "fuzz.json", problem);
  if (!level) return 0;
  engine::PlayerPrefs::Reset();
  {
    SimSession session;
    if (session.Start(*level, 1, size, 10.0)) {
      itemGrid& board = session.board();
      for (std::size_t k = 0; k < 3 && board.row > 0 && board.column > 0; ++k) {
        const std::uint8_t pick = data[(k * 7) % size];
        SimSession::TapResult result;
        if (!session.Tap(pick % board.row, (pick / board.row) % board.column, result, 30.0)) break;
      }
    }
    if (GameController::IsPlaying) GameController::Instance()->StopGame();
    GameController::IsPlaying = false;
  }
  engine::PlayerPrefs::Reset();
  return 0;
}
