// One engine frame with many live components, routines and tweens: cost per
// frame and heap allocations per frame after warm-up. The target is zero
// allocations per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "alloc_counter.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/tween_manager.h"

namespace {

using engine::Routine;

// Per-frame work of a typical board item: a little arithmetic on its transform.
class Wobble : public engine::Component {
 public:
  void Update() override {
    phase_ += engine::Time::deltaTime();
    transform().localPosition.y = 0.01f * phase_;
  }

 private:
  float phase_ = 0.0f;
};

// A routine that cycles through the common waits forever and restarts a
// short-lived child now and then, so routine frames are churned.
Routine Short(int& counter) {
  co_await engine::NextFrame();
  ++counter;
}

Routine Busy(engine::Component& owner, int& counter, int salt) {
  for (;;) {
    co_await engine::NextFrame();
    co_await engine::WaitForSeconds(0.05 + 0.01 * (salt % 5));
    const std::int64_t until = engine::Time::frameCount() + 2;
    co_await engine::WaitUntil([until] { return engine::Time::frameCount() >= until; });
    co_await Short(counter);
    owner.StartRoutine(Short(counter));
  }
}

// Bounces between two points forever: each completion starts the next tween,
// so records are churned through the pool every few frames.
void Bounce(engine::TweenManager& tweens, engine::Transform& t, int leg) {
  const engine::Vec3 to = leg % 2 == 0 ? engine::Vec3{1, 0, 0} : engine::Vec3{0, 1, 0};
  tweens.LocalMove(t, to, 0.1f + 0.02f * static_cast<float>(leg % 7))
      .SetEase(leg % 3 == 0 ? engine::Ease::OutBack : engine::Ease::InQuad)
      .OnComplete([&tweens, &t, leg] { Bounce(tweens, t, leg + 1); });
}

void BM_EngineFrame(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  engine::Scene scene;
  engine::Random::InitState(1);
  int counter = 0;
  std::vector<engine::Component*> owners;
  for (int i = 0; i < objects; ++i) {
    engine::GameObject& o = scene.CreateObject("item");
    owners.push_back(&o.AddComponent<Wobble>());
  }
  auto& tweens = scene.Service<engine::TweenManager>();
  for (int i = 0; i < objects; ++i) {
    engine::Component& owner = *owners[static_cast<std::size_t>(i)];
    owner.StartRoutine(Busy(owner, counter, i));
    Bounce(tweens, owner.transform(), i);
  }
  scene.RunFrames(600);  // warm-up: pools and lists reach their working size

  const std::uint64_t before = bench::AllocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    scene.Step();
    ++frames;
  }
  const std::uint64_t allocations = bench::AllocationCount() - before;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["routines"] = static_cast<double>(scene.routines().activeCount());
  state.counters["tweens"] = static_cast<double>(tweens.activeCount());
  state.counters["components"] = objects;
  benchmark::DoNotOptimize(counter);
}

BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
