/*
 * Ties an object's stay on the board to its skeletal animation. Start and OnEnable both lead to
 * Subscribe, which routes animation events to OnActive and the animation's end to the despawn;
 * OnDisable drops both. The started_ flag keeps an enable that precedes Start from subscribing.
 */
#include "items/base_booster.h"

#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "engine/transform.h"
#include "items/game_pool.h"

void BaseBooster::Init(const engine::Vec3& startPosition, const engine::Vec3& /*endPosition*/) {
  transform().SetPosition(startPosition);
}

void BaseBooster::AnimationStateOnComplete(std::string_view /*animation*/) {
  // An object the board pool does not report as spawned is left alone.
  if (GamePool::BoardPool != nullptr && GamePool::BoardPool->IsSpawned(gameObject()))
    GamePool::BoardPool->Despawn(gameObject());
}

void BaseBooster::AnimationStateOnEvent(std::string_view /*animation*/, std::string_view e) {
  if (e == HitAnimName) OnActive();
}

void BaseBooster::Awake() {
  if (_anim == nullptr) _anim = gameObject().GetComponent<engine::SkeletonAnimation>();
}

void BaseBooster::Start() {
  started_ = true;
  Subscribe();
}

// A pooled object starts once; later spawns subscribe again on enable.
void BaseBooster::OnEnable() {
  if (started_) Subscribe();
}

void BaseBooster::OnDisable() {
  onEvent_.Reset();
  onComplete_.Reset();
}

void BaseBooster::Subscribe() {
  // The two subscriptions are made and reset together, so onEvent_ stands for both.
  if (_anim == nullptr || onEvent_.active()) return;
  onEvent_ = _anim->onEvent.Subscribe(
      [this](std::string_view animation, std::string_view e) { AnimationStateOnEvent(animation, e); });
  onComplete_ = _anim->onComplete.Subscribe([this](std::string_view animation) { AnimationStateOnComplete(animation); });
}
