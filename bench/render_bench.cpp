// The software renderer drawing a frame of the game (the offscreen surface,
// SDL's software renderer: the only one without a GPU): a level's board with
// its display, and the main menu's map, at 540 x 960. CPU per drawn frame;
// the scene does not move between frames, so only drawing is timed.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/log.h"
#include "platform/sdl/offscreen_app.h"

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

}  // namespace

BENCHMARK_MAIN();
