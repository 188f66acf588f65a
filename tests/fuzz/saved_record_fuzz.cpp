// Fuzzes the player's saved record: the input is the text stored under the
// "GameData" key, and the game starts on it as a player's does (GameData
// reads, rescues and rewrites it; the start screen shows its current level),
// then the level is played to a win in one tap (every level is a small test
// level that one tap wins), the win is taken with its coins and the game
// closes. Whatever the record held, the game must come through, and what it
// stored back must read again without a damaged member.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/json_record.h"
#include "engine/player_prefs.h"
#include "fuzz_support.h"
#include "progress/game_data.h"
#include "tools/game_steps.h"
#include "tools/sim_session.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::PlayerPrefs::Reset();
  fuzz::UseEmptyDataFolder();
  engine::PlayerPrefs::SetString(GameData::kPrefsKey, text);
  std::string problem;
  static const auto steps = GameSteps::Parse(
      "dump; press ButtonPlay; wait 2; tap 0,0; wait 20; dump; press buttonContinue; wait 3; dump; close", problem);
  static const auto level = SimSession::ReadLevelFile(MEADOW_FUZZ_LEVELS "/two_blues.json", problem);
  if (!steps || !level) std::abort();
  {
    SimStepHost host;
    GameSteps game(host, 1, 1'767'225'600, level);
    const auto ignore = [](const nlohmann::ordered_json&) {};
    for (const GameStep& step : *steps) game.Run(step, ignore, problem);
  }
  const std::string stored = engine::PlayerPrefs::GetString(GameData::kPrefsKey);
  if (!stored.empty()) {
    GameDataSaveInfo again;
    std::vector<std::string> skipped;
    if (!engine::JsonRecord::FromJsonLenient(stored, again, skipped, &problem) || !skipped.empty()) std::abort();
  }
  engine::PlayerPrefs::Reset();
  return 0;
}
