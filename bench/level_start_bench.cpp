// A level's start, and play on the biggest board:
//   FirstLevelStart  the first level of a process, cold: reading level 1
//          from its file, checking it, building its board and the first
//          frame, in a process that has read no level yet (each iteration
//          forks one from this untouched one and times it there). Target: at
//          most 1 ms.
//   LevelStart  the same once the process has started a level before (the
//          file's parse cached, pools holding instances): what a replay costs.
//   Board30  a 30 x 30 board of random boxes: a tap on the first group and
//          the frames until the board settles, game logic per frame (median
//          and 99th percentile of single frames), then StopGame putting the
//          whole board back. Targets: a median of at most 0.1 ms, StopGame at
//          most 2 ms.
// Each iteration starts from the same seed, so every run plays the same.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "board/game_controller.h"
#include "board/item_grid.h"
#include "board/level_info.h"
#include "board/node.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/pointer_event.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "game_scene/game_scene.h"
#include "items/item.h"
#include "bench_helpers.h"

namespace {

using bench::Percentile;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

struct Game {
  std::unique_ptr<engine::Scene> scene;
  itemGrid* board = nullptr;

  Game() {
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    engine::PlayerPrefs::Reset();
    scene = std::make_unique<engine::Scene>();
    board = BuildGameScene(*scene).board;
    engine::Random::InitState(11);
    engine::PlayerPrefs::SetInt("showStartAnim", 1);
  }
  ~Game() {
    if (GameController::IsPlaying) GameController::Instance()->StopGame();
  }

  // The saved level (level 1 for a new player), read from its file, and its first frame.
  double TimedStart(const LevelInfo* level = nullptr) {
    const auto start = Clock::now();
    GameController::Instance()->StartGame(false, level);
    scene->Step();
    return Seconds(start, Clock::now());
  }
};

void BM_FirstLevelStart(benchmark::State& state) {
  for (auto _ : state) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
      state.SkipWithError("no pipe");
      return;
    }
    const pid_t child = fork();
    if (child == 0) {
      close(pipeEnds[0]);
      double seconds = -1.0;
      {
        Game game;
        seconds = game.TimedStart();
        if (game.board->nodes.empty()) seconds = -1.0;
      }
      const ssize_t wrote = write(pipeEnds[1], &seconds, sizeof seconds);
      _exit(wrote == sizeof seconds ? 0 : 1);
    }
    close(pipeEnds[1]);
    double seconds = -1.0;
    const ssize_t got = child > 0 ? read(pipeEnds[0], &seconds, sizeof seconds) : 0;
    close(pipeEnds[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    if (got != sizeof seconds || seconds < 0.0) {
      state.SkipWithError("the level did not start in the child process");
      return;
    }
    state.SetIterationTime(seconds);
  }
}

// First: it must run before anything in this process reads a level.
BENCHMARK(BM_FirstLevelStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LevelStart(benchmark::State& state) {
  Game game;
  game.TimedStart();
  GameController::Instance()->StopGame();
  for (auto _ : state) {
    engine::Random::InitState(11);
    state.SetIterationTime(game.TimedStart());
    state.PauseTiming();
    GameController::Instance()->StopGame();
    state.ResumeTiming();
  }
}

BENCHMARK(BM_LevelStart)->UseManualTime()->Unit(benchmark::kMillisecond);



void BM_Board30(benchmark::State& state) {
  const LevelInfo level = bench::SquareLevel(LevelInfo::kMaxSide);
  Game game;
  std::vector<double> frames, stops;
  frames.reserve(1 << 16);
  int framesPerTap = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::Random::InitState(11);
    game.TimedStart(&level);
    game.scene->RunUntil([&] { return game.board->IsSettled(); }, 30.0);
    // The first box with a neighbour of its colour below it: a group to tap.
    Item* tap = nullptr;
    for (const Node* n : game.board->nodes) {
      const Node* below = game.board->GetNode(n->i + 1, n->j);
      if (n->item != nullptr && below != nullptr && below->item != nullptr && n->item->type == below->item->type &&
          n->item->type >= BLUEBOX && n->item->type <= REDBOX) {
        tap = n->item;
        break;
      }
    }
    state.ResumeTiming();
    const auto start = Clock::now();
    if (tap != nullptr) {
      engine::PointerEventData click;
      static_cast<engine::IPointerClickHandler&>(*tap).OnPointerClick(click);
    }
    framesPerTap = 0;
    do {
      const auto before = Clock::now();
      game.scene->Step();
      frames.push_back(Seconds(before, Clock::now()));
      ++framesPerTap;
    } while (!game.board->IsSettled() && framesPerTap < 60 * 60);
    const auto stop = Clock::now();
    GameController::Instance()->StopGame();
    stops.push_back(Seconds(stop, Clock::now()));
    benchmark::DoNotOptimize(start);
  }
  state.counters["frames"] = framesPerTap;
  state.counters["median_frame_ms"] = Percentile(frames, 0.5) * 1e3;
  state.counters["p99_frame_ms"] = Percentile(frames, 0.99) * 1e3;
  state.counters["stop_game_ms"] = Percentile(stops, 0.5) * 1e3;
  state.counters["max_stop_game_ms"] = Percentile(stops, 1.0) * 1e3;
}

BENCHMARK(BM_Board30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
