/*
 * Builds two travelling tools from one recipe and moves them in a straight line. Both templates go
 * through Build, which varies only the component type and the skeleton name. Init is the whole
 * run: it reports the use and starts one tween, whose completion gives the object back to the
 * board pool.
 */
#include "items/sweeping_booster.h"

#include "engine/ease.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/skeleton_animation.h"
#include "engine/skeleton_data.h"
#include "engine/template_registry.h"
#include "engine/transform.h"
#include "engine/tween_manager.h"
#include "items/effect_looks.h"
#include "items/game_pool.h"
#include "services/tracking_manager.h"

namespace {
template <class Tool>
void Build(engine::GameObject& root, const char* skeleton) {
  // Skeleton data already registered under this name is kept; otherwise one looping 0.6 s
  // animation without events is registered for it.
  if (!engine::SkeletonDataRegistry::Find(skeleton))
    engine::SkeletonDataRegistry::Register(skeleton, {.animations = {{"animation", 0.6f, true, {}}}});
  auto& anim = root.AddComponent<engine::SkeletonAnimation>(skeleton);
  anim.sortingLayerName = "Effect";
  anim.startingAnimation = "animation";
  anim.startingLoop = true;
  root.AddComponent<Tool>();
  // Dust and bits thrown up along its sweep.
  EffectLooks::Add(root,
                   {{.sprite = "effect_smoke", .rate = 40.0f, .duration = 1.0f, .loop = true, .speedMin = 0.5f,
                     .speedMax = 1.5f, .radius = 0.4f, .gravity = -1.0f, .drag = 1.5f, .sizeStart = 0.5f,
                     .sizeEnd = 1.1f, .sizeRandom = 0.3f, .colorStart = {0.85f, 0.8f, 0.7f, 0.6f},
                     .colorEnd = {0.85f, 0.8f, 0.7f, 0.0f}, .life = 0.5f, .spin = 120.0f, .world = true,
                     .order = -1},
                    {.sprite = "effect_shard", .rate = 25.0f, .duration = 1.0f, .loop = true, .speedMin = 2.0f,
                     .speedMax = 4.0f, .direction = 90.0f, .spread = 160.0f, .radius = 0.3f, .gravity = 10.0f,
                     .sizeStart = 0.22f, .sizeEnd = 0.15f, .colorStart = {0.9f, 0.85f, 0.75f, 1.0f},
                     .colorEnd = {0.9f, 0.85f, 0.75f, 0.0f}, .life = 0.45f, .spin = 400.0f, .world = true}});
}

const engine::TemplateRegistrar kTornado("Prefabs/Booster/Tornado",
                                         [](engine::GameObject& root) { Build<Tornado>(root, "Tornado"); });
const engine::TemplateRegistrar kRock("Prefabs/Booster/Rock",
                                      [](engine::GameObject& root) { Build<Rock>(root, "Rock"); });
}  // namespace

void SweepingBooster::Init(const engine::Vec3& startPosition, const engine::Vec3& endPosition) {
  BaseBooster::Init(startPosition, endPosition);
  // BoosterName is virtual, so the report carries the concrete tool's name. Without a tracking
  // manager the sweep still runs, just unreported.
  if (TrackingManager* tracking = Tracking()) tracking->TrackingUseBooster(BoosterName(), TrackingManager::LevelView());
  // With SetSpeedBased, kSpeed is a speed and not a duration: a path of 12 units takes 1.2 s. The
  // linear ease keeps the pace even, so the tool's position at a given moment follows from the
  // distance alone.
  scene()
      .Service<engine::TweenManager>()
      .Move(transform(), endPosition, kSpeed)
      .SetSpeedBased()
      .SetEase(engine::Ease::Linear)
      .OnComplete([this] {
        // The pool may be gone or the tool already returned by the time it arrives, so it is
        // handed back only while the pool still counts it as spawned.
        if (GamePool::BoardPool != nullptr && GamePool::BoardPool->IsSpawned(gameObject()))
          GamePool::BoardPool->Despawn(gameObject());
      });
}
