/*
 * Computes how long skeleton animations last and fades skeletons through the engine's tweens.
 */
#include "items/game_helper.h"

#include "engine/skeleton_animation.h"
#include "engine/tween_manager.h"

float GetAnimationLeng(const engine::SkeletonAnimation& animation) {
  return GetAnimationLeng(animation, animation.currentAnimation(0));
}

float GetAnimationLeng(const engine::SkeletonAnimation& animation, std::string_view name) {
  if (name.empty()) return 0.0f;
  // A 2 s animation at timeScale 2 gives 1 s; the fallback to 1 also keeps the division from
  // meeting zero.
  const float speed = animation.timeScale > 0.0f ? animation.timeScale : 1.0f;
  return animation.FindAnimationDuration(name) / speed;
}

engine::Tween& DoFade(engine::SkeletonAnimation& target, float startValue, float endValue, float duration) {
  target.color = engine::Color{1.0f, 1.0f, 1.0f, startValue};
  engine::SkeletonAnimation* skeleton = &target;
  engine::Tween& tween = engine::Tweens::Float(
      startValue, endValue, [skeleton](float a) { skeleton->color = engine::Color{1.0f, 1.0f, 1.0f, a}; },
      duration);
  // The setter holds a bare pointer to the skeleton, so the tween is linked to the object that
  // owns it.
  tween.SetLink(target.gameObject());
  return tween;
}
