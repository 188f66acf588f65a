// The magic hat: never destroyed, hit at most once per tap (blasts count as
// neighbour hits). Each tap that hits it while a HAT goal still needs some
// pulls a carrot out (0.2 s later) that hops up and flies to the goal, where
// it counts; the board waits (runningCount) for the carrot. With the goals
// complete, no carrot comes and the hat stays.
#pragma once

#include "engine/math.h"
#include "engine/routine.h"
#include "engine/template_ref.h"
#include "items/item.h"

namespace engine {
class Animator;
}

class HatItem : public Item {
 public:
  static constexpr float kFlySpeed = 16.0f;

  engine::Animator* Ani = nullptr;
  std::string collectSprite = "carrot";
  engine::TemplateRef collectObj{"Effects/Carrot"};
  engine::Vec3 offset{0.0f, 0.3f, 0.0f};
  int _clickCount = -1;

  void OnDestroyNeighbor(int itemColor) override;
  void CheckOnCannotDestroyable() override { OnDestroyNeighbor(color); }
  bool OnCollect(int targetIndex, int targetColor, Callback callBack) override;

 protected:
  void OnEnable() override;

 private:
  engine::Routine DelayCreateCarot();
};
