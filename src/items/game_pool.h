// The four shared object pools of the game, on one scene component.
//   BoardPool   items, over-layers, cages, booster tools, combination objects
//   EffectPool  destroy effects, flights, combine effects, score pop-ups
//   BorderPool  the border pieces of the board outline
//   UiPool      coin effects of the reward screens
// What spawning and despawning invalidate: see engine/object_pool.h.
#pragma once

#include "common/manual_singleton.h"
#include "engine/math.h"
#include "engine/object_pool.h"
#include "engine/template_ref.h"

class GamePool : public ManualSingleton<GamePool> {
 public:
  static engine::ObjectPool* BoardPool;
  static engine::ObjectPool* EffectPool;
  static engine::ObjectPool* BorderPool;
  static engine::ObjectPool* UiPool;

  // Despawn through the pool that spawned the object; ignored otherwise.
  static void DespawnBoard(engine::GameObject& object);
  static void DespawnEffect(engine::GameObject& object);

 protected:
  void Awake() override;
  void OnDestroy() override;
};
