// The butterfly: a cocoon that counts for its goal of its own colour. Hit, it
// leaves its cell at once without an effect; the goal flight first cracks the
// cocoon ("crack", the board waiting through collectingCount), then the
// butterfly flies out ("butterfly" looping, drawn above the board) slowly and
// large (moveSpeed 5, scales 1.5 / 2 / 1.5) to the goal display.
#pragma once

#include "items/base_skeleton_item.h"

class ButterFlyItem : public BaseSkeletonItem {
 public:
  static constexpr const char* kCocoonSprite = "butter_fly";
  static constexpr const char* kFlyingSprite = "butter_fly_open";

  engine::Routine MovePathCollect(engine::Transform* targetTransform, engine::Vec3 startPoint, engine::Vec3 endPoint,
                                  Callback callBack) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void RemoveFromBoard() override;

 private:
  void SetSortingOrder(int order);
};
