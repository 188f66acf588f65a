// Base of item kinds drawn with a skeletal animation: on every placement the
// idle animation loops from a random point of its length, so that neighbours
// of one kind do not move in step.
#pragma once

#include <string>

#include "items/item.h"

namespace engine {
class SkeletonAnimation;
}

class BaseSkeletonItem : public Item {
 public:
  engine::SkeletonAnimation* ani = nullptr;
  engine::SkeletonAnimation* meshRenderer = nullptr;  // what draws it: the skeleton itself
  std::string normalAnim;                             // the idle loop; empty: none

  void RunNormalAnim();

 protected:
  void Awake() override;
  void OnEnable() override;
};
