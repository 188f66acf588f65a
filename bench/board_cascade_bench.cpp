// A tap that sets off a long cascade on a 9 x 10 board, from the tap until the
// board has settled: frames per cascade, game-logic cost per frame (median,
// 90th and 99th percentile of single frames), heap allocations per frame
// after warm-up, and the allocations of the scene's first play (level start
// and cascade, before any warm-up: pools and caches growing). Targets: a
// median of at most 0.17 ms, and no allocations.
//
// Each iteration restarts the level with the same seed (untimed), so every
// cascade replays the same boxes:
//   group  the bottom four rows are one blue group: 36 boxes slide into a
//          colour disc, six rows fall four rows each and 36 new boxes drop in
//   goals  a column of four blues under goal boxes of blue: the group flies to
//          the goal display while the column above falls and refills
//   discs  two touching colour discs on a full board: disc + disc, its wave
//          reaching all 90 items, then the whole board falls in anew
//   obstacles  two touching colour discs on a board of obstacles (layered
//          ice, ice cubes, cookies, bamboo, globes, coloured ice, waffles
//          and webs, a candy jar, a milk crate and a bookshelf): the wave
//          hits every one of them
//   finish two blues meet the level's goal with 20 moves left: the finishing
//          show turns the moves into rockets, fires every power-up and opens
//          the win screen (its banners and pauses included)
// With MEADOW_ALLOC_TRACE set, the first play's allocation sites go to stderr,
// and the templates of the pools when a spawn in it found nothing idle.
// Levels without a goal of their own get a score goal no cascade reaches, so
// that they play on.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.h"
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
#include "items/game_pool.h"
#include "items/item.h"
#include "menus/canvas_manager.h"
#include "bench_helpers.h"

