// Fuzzes the player's saved record: the input is the text stored under the
// "GameData" key, and the game starts on it as a player's does (GameData
// reads, rescues and rewrites it; the start screen shows its current level),
// then Play is pressed and the level, if any, runs a few seconds. Whatever
// the record held, the game must come up, and what it stored back must read
// again without a damaged member.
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
  static const auto steps = GameSteps::Parse("dump; press ButtonPlay; wait 3; dump; close", problem);
  {
    SimStepHost host;
    GameSteps game(host, 1, 1'767'225'600, std::nullopt);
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
