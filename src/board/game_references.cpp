/*
 * Spawns score pop-ups from the effect pool, giving null without a template or pool.
 */
#include "board/game_references.h"

#include "items/game_pool.h"

engine::GameObject* GameReferences::GetScoreUp(bool isBig) const {
  const engine::TemplateRef& ref = isBig ? ScoreUpBig : ScoreUp;
  if (ref.empty() || GamePool::EffectPool == nullptr) return nullptr;
  return GamePool::EffectPool->Spawn(ref.path);
}
