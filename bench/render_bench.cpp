// Start-up to the first frame, and the software renderer drawing a frame of the game (the offscreen surface,
// SDL's software renderer: the only one without a GPU): a level's board with
// its display, and the main menu's map, at 540 x 960. CPU per drawn frame;
// the scene does not move between frames, so only drawing is timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "engine/log.h"
#include "platform/sdl/offscreen_app.h"
#include "platform/sdl/sdl_renderer.h"

namespace {

void BM_DrawFrame(benchmark::State& state) {
  engine::Log::SetMinLevel(engine::LogLevel::Error);
  platform::OffscreenApp app(540, 960);
  if (!app.error().empty()) {
    state.SkipWithError(app.error().c_str());
    return;
  }
  platform::AppOptions options;
  const bool level = state.range(0) > 0;
  if (level) options.level = static_cast<int>(state.range(0));
  std::string problem;
  if (!app.Start(options, problem)) {
    state.SkipWithError(problem.c_str());
    return;
  }
  app.RunFrames(level ? 240 : 120);  // the board settled, or the splash gone; pictures painted
  for (auto _ : state) app.Draw();
  state.SetLabel(level ? "level " + std::to_string(state.range(0)) : "main menu");
}

BENCHMARK(BM_DrawFrame)->Arg(5)->Arg(0)->Unit(benchmark::kMillisecond);

// A level's frame while its board moves (a cascade): the board at rest is one
// cached picture, so here that picture is off and every item is drawn; the
// background, tiles and borders still come from theirs.
void BM_DrawMovingBoard(benchmark::State& state) {
  engine::Log::SetMinLevel(engine::LogLevel::Error);
  platform::OffscreenApp app(540, 960);
  platform::AppOptions options;
  options.level = static_cast<int>(state.range(0));
  std::string problem;
  if (!app.error().empty() || !app.Start(options, problem)) {
    state.SkipWithError("the offscreen app did not start");
    return;
  }
  app.RunFrames(240);
  app.renderer().stillWorld().SetEnabled(false);
  for (auto _ : state) app.Draw();
  state.SetLabel("level " + std::to_string(state.range(0)));
}

BENCHMARK(BM_DrawMovingBoard)->Arg(5)->Unit(benchmark::kMillisecond);

// A level (or, with 0, the main menu) left alone, stepped and drawn as the
// window runs it (sizes painted in the frames' spare time): the hint coming
// and going, the power-ups pulsing, the backdrop drifting, for a minute of
// game time. Frame wall times and heap allocations per frame: a screen at
// rest must allocate nothing however long it stands.
void BM_IdleLevelFrames(benchmark::State& state) {
  constexpr int kFrames = 3600;
  engine::Log::SetMinLevel(engine::LogLevel::Error);
  std::vector<double> frameMs;
  frameMs.reserve(kFrames);
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    platform::OffscreenApp app(540, 960);
    platform::AppOptions options;
    if (state.range(0) > 0) options.level = static_cast<int>(state.range(0));
    std::string problem;
    if (!app.error().empty() || !app.Start(options, problem)) {
      state.SkipWithError("the offscreen app did not start");
      return;
    }
    app.sprites().LoadAll();
    while (app.renderer().WarmUpParticles(1.0)) {
    }
    app.renderer().SetPaintInSpareTime(true);
    platform::SpriteTextures& sprites = app.sprites();
    const auto spare = [&] {
      if (!sprites.WarmUp(0.004)) app.renderer().WarmUpParticles(0.004);
    };
    for (int k = 0; k < 240; ++k) {  // the level's start, its banner gone (the splash, for the menu)
      app.RunFrames(1);
      spare();
    }
    frameMs.clear();
    allocations = 0;
    bench::TraceAllocations(true);
    for (int k = 0; k < kFrames; ++k) {
      const std::uint64_t before = bench::AllocationCount();
      state.ResumeTiming();
      const auto start = std::chrono::steady_clock::now();
      app.RunFrames(1);
      frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      state.PauseTiming();
      allocations += bench::AllocationCount() - before;
      bench::TraceAllocations(false);
      spare();
      bench::TraceAllocations(true, false);
    }
    bench::TraceAllocations(false);
    bench::PrintAllocationSites("frames of a screen left alone");
    state.ResumeTiming();
  }
  std::sort(frameMs.begin(), frameMs.end());
  const auto at = [&](double share) { return frameMs[static_cast<std::size_t>(share * (frameMs.size() - 1))]; };
  state.counters["allocs/frame"] = static_cast<double>(allocations) / kFrames;
  state.counters["frame p50 ms"] = at(0.5);
  state.counters["frame p99 ms"] = at(0.99);
  state.counters["frame max ms"] = frameMs.back();
  state.SetLabel(state.range(0) > 0 ? "level " + std::to_string(state.range(0)) + " left alone"
                                    : "the main menu left alone");
}

BENCHMARK(BM_IdleLevelFrames)->Arg(5)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

// From nothing to the first drawn frame of the splash, as the app starts:
// SDL, the audio (effects now, music on its own thread), the game scene, the
// pictures the frame shows.
void BM_StartToFirstFrame(benchmark::State& state) {
  engine::Log::SetMinLevel(engine::LogLevel::Error);
  for (auto _ : state) {
    platform::OffscreenApp app(540, 960);
    platform::AppOptions options;
    std::string problem;
    if (!app.error().empty() || !app.Start(options, problem)) {
      state.SkipWithError("the offscreen app did not start");
      return;
    }
    app.RunFrames(1);
  }
}

BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
