#include "items/sweeping_booster.h"

#include "engine/ease.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/skeleton_animation.h"
#include "engine/skeleton_data.h"
#include "engine/template_registry.h"
#include "engine/transform.h"
#include "engine/tween_manager.h"
#include "items/game_pool.h"
#include "services/tracking_manager.h"

namespace {
template <class Tool>
void Build(engine::GameObject& root, const char* skeleton) {
  if (!engine::SkeletonDataRegistry::Find(skeleton))
    engine::SkeletonDataRegistry::Register(skeleton, {.animations = {{"animation", 0.6f, true, {}}}});
  auto& anim = root.AddComponent<engine::SkeletonAnimation>(skeleton);
  anim.sortingLayerName = "Effect";
  anim.startingAnimation = "animation";
  anim.startingLoop = true;
  root.AddComponent<Tool>();
}

const engine::TemplateRegistrar kTornado("Prefabs/Booster/Tornado",
                                         [](engine::GameObject& root) { Build<Tornado>(root, "Tornado"); });
const engine::TemplateRegistrar kRock("Prefabs/Booster/Rock",
                                      [](engine::GameObject& root) { Build<Rock>(root, "Rock"); });
}  // namespace

void SweepingBooster::Init(const engine::Vec3& startPosition, const engine::Vec3& endPosition) {
  BaseBooster::Init(startPosition, endPosition);
  if (TrackingManager* tracking = Tracking()) tracking->TrackingUseBooster(BoosterName(), TrackingManager::LevelView());
  scene()
      .Service<engine::TweenManager>()
      .Move(transform(), endPosition, kSpeed)
      .SetSpeedBased()
      .SetEase(engine::Ease::Linear)
      .OnComplete([this] {
        if (GamePool::BoardPool != nullptr && GamePool::BoardPool->IsSpawned(gameObject()))
          GamePool::BoardPool->Despawn(gameObject());
      });
}
