// The prize wheel's turn: the game logic of a frame while the wheel turns
// and its lights blink (no renderer), and heap allocations per frame after
// the spin was pressed. Target: no allocations while it turns.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "alloc_counter.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/template_registry.h"
#include "game_scene/game_scene.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "progress/game_data.h"
#include "rewards/spin_popup.h"

namespace {

constexpr const char* kHome = "Bench/Home";

struct WheelScene {
  WheelScene() {
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    engine::PlayerPrefs::Reset();
    engine::TemplateRegistry::Register(std::string(GlobalInfo::UIDefaultPath) + kHome, [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>().Stretch();
      root.AddComponent<mProject::BaseUIMenu>()._UILayer = mProject::eUILayer::Menu;
    });
    scene = std::make_unique<engine::Scene>();
    scene->Service<engine::Screen>().SetResolution(540, 960);
    BuildGameScene(*scene);
    GameData::Instance()->SetIsFirstUseSpin(1);
    mProject::CanvasManager::Init(GlobalInfo::UIDefaultPath, kHome);
    scene->Step();
    wheel = dynamic_cast<SpinPopup*>(mProject::CanvasManager::Push(GlobalInfo::UISpinPopup));
    scene->Step();
  }
  std::unique_ptr<engine::Scene> scene;
  SpinPopup* wheel = nullptr;
};

void BM_WheelTurnFrame(benchmark::State& state) {
  WheelScene game;
  std::uint64_t frames = 0, allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    GameData::Instance()->SetNumFreeSpin(1);
    game.wheel->ButtonSpinClick();
    game.scene->Step();  // the first frame starts the turn's tweens
    state.ResumeTiming();
    const std::uint64_t before = bench::AllocationCount();
    int n = 0;
    while (game.wheel->IsRunning && n < 20000) {
      game.scene->Step();
      ++n;
    }
    allocations += bench::AllocationCount() - before;
    frames += static_cast<std::uint64_t>(n);
    state.PauseTiming();
    game.wheel->ButtonClaimClick();
    state.ResumeTiming();
  }
  state.counters["frames_per_turn"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
  // Seconds per million frames, i.e. microseconds per frame.
  state.counters["us_per_frame"] = benchmark::Counter(static_cast<double>(frames) * 1e-6,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WheelTurnFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
