// The bat: destroyed like any item, it leaves its cell at once without an
// effect and flies to its goal in its own animation ("clear", then "batfly"
// along the goal flight). The board waits (collectingCount) from the hit.
#pragma once

#include "engine/math.h"
#include "engine/routine.h"
#include "items/base_skeleton_item.h"

class CocoItem : public BaseSkeletonItem {
 public:
  bool OnCollect(int targetIndex, int targetColor, Callback callBack) override;

 protected:
  void RemoveFromBoard() override;

 private:
  engine::Routine CollectCoco(engine::Vec3 endPosition, Callback callBack);
};
