// The level bot's throughput: whole plays of a shipped level by the greedy
// and the random policy on one core (plays per second), and the cost of one
// play. Plays go as the bot's do, restarting the level on one scene (a new
// one after a stuck play); new_scene:1 builds a scene for each play instead,
// which is what a level's first start costs on top.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/player_prefs.h"
#include "level_bot.h"
#include "sim_session.h"

namespace {

void BM_BotPlay(benchmark::State& state) {
  engine::Log::SetMinLevel(engine::LogLevel::Error);
  engine::PlayerPrefs::Reset();
  std::string problem;
  const auto level = SimSession::ReadLevelAsset(static_cast<int>(state.range(1)), problem);
  if (!level) {
    state.SkipWithError(problem.c_str());
    return;
  }
  const auto policy = state.range(0) == 0 ? LevelBot::Policy::Greedy : LevelBot::Policy::Random;
  const bool newScenes = state.range(2) != 0;
  // Only one scene at a time: the game's singletons are those of the newest.
  std::unique_ptr<SimSession> session = newScenes ? nullptr : std::make_unique<SimSession>();
  int play = 0, wins = 0, taps = 0;
  for (auto _ : state) {
    const int number = static_cast<int>(state.range(1));
    const std::uint64_t seed = LevelBot::PlaySeed(7, 1, play++);
    const LevelBot::PlayRecord r = newScenes ? LevelBot::PlayOnce(*level, number, seed, policy)
                                             : LevelBot::PlayOnce(*session, *level, number, seed, policy);
    if (r.stuck && !newScenes) {
      session.reset();  // the old scene goes before the new one comes up
      session = std::make_unique<SimSession>();
    }
    wins += r.won;
    taps += r.taps;
  }
  state.counters["plays_per_second"] = benchmark::Counter(static_cast<double>(play), benchmark::Counter::kIsRate);
  state.counters["win_rate"] = play > 0 ? static_cast<double>(wins) / play : 0.0;
  state.counters["taps_per_play"] = play > 0 ? static_cast<double>(taps) / play : 0.0;
}

BENCHMARK(BM_BotPlay)
    ->ArgsProduct({{0, 1}, {1, 5}, {0}})
    ->ArgNames({"random", "level", "new_scene"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BotPlay)
    ->ArgsProduct({{0}, {1, 5}, {1}})
    ->ArgNames({"random", "level", "new_scene"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
