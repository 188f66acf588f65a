/*
 * Finds the skeleton on wake and starts its idle loop on each enable.
 */
#include "items/base_skeleton_item.h"

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/skeleton_animation.h"

void BaseSkeletonItem::Awake() {
  Item::Awake();
  if (ani == nullptr) ani = GetComponent<engine::SkeletonAnimation>();
  meshRenderer = ani;
}

void BaseSkeletonItem::OnEnable() {
  Item::OnEnable();
  RunNormalAnim();
}

void BaseSkeletonItem::RunNormalAnim() {
  if (ani == nullptr || normalAnim.empty() || !ani->HasAnimation(normalAnim)) return;
  ani->SetAnimation(0, normalAnim, true);
  // A 1.2 second loop at timeScale 2 draws from 0 to 0.6. A timeScale of zero or less counts as 1,
  // which avoids a division by zero.
  const float speed = ani->timeScale > 0.0f ? ani->timeScale : 1.0f;
  ani->Update(engine::CosmeticRandom::Range(0.0f, ani->FindAnimationDuration(normalAnim) / speed));
}
