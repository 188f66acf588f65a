// The level map of 300 buttons scrolled from bottom to top and back: the
// game logic of a frame (the scroll view, the segment culling, the
// indicator, every other component of the scene; no renderer), median and
// 90th percentile of single frames, and heap allocations per frame after
// warm-up. Targets: well under a millisecond, and no allocations.
//   wheel  120 units per frame through the pointer path's wheel
//   drag   a press dragged 30 screen pixels per frame, released and let fly
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/pointer_input.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/scroll_rect.h"
#include "engine/template_registry.h"
#include "game_scene/game_scene.h"
#include "menus/background_control.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "menus/story_menu.h"
#include "progress/game_data.h"
#include "bench_helpers.h"

namespace {

using bench::Percentile;

constexpr const char* kMapScreen = "Bench/Map";

struct MapScene {
  MapScene() {
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    engine::PlayerPrefs::Reset();
    engine::TemplateRegistry::Register(std::string(GlobalInfo::UIDefaultPath) + kMapScreen, [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>().Stretch();
      root.AddComponent<mProject::BaseUIMenu>()._UILayer = mProject::eUILayer::Menu;
      StoryMenu::Build(root, {1080, 1920});
    });
    scene = std::make_unique<engine::Scene>();
    scene->Service<engine::Screen>().SetResolution(540, 960);
    BuildGameScene(*scene);
    for (auto& level : GameData::Instance()->Data.Levels) level.IsOpen = true;
    mProject::CanvasManager::Init(GlobalInfo::UIDefaultPath, kMapScreen);
    scene->Step();
    map = StoryMenu::Instance;
  }

  engine::PointerInput& input() { return scene->Service<engine::PointerInput>(); }
  float position() const { return map->Scroll->verticalNormalizedPosition(); }

  // Steps one frame, timing it.
  void Frame(std::vector<double>* nanos) {
    const auto start = std::chrono::steady_clock::now();
    scene->Step();
    const auto end = std::chrono::steady_clock::now();
    if (nanos != nullptr) nanos->push_back(std::chrono::duration<double, std::nano>(end - start).count());
  }

  // Bottom to top and back; returns the frames.
  int Sweep(int kind, std::vector<double>* nanos) {
    int frames = 0;
    const engine::Vec2 middle{270, 480};
    for (const float way : {-1.0f, 1.0f}) {  // a wheel step down shows what is above
      const auto reached = [&] { return way < 0 ? position() >= 0.999f : position() <= 0.001f; };
      while (!reached() && frames < 20000) {
        if (kind == 0) {
          input().Scroll(middle, {0.0f, -way});
          Frame(nanos);
          ++frames;
          continue;
        }
        input().PointerDown(1, middle - engine::Vec2{0, 150 * way});
        engine::Vec2 at = middle - engine::Vec2{0, 150 * way};
        for (int k = 0; k < 10; ++k) {
          at = at + engine::Vec2{0, 30 * way};
          input().PointerMove(1, at);
          Frame(nanos);
          ++frames;
        }
        input().PointerUp(1, at);
        for (int k = 0; k < 30 && !reached(); ++k, ++frames) Frame(nanos);
      }
      map->Scroll->StopMovement();
    }
    return frames;
  }

  std::unique_ptr<engine::Scene> scene;
  StoryMenu* map = nullptr;
};


void BM_MapScroll(benchmark::State& state) {
  MapScene map;
  const int kind = static_cast<int>(state.range(0));
  map.Sweep(kind, nullptr);  // every segment and button has woken once
  std::vector<double> nanos;
  nanos.reserve(1 << 20);
  std::uint64_t allocations = 0;
  std::int64_t frames = 0;
  int active = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    frames += map.Sweep(kind, &nanos);
    allocations += bench::AllocationCount() - before;
    active = std::max(active, map.map->Culling->count);
  }
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  state.counters["median_frame_ms"] = Percentile(nanos, 0.5) * 1e-6;
  state.counters["p90_frame_ms"] = Percentile(nanos, 0.9) * 1e-6;
  state.counters["max_frame_ms"] = Percentile(nanos, 1.0) * 1e-6;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(frames, 1));
  state.counters["segments_on_at_rest"] = active;
}

BENCHMARK(BM_MapScroll)->Arg(0)->Arg(1)->ArgName("kind")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
