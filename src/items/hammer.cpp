/*
 * Swings the hammer booster and delivers its blow to the item in the board's boost field. OnEnable
 * takes one hold on the board's runningCount and starts the animation and fades; OnActive gives
 * the hold back and strikes. OnDisable gives it back too, in case the hammer goes away before it
 * strikes.
 */
#include "items/hammer.h"

#include "board/item_grid.h"
#include "board/node.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/skeleton_animation.h"
#include "engine/skeleton_data.h"
#include "engine/template_registry.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/tween_manager.h"
#include "items/above_of_item.h"
#include "items/effect_looks.h"
#include "items/item.h"
#include "services/tracking_manager.h"

namespace {
constexpr float kFadeIn = 0.1f;
// The fade out runs from 0.8 s to 1.0 s, ending together with the one-second swing.
constexpr double kHideAfter = 0.8;
constexpr float kFadeOut = 0.2f;

const engine::TemplateRegistrar kHammer("Prefabs/Booster/Hammer", [](engine::GameObject& root) {
  // A swing of one second that lands a third of the way in.
  if (!engine::SkeletonDataRegistry::Find("Hammer"))
    engine::SkeletonDataRegistry::Register("Hammer", {.animations = {{Hammer::kAnimation, 1.0f, false, {{"hit", 0.35f}}}}});
  // Added after the skeleton data is registered above, since it refers to that data by name. The
  // 0.35 of the "hit" event and the burstAt values below belong together: changing one alone would
  // part the chips from the blow.
  auto& anim = root.AddComponent<engine::SkeletonAnimation>("Hammer");
  anim.sortingLayerName = "Effect";
  root.AddComponent<Hammer>();
  // The blow, at the animation's hit: chips flying and a thud of dust.
  EffectLooks::Add(root,
                   {{.sprite = "effect_shard", .burst = 10, .burstAt = 0.35f, .speedMin = 2.5f, .speedMax = 5.0f,
                     .direction = 90.0f, .spread = 200.0f, .radius = 0.2f, .gravity = 12.0f, .sizeStart = 0.3f,
                     .sizeEnd = 0.2f, .sizeRandom = 0.3f, .colorStart = {1.0f, 0.95f, 0.8f, 1.0f},
                     .colorEnd = {1.0f, 0.95f, 0.8f, 0.0f}, .life = 0.5f, .spin = 500.0f, .order = 1},
                    {.sprite = "effect_ring", .burst = 1, .burstAt = 0.35f, .sizeStart = 0.4f, .sizeEnd = 1.8f,
                     .colorStart = {1.0f, 1.0f, 1.0f, 0.9f}, .colorEnd = {1.0f, 1.0f, 1.0f, 0.0f}, .life = 0.3f}});
});
}  // namespace

void Hammer::OnEnable() {
  BaseBooster::OnEnable();
  // The test on holding_ allows one hold per hammer, and keeping the board there makes sure the
  // same board is released later.
  if (itemGrid* board = itemGrid::Instance(); board != nullptr && holding_ == nullptr) {
    holding_ = board;
    board->runningCount += 1;
  }
  if (_anim == nullptr) return;
  _anim->ClearTracks();
  _anim->SetAnimation(0, kAnimation, false);
  // Applies the new animation's pose at once, so a reused hammer does not show the end of its last
  // swing.
  _anim->Update(engine::Time::deltaTime());
  _anim->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
  scene().Service<engine::TweenManager>().Fade(*_anim, 1.0f, kFadeIn);
  StartRoutine(DelayHide());
}

void Hammer::OnDisable() {
  BaseBooster::OnDisable();
  Release();
}

void Hammer::Release() {
  // May be called twice, by OnActive and then OnDisable; the second call finds null and does not
  // lower the count again.
  if (holding_ != nullptr) holding_->runningCount -= 1;
  holding_ = nullptr;
}

void Hammer::Start() {
  BaseBooster::Start();
  if (_anim == nullptr) return;
  _anim->SetAnimation(0, kAnimation, false);
  _anim->Update(0.01f);
}

void Hammer::Init(const engine::Vec3& startPosition, const engine::Vec3& endPosition) {
  BaseBooster::Init(startPosition, endPosition);
  const itemGrid* board = itemGrid::Instance();
  const Item* target = board != nullptr ? board->boost : nullptr;
  // Targets from kMirrorColumn on flip the hammer by a negative x scale. Without a target it is
  // set back to unmirrored, which clears a flip left from an earlier use.
  const bool mirrored = target != nullptr && target->node != nullptr && target->node->j >= kMirrorColumn;
  transform().localScale = {mirrored ? -1.0f : 1.0f, 1.0f, 1.0f};
}

engine::Routine Hammer::DelayHide() {
  co_await engine::WaitForSeconds(kHideAfter);
  if (_anim != nullptr) scene().Service<engine::TweenManager>().Fade(*_anim, 0.0f, kFadeOut);
}

void Hammer::OnActive() {
  // Comes before the early return, so the board is released even when there is nothing left to
  // hit.
  Release();
  itemGrid* board = itemGrid::Instance();
  Item* target = board != nullptr ? board->boost : nullptr;
  // A target that is not null also proves that board is not null, so board is used below without a
  // test.
  if (target == nullptr || !target->gameObject().activeInHierarchy()) return;
  if (TrackingManager* tracking = Tracking()) tracking->TrackingUseBooster("Hammer", TrackingManager::LevelView());
  board->PlaySound("hammer");
  Node* cell = target->node;
  // A layer that does not let clicks through takes the blow in place of the item beneath it.
  if (cell != nullptr && cell->above != nullptr && !cell->above->canClickThough)
    cell->above->DestroyItem();
  else
    target->DestroyItem(true);
}
