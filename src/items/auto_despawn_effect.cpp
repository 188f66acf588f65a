/*
 * Adds up frame time and despawns the object once _duration is reached.
 */
#include "items/auto_despawn_effect.h"

#include "engine/time.h"
#include "items/game_pool.h"

void AutoDespawnEffect::Update() {
  _curTime += engine::Time::deltaTime();
  if (_duration <= _curTime) GamePool::DespawnEffect(gameObject());
}
