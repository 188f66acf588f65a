// The bot's plays restart the level on one scene: each play must come out as
// it does on a scene built for it alone, whatever the previous play left.
#include "tools/level_bot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/player_prefs.h"
#include "tools/sim_session.h"

namespace {

std::string LevelsDir() { return std::string(MEADOW_TEST_LEVELS_DIR); }

bool Same(const LevelBot::PlayRecord& a, const LevelBot::PlayRecord& b) {
  return a.won == b.won && a.stars == b.stars && a.movesLeft == b.movesLeft && a.score == b.score &&
         a.taps == b.taps && a.stuck == b.stuck;
}

TEST(LevelBot, PlaysOnOneSceneMatchPlaysOnScenesOfTheirOwn) {
  engine::Log::SetMinLevel(engine::LogLevel::Error);
  struct Case {
    std::string file;  // empty: the shipped level
    int level;
    LevelBot::Policy policy;
  };
  // Obstacles that throw, spread, fly off and collect, and shipped levels
  // that end won, out of moves and by the finishing show.
  const std::vector<Case> cases = {
      {"spawning_blockers.json", 1, LevelBot::Policy::Random},
      {"reactive_blockers.json", 1, LevelBot::Policy::Random},
      {"collectible_shows.json", 1, LevelBot::Policy::Greedy},
      {"big_items.json", 1, LevelBot::Policy::Random},
      {"", 5, LevelBot::Policy::Random},
      {"", 30, LevelBot::Policy::Greedy},
  };
  constexpr int kPlays = 6;
  for (const Case& c : cases) {
    std::string problem;
    const auto level = c.file.empty() ? SimSession::ReadLevelAsset(c.level, problem)
                                      : SimSession::ReadLevelFile(LevelsDir() + "/" + c.file, problem);
    ASSERT_TRUE(level.has_value()) << problem;
    const std::string what = c.file.empty() ? "level " + std::to_string(c.level) : c.file;
    // Both runs start from the same empty store: it carries progress between plays.
    engine::PlayerPrefs::Reset();
    std::vector<LevelBot::PlayRecord> alone;
    for (int p = 0; p < kPlays; ++p)
      alone.push_back(LevelBot::PlayOnce(*level, c.level, LevelBot::PlaySeed(3, c.level, p), c.policy));
    engine::PlayerPrefs::Reset();
    const std::vector<LevelBot::PlayRecord> shared = LevelBot::Play(*level, c.level, kPlays, 3, c.policy, 1);
    ASSERT_EQ(shared.size(), alone.size());
    for (int p = 0; p < kPlays; ++p)
      EXPECT_TRUE(Same(shared[static_cast<std::size_t>(p)], alone[static_cast<std::size_t>(p)]))
          << what << " play " << p << ": score " << shared[static_cast<std::size_t>(p)].score << " vs "
          << alone[static_cast<std::size_t>(p)].score << ", taps " << shared[static_cast<std::size_t>(p)].taps
          << " vs " << alone[static_cast<std::size_t>(p)].taps;
  }
}

}  // namespace
