// Building a level's board through the game scene, for boards of n x n cells:
// StartGame (the level's cells, tiles and items spawned from the pools) and
// the first frame (every new component's Start), then StopGame (everything
// back to its pool). Each iteration starts from a fresh game scene (untimed),
// so no pool holds instances yet. The cost per cell should stay flat as the
// board grows: anything that grows with n points at a list walked per object.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "board/game_controller.h"
#include "board/item_grid.h"
#include "board/level_info.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "game_scene/game_scene.h"
#include "bench_helpers.h"

namespace {


void BM_BoardBuild(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  engine::Log::SetMinLevel(engine::LogLevel::Warning);
  const LevelInfo level = bench::SquareLevel(n);
  double buildSeconds = 0.0;
  double stopSeconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::PlayerPrefs::Reset();
    auto scene = std::make_unique<engine::Scene>();
    BuildGameScene(*scene);
    engine::Random::InitState(11);
    engine::PlayerPrefs::SetInt("showStartAnim", 1);
    state.ResumeTiming();

    const auto start = std::chrono::steady_clock::now();
    GameController::Instance()->StartGame(false, &level);
    scene->Step();
    const auto built = std::chrono::steady_clock::now();
    GameController::Instance()->StopGame();
    const auto stopped = std::chrono::steady_clock::now();
    buildSeconds += std::chrono::duration<double>(built - start).count();
    stopSeconds += std::chrono::duration<double>(stopped - built).count();

    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  const double cells = static_cast<double>(n) * n * static_cast<double>(state.iterations());
  state.counters["cells"] = n * n;
  state.counters["build_us_per_cell"] = buildSeconds / cells * 1e6;
  state.counters["stop_us_per_cell"] = stopSeconds / cells * 1e6;
}

BENCHMARK(BM_BoardBuild)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->ArgName("n")->Unit(benchmark::kMillisecond);

}  // namespace
