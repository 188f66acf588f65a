/*
 * Runs the double bomb blast on two coroutines started by OnEnable: one waits out the fuse and
 * calls OnActive, the other starts the animation at the end of the frame. OnActive gathers the
 * square into square_, scores it and destroys it. The fired_ flag stops a second call from
 * repeating this until the next enable.
 */
#include "items/combo_bomb_bomb.h"

#include "board/item_grid.h"
#include "board/score_config_info.h"
#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "engine/skeleton_data.h"
#include "engine/template_registry.h"
#include "engine/transform.h"
#include "items/item.h"

namespace {
const engine::TemplateRegistrar kComboBombBomb("Prefabs/Booster/ComboBombBomb", [](engine::GameObject& root) {
  // The blast's look: a short swell that outlasts the fuse.
  if (!engine::SkeletonDataRegistry::Find("ComboBombBomb"))
    engine::SkeletonDataRegistry::Register("ComboBombBomb", {.animations = {{"hit", 1.2f, false, {}}}});
  auto& anim = root.AddComponent<engine::SkeletonAnimation>("ComboBombBomb");
  anim.sortingLayerName = "Effect";
  root.AddComponent<ComboBombBomb>();
});
}  // namespace

void ComboBombBomb::OnEnable() {
  BaseBooster::OnEnable();
  fired_ = false;
  StartRoutine(DelayActive());
  if (_anim != nullptr) _anim->ClearTracks();
  StartRoutine(DelayAnim());
}

engine::Routine ComboBombBomb::DelayActive() {
  co_await engine::WaitForSeconds(DelayTime);
  OnActive();
}

engine::Routine ComboBombBomb::DelayAnim() {
  co_await engine::WaitForEndOfFrame();
  if (_anim != nullptr) _anim->SetAnimation(0, HitAnimName, false);
}

void ComboBombBomb::OnActive() {
  itemGrid* board = itemGrid::Instance();
  Item* centre = board != nullptr ? board->bombomItm : nullptr;
  // With no centre item the call returns before fired_ is set, so a later call can still set the
  // blast off.
  if (fired_ || centre == nullptr) return;
  fired_ = true;
  centre->BombBreakerExplosion();
  board->ItemComboBomBom(centre->node, square_);
  // Scored while square_ is still filled: a full 7 x 7 square passes 49.
  board->AddScore(transform().position(), itemGrid::ScoreTable().GetBombBombScore(static_cast<int>(square_.size())),
                  false, -1);
  board->DestroyMatches(square_, true, true);
  square_.clear();
}
