// The level bot's throughput: whole plays of a shipped level by the greedy
// and the random policy on one core (plays per second), and the cost of one
// play. Each play builds its session and plays from the start to the result.
#include <benchmark/benchmark.h>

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
  int play = 0, wins = 0, taps = 0;
  for (auto _ : state) {
    const LevelBot::PlayRecord r =
        LevelBot::PlayOnce(*level, static_cast<int>(state.range(1)), LevelBot::PlaySeed(7, 1, play++), policy);
    wins += r.won;
    taps += r.taps;
  }
  state.counters["plays_per_second"] = benchmark::Counter(static_cast<double>(play), benchmark::Counter::kIsRate);
  state.counters["win_rate"] = play > 0 ? static_cast<double>(wins) / play : 0.0;
  state.counters["taps_per_play"] = play > 0 ? static_cast<double>(taps) / play : 0.0;
}

BENCHMARK(BM_BotPlay)->ArgsProduct({{0, 1}, {1, 5}})->ArgNames({"random", "level"})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
