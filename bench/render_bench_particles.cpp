// The software renderer drawing the busiest picture of play: two colour discs
// combined (the wave, its rings and stars, every box of the board breaking
// into pieces) at the frame when the most particles are alive, at 540 x 960.
// CPU and heap allocations per drawn frame; the scene does not move between
// iterations, so only drawing is timed. A second run times whole frames
// (the game's step and the drawing) through the combo, from the tap until
// the board settles, with allocations per frame once the pools have grown,
// for the process's first combo and for a second one; new sizes of pictures
// are painted in the spare time between frames, as in the window.
#include <algorithm>
#include <chrono>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "board/item_grid.h"
#include "board/node.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "items/effect_manager.h"
#include "items/normal_item.h"
#include "platform/sdl/game_session.h"
#include "platform/sdl/offscreen_app.h"
#include "platform/sdl/sprite_textures.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/tap_script.h"

namespace {

constexpr const char* kBoxBreaks[] = {"ExplosionBlueBox", "ExplosionGreenBox", "ExplosionYellowBox", "ExplosionPinkBox",
                                      "ExplosionRedBox"};

int LiveParticles(const engine::GameObject& o) {
  if (!o.activeInHierarchy()) return 0;
  int n = 0;
  for (const auto& c : o.components())
    if (const auto* p = dynamic_cast<const engine::ParticleSystem*>(c.get()))
      for (const engine::ParticleSystem::Particle& q : p->particles()) n += p->IsLive(q) ? 1 : 0;
  for (std::size_t i = 0; i < o.childCount(); ++i) n += LiveParticles(*o.GetChild(i));
  return n;
}

int LiveParticles(engine::Scene& scene) {
  int n = 0;
  for (std::size_t i = 0; i < scene.rootCount(); ++i) n += LiveParticles(*scene.GetRoot(i));
  return n;
}

void ClearParticles(engine::Scene& scene) {
  const auto clear = [](const auto& self, engine::GameObject& o) -> void {
    for (const auto& c : o.components())
      if (auto* p = dynamic_cast<engine::ParticleSystem*>(c.get())) p->Clear(false);
    for (std::size_t i = 0; i < o.childCount(); ++i) self(self, *o.GetChild(i));
  };
  for (std::size_t i = 0; i < scene.rootCount(); ++i) clear(clear, *scene.GetRoot(i));
}

// Two neighbouring boxes of the board turned into colour discs, the first
// tapped: the disc + disc combo starts. False when the board has no pair.
bool QueueDiscDisc(platform::OffscreenApp& app, std::string& problem) {
  itemGrid& board = app.session().board();
  for (Node* n : board.nodes) {
    Node* right = board.GetNode(n->i, n->j + 1);
    auto* a = n->item != nullptr ? dynamic_cast<NormalItem*>(n->item) : nullptr;
    auto* b = right != nullptr && right->item != nullptr ? dynamic_cast<NormalItem*>(right->item) : nullptr;
    if (a == nullptr || b == nullptr) continue;
    a->ChangeToDisco();
    b->ChangeToDisco();
    app.RunFrames(30, false);
    app.QueueTaps({{n->i, n->j}});
    return true;
  }
  problem = "no two boxes side by side";
  return false;
}

// Level 5 with the disc + disc combo started.
bool StartDiscDisc(platform::OffscreenApp& app, std::string& problem) {
  platform::AppOptions options;
  options.level = 5;
  if (!app.Start(options, problem)) return false;
  app.RunFrames(240, false);
  return QueueDiscDisc(app, problem);
}

// The frame of the combo with the most particles alive, counted from the
// tap: the wave's glow comes first, the whole board breaking well after it.
int PeakFrame(std::string& problem) {
  platform::OffscreenApp app(540, 960);
  if (!app.error().empty() || !StartDiscDisc(app, problem)) return -1;
  int best = 0, bestFrame = 0;
  for (int k = 0; k < 600; ++k) {
    app.RunFrames(1, false);
    const int live = LiveParticles(app.session().scene());
    if (live > best) best = live, bestFrame = k;
  }
  return bestFrame;
}

void BM_DiscDiscPeakFrame(benchmark::State& state) {
  engine::Log::SetMinLevel(engine::LogLevel::Error);
  std::string problem;
  const int peak = PeakFrame(problem);
  platform::OffscreenApp app(540, 960);
  if (peak < 0 || !app.error().empty() || !StartDiscDisc(app, problem)) {
    state.SkipWithError(problem.empty() ? app.error().c_str() : problem.c_str());
    return;
  }
  // A second play of the same combo, stepped to that frame.
  for (int k = 0; k <= peak; ++k) app.RunFrames(1, false);
  if (state.range(0) == 2) ClearParticles(app.session().scene());
  if (state.range(0) == 1) {
    // The worst case on top: every cell of the board breaking at once.
    for (const Node* n : app.session().board().nodes) {
      const int colour = (n->i + n->j) % 5;
      EffectManager::SpawnEffect(kBoxBreaks[colour], n->transform().position());
    }
    app.RunFrames(3, false);
  }
  // Pictures painted, buffers grown, and the sizes that hold painted exactly
  // (the scene stands still here, so every size holds; the still pictures
  // are drawn again with them, and then their items' sizes settle too).
  for (int k = 0; k <= 2 * platform::SpriteTextures::kExactAfterFrames; ++k) app.Draw();
  // With MEADOW_ALLOC_TRACE set: where a drawn frame still allocates.
  bench::TraceAllocations(true);
  app.Draw();
  bench::TraceAllocations(false);
  bench::PrintAllocationSites("a drawn frame");
  // With MEADOW_PEAK_PNG=PREFIX: the frame as a picture (PREFIX0.png for Arg 0),
  // to check that a faster way of drawing it draws the same pixels.
  if (const char* prefix = std::getenv("MEADOW_PEAK_PNG")) {
    std::string error;
    if (!app.SavePng(std::string(prefix) + std::to_string(state.range(0)) + ".png", &error))
      std::fprintf(stderr, "cannot save the frame: %s\n", error.c_str());
  }
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    app.Draw();
    allocations += bench::AllocationCount() - before;
  }
  state.counters["particles"] = LiveParticles(app.session().scene());
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  const char* const labels[] = {"the combo alone", "every cell breaking too", "the same frame without particles"};
  state.SetLabel(labels[state.range(0)]);
}