namespace {

using bench::Percentile;

constexpr int kRows = 10;
constexpr int kColumns = 9;

// Rows of colour indexes 0..4 (blue, green, yellow, pink, red); 'a'..'e' a
// colour disc of that colour.
LevelInfo MakeLevel(const std::vector<std::string>& rows, bool withGoal) {
  LevelInfo level;
  level.NumRow = kRows;
  level.NumCol = kColumns;
  level.NumOfMove = 1000;
  level.Stars = {1000, 1000, 1000};
  level.Targets = {withGoal ? ItemTargetInfo{10000, 0, TARGET_TYPE::ITEM}
                            : ItemTargetInfo{1'000'000'000, 0, TARGET_TYPE::SCORE}};
  for (const std::string& text : rows) {
    LevelInfoItem row;
    for (const char c : text) {
      const int slot = c >= 'a' ? BLUERAINBOW + (c - 'a') : BLUEBOX + (c - '0');
      row.Cells.push_back({slot, -1, -1, false});
    }
    level.RowItems.push_back(std::move(row));
  }
  return level;
}

// No blue above the group and no colour next to itself, so the tap's group is
// exactly the one drawn.
LevelInfo GroupLevel() {
  std::vector<std::string> rows;
  for (int i = 0; i < 6; ++i) {
    std::string r;
    for (int j = 0; j < kColumns; ++j) r += static_cast<char>('1' + (i + j) % 4);
    rows.push_back(r);
  }
  for (int i = 6; i < kRows; ++i) rows.emplace_back(kColumns, '0');
  return MakeLevel(rows, false);
}

LevelInfo GoalLevel() {
  std::vector<std::string> rows;
  for (int i = 0; i < kRows; ++i) {
    std::string r;
    for (int j = 0; j < kColumns; ++j) r += static_cast<char>('1' + (i + j) % 4);
    if (i >= 6) r[4] = '0';
    rows.push_back(r);
  }
  return MakeLevel(rows, true);
}

LevelInfo DiscLevel() {
  std::vector<std::string> rows;
  for (int i = 0; i < kRows; ++i) {
    std::string r;
    for (int j = 0; j < kColumns; ++j) r += static_cast<char>('1' + (i + j) % 4);
    rows.push_back(r);
  }
  rows[kRows - 1][3] = 'a';
  rows[kRows - 1][4] = 'b';
  return MakeLevel(rows, false);
}

LevelInfo FinishLevel() {
  std::vector<std::string> rows;
  for (int i = 0; i < kRows; ++i) {
    std::string r;
    for (int j = 0; j < kColumns; ++j) r += static_cast<char>('1' + (i + j) % 4);
    rows.push_back(r);
  }
  rows[kRows - 1][0] = rows[kRows - 1][1] = '0';
  LevelInfo level = MakeLevel(rows, false);
  level.NumOfMove = 21;
  level.Targets = {{2, 0, TARGET_TYPE::ITEM}};
  return level;
}

LevelInfo ObstacleLevel() {
  LevelInfo level = DiscLevel();
  // The top two rows hold the three big items and a filler-free column.
  const ITEM_TYPE big[] = {CANDY, MILK, Bookshelf};
  for (int k = 0; k < 3; ++k) {
    auto& top = level.RowItems[0].Cells;
    auto& below = level.RowItems[1].Cells;
    const auto j = static_cast<std::size_t>(3 * k);
    top[j].SlotIndex = big[k];
    top[j + 1].SlotIndex = below[j].SlotIndex = below[j + 1].SlotIndex = BLANK;
  }
  const ITEM_TYPE kinds[] = {BREAKABLE_LAYER3, IceCube, COOKIES1, Bamboo1, GLOBAL_LIGHT, ICEBLUE, ITEM_COCONUT};
  int next = 0;
  for (std::size_t i = 2; i + 1 < static_cast<std::size_t>(kRows); ++i)
    for (std::size_t j = (i % 2); j < static_cast<std::size_t>(kColumns); j += 3) {
      CellBoardInfo& cell = level.RowItems[i].Cells[j];
      if ((i + j) % 4 == 0)
        cell.Over1Index = (i + j) % 8 == 0 ? 1 : static_cast<int>(WAFFLE_TYPE::SpiderWeb);
      else
        cell.SlotIndex = kinds[next++ % 7];
    }
  return level;
}

struct Cascade {
  std::unique_ptr<engine::Scene> scene;
  itemGrid* board = nullptr;
  LevelInfo level;
  int tapRow = 0;
  int tapColumn = 0;

  explicit Cascade(int kind) {
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    engine::PlayerPrefs::Reset();
    scene = std::make_unique<engine::Scene>();
    board = BuildGameScene(*scene).board;
    // The scene's first frame runs its objects' Start hooks (the services
    // come up), as the game's first screen does long before any level.
    scene->Step();
    level = kind == 0 ? GroupLevel() : kind == 1 ? GoalLevel() : kind == 2 ? DiscLevel() : kind == 3 ? FinishLevel()
                                                                                          : ObstacleLevel();
    tapRow = kRows - 1;
    tapColumn = kind == 0 ? 0 : kind == 1 ? 4 : kind == 2 || kind == 4 ? 3 : 0;
  }

  void Restart() {
    if (GameController::IsPlaying) GameController::Instance()->StopGame();
    mProject::CanvasManager::PopAllLayer(mProject::eUILayer::Popup);  // the win screen of the last play
    engine::Random::InitState(11);
    engine::PlayerPrefs::SetInt("showStartAnim", 1);
    GameController::Instance()->StartGame(false, &level);
    scene->RunUntil([this] { return board->IsSettled(); }, 30.0);
  }

  // Taps and steps until settled; the length of every frame goes to frameNanos.
  int TapAndSettle(std::vector<double>* frameNanos) {
    Item* item = board->GetNode(tapRow, tapColumn)->item;
    engine::PointerEventData click;
    static_cast<engine::IPointerClickHandler&>(*item).OnPointerClick(click);
    int frames = 0;
    do {
      const auto start = std::chrono::steady_clock::now();
      scene->Step();
      const auto end = std::chrono::steady_clock::now();
      if (frameNanos != nullptr) frameNanos->push_back(std::chrono::duration<double, std::nano>(end - start).count());
      ++frames;
    } while (!board->IsSettled() && frames < 60 * 120);
    return frames;
  }
};


// Spawns of the board's pools that found nothing idle, so far.
std::size_t PoolSpawnBuilds() {
  std::size_t builds = 0;
  for (const engine::ObjectPool* pool : {GamePool::BoardPool, GamePool::EffectPool, GamePool::BorderPool})
    builds += pool->spawnBuilds();
  return builds;
}

void BM_BoardCascade(benchmark::State& state) {
  Cascade cascade(static_cast<int>(state.range(0)));
  const std::uint64_t firstStart = bench::AllocationCount();
  cascade.Restart();
  const std::size_t poolBuilds = PoolSpawnBuilds();
  const std::uint64_t firstTap = bench::AllocationCount();
  bench::TraceAllocations(true);
  cascade.TapAndSettle(nullptr);
  bench::TraceAllocations(false);
  const std::uint64_t firstEnd = bench::AllocationCount();  // before the report, which allocates
  bench::PrintAllocationSites("first play");
  if (std::getenv("MEADOW_ALLOC_TRACE") != nullptr && PoolSpawnBuilds() != poolBuilds)
    for (const engine::ObjectPool* pool : {GamePool::BoardPool, GamePool::EffectPool, GamePool::BorderPool})
      std::fprintf(stderr, "pool built on spawn (level start and play): %s\n", pool->DescribeSpawnBuilds().c_str());
  state.counters["first_start_allocs"] = static_cast<double>(firstTap - firstStart);
  state.counters["first_play_allocs"] = static_cast<double>(firstEnd - firstTap);
  for (int warm = 0; warm < 5; ++warm) {  // pools, lists and caches reach their working size
    cascade.Restart();
    cascade.TapAndSettle(nullptr);
  }
  std::vector<double> frameNanos;
  frameNanos.reserve(1 << 20);
  std::uint64_t allocations = 0;
  std::int64_t frames = 0;
  int framesPerCascade = 0;
  for (auto _ : state) {
    state.PauseTiming();
    cascade.Restart();
    const std::size_t first = frameNanos.size();
    state.ResumeTiming();
    const std::uint64_t before = bench::AllocationCount();
    framesPerCascade = cascade.TapAndSettle(&frameNanos);
    allocations += bench::AllocationCount() - before;
    frames += framesPerCascade;
    double total = 0.0;
    for (std::size_t k = first; k < frameNanos.size(); ++k) total += frameNanos[k];
    benchmark::DoNotOptimize(total);
  }
  state.counters["frames"] = framesPerCascade;
  state.counters["median_frame_ms"] = Percentile(frameNanos, 0.5) * 1e-6;
  state.counters["p90_frame_ms"] = Percentile(frameNanos, 0.9) * 1e-6;
  state.counters["p99_frame_ms"] = Percentile(frameNanos, 0.99) * 1e-6;
  state.counters["max_frame_ms"] = Percentile(frameNanos, 1.0) * 1e-6;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(frames, 1));
  state.counters["score"] = cascade.board->Score();
}

BENCHMARK(BM_BoardCascade)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->ArgName("kind")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
