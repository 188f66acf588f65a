/*
 * Creates the four pools as components on child objects and publishes them through static
 * pointers. These are null before Awake and after OnDestroy, so users test them first.
 */
#include "items/game_pool.h"

#include "engine/game_object.h"
#include "engine/scene.h"

engine::ObjectPool* GamePool::BoardPool = nullptr;
engine::ObjectPool* GamePool::EffectPool = nullptr;
engine::ObjectPool* GamePool::BorderPool = nullptr;
engine::ObjectPool* GamePool::UiPool = nullptr;

void GamePool::Awake() {
  auto make = [this](const char* name) {
    engine::GameObject& holder = scene().CreateObject(name, &gameObject());
    return &holder.AddComponent<engine::ObjectPool>();
  };
  BoardPool = make("BoardPool");
  EffectPool = make("EffectPool");
  BorderPool = make("BorderPool");
  UiPool = make("UiPool");
}

void GamePool::OnDestroy() {
  BoardPool = EffectPool = BorderPool = UiPool = nullptr;
}

void GamePool::DespawnBoard(engine::GameObject& object) {
  // The IsSpawned test makes a second despawn, or one of an object from another pool, do nothing.
  if (BoardPool != nullptr && BoardPool->IsSpawned(object)) BoardPool->Despawn(object);
}

void GamePool::DespawnEffect(engine::GameObject& object) {
  if (EffectPool != nullptr && EffectPool->IsSpawned(object)) EffectPool->Despawn(object);
}