BENCHMARK(BM_DiscDiscPeakFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// again: a first combo played through and the board settled before the
// timed one, so the pictures of the sizes a combo draws are painted (the
// first combo of a process paints them as they come). The second combo
// meets the level's goals: its run goes on through the finishing show, up
// to kMaxFrames.
constexpr int kMaxFrames = 900;

void BM_DiscDiscWholeFrames(benchmark::State& state) {
  engine::Log::SetMinLevel(engine::LogLevel::Error);
  std::vector<double> frameMs;
  frameMs.reserve(kMaxFrames);
  const bool again = state.range(0) == 1;
  for (auto _ : state) {
    state.PauseTiming();
    platform::OffscreenApp app(540, 960);
    std::string problem;
    if (!app.error().empty() || !StartDiscDisc(app, problem)) {
      state.SkipWithError("the combo did not start");
      return;
    }
    // Start-up's work (the window does it in its frames' spare time), not the combo's.
    app.sprites().LoadAll();
    while (app.renderer().WarmUpParticles(1.0)) {
    }
    if (again) {
      for (int k = 0; k < 600; ++k) app.RunFrames(1);  // the first combo drawn, to the settled board
      if (!QueueDiscDisc(app, problem)) {
        state.SkipWithError("the second combo did not start");
        return;
      }
    }
    app.RunFrames(1);
    // As the window does: frames paint no new size, the spare time after
    // each does (neither timed nor counted here, but reported).
    platform::SpriteTextures& sprites = app.sprites();
    app.renderer().SetPaintInSpareTime(true);
    const std::uint64_t paintedBefore = sprites.sizedPaintings();
    std::uint64_t allocations = 0;
    // From the tap to the board settled with its last particle gone: the
    // wave, the whole board breaking, flying to the goals and falling in.
    int frames = 0;
    frameMs.clear();
    while (frames < kMaxFrames) {
      const std::uint64_t before = bench::AllocationCount();
      bench::TraceAllocations(true, frames == 0);
      state.ResumeTiming();
      const auto start = std::chrono::steady_clock::now();
      app.RunFrames(1);  // stepped and drawn
      frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      state.PauseTiming();
      bench::TraceAllocations(false);
      allocations += bench::AllocationCount() - before;
      ++frames;
      if (!sprites.WarmUp(0.004)) app.renderer().WarmUpParticles(0.004);
      if (app.pendingTaps() == 0 && app.session().board().IsSettled() && LiveParticles(app.session().scene()) == 0)
        break;
    }
    bench::PrintAllocationSites(again ? "frames through a second combo" : "frames through the combo");
    state.counters["frames"] = frames;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
    state.counters["spare paintings"] = static_cast<double>(sprites.sizedPaintings() - paintedBefore);
    // A frame's cost as a player meets it (sizes changing, the backdrop
    // drifting), which a frame drawn again and again does not show.
    std::sort(frameMs.begin(), frameMs.end());
    if (!frameMs.empty()) {
      const auto at = [&](double share) { return frameMs[static_cast<std::size_t>(share * (frameMs.size() - 1))]; };
      state.counters["frame p50 ms"] = at(0.5);
      state.counters["frame p99 ms"] = at(0.99);
      state.counters["frame max ms"] = frameMs.back();
    }
    state.ResumeTiming();
  }
  state.SetLabel(again ? "a second combo and the finishing show" : "the first combo");
}

// Time per iteration is the whole combo's frames.
BENCHMARK(BM_DiscDiscWholeFrames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
