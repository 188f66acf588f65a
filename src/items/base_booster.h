// Base of the animated objects that perform one board action at a marked
// moment of their skeletal animation (the bomb + bomb blast, the booster
// tools). From the start hook on, an animation event named HitAnimName runs
// OnActive() and the end of an animation returns the object to the board pool.
// Subscriptions end with the object (they are reset on disable).
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"

namespace engine {
class SkeletonAnimation;
}

class BaseBooster : public engine::Component {
 public:
  engine::SkeletonAnimation* _anim = nullptr;  // found on the same object when not set
  std::string HitAnimName = "hit";

  // Base: moves the object to startPosition.
  virtual void Init(const engine::Vec3& startPosition, const engine::Vec3& endPosition);
  // Base: returns the object to the board pool.
  virtual void AnimationStateOnComplete(std::string_view animation);
  virtual void OnActive() {}
  void AnimationStateOnEvent(std::string_view animation, std::string_view e);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Subscribe();

  engine::Subscription onEvent_;
  engine::Subscription onComplete_;
  bool started_ = false;
};
