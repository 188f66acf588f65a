// Start-up to the first frame, and the software renderer drawing a frame of the game (the offscreen surface,
// SDL's software renderer: the only one without a GPU): a level's board with
// its display, and the main menu's map, at 540 x 960. CPU per drawn frame;
// the scene does not move between frames, so only drawing is timed.
#include <benchmark/benchmark.h>

#include <string>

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
