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
#include "items/item.h"
#include "services/tracking_manager.h"

namespace {
constexpr float kFadeIn = 0.1f;
constexpr double kHideAfter = 0.8;
constexpr float kFadeOut = 0.2f;

const engine::TemplateRegistrar kHammer("Prefabs/Booster/Hammer", [](engine::GameObject& root) {
  // A swing of one second that lands a third of the way in.
  if (!engine::SkeletonDataRegistry::Find("Hammer"))
    engine::SkeletonDataRegistry::Register("Hammer", {.animations = {{Hammer::kAnimation, 1.0f, false, {{"hit", 0.35f}}}}});
  auto& anim = root.AddComponent<engine::SkeletonAnimation>("Hammer");
  anim.sortingLayerName = "Effect";
  root.AddComponent<Hammer>();
});
}  // namespace

void Hammer::OnEnable() {
  BaseBooster::OnEnable();
  if (itemGrid* board = itemGrid::Instance(); board != nullptr && holding_ == nullptr) {
    holding_ = board;
    board->runningCount += 1;
  }
  if (_anim == nullptr) return;
  _anim->ClearTracks();
  _anim->SetAnimation(0, kAnimation, false);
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
  const bool mirrored = target != nullptr && target->node != nullptr && target->node->j >= kMirrorColumn;
  transform().localScale = {mirrored ? -1.0f : 1.0f, 1.0f, 1.0f};
}

engine::Routine Hammer::DelayHide() {
  co_await engine::WaitForSeconds(kHideAfter);
  if (_anim != nullptr) scene().Service<engine::TweenManager>().Fade(*_anim, 0.0f, kFadeOut);
}

void Hammer::OnActive() {
  Release();
  itemGrid* board = itemGrid::Instance();
  Item* target = board != nullptr ? board->boost : nullptr;
  if (target == nullptr || !target->gameObject().activeInHierarchy()) return;
  if (TrackingManager* tracking = Tracking()) tracking->TrackingUseBooster("Hammer", TrackingManager::LevelView());
  board->PlaySound("hammer");
  Node* cell = target->node;
  if (cell != nullptr && cell->above != nullptr && !cell->above->canClickThough)
    cell->above->DestroyItem();
  else
    target->DestroyItem(true);
}
