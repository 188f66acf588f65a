// The wind-up mouse (MOUSE, MOUSE2): two hits, no tap stamp. The first winds
// it up; the second releases it: it runs off the board along its row (left
// when its picture's x scale is positive, else right) while the items of its
// row in that direction (up to nine, other mice spared) go one every 0.085 s.
// The board waits (runningCount) for the run and the row; the mouse is
// counted at the end.
#pragma once

#include <vector>

#include "engine/routine.h"
#include "items/base_skeleton_item.h"

class MouseItem : public BaseSkeletonItem {
 public:
  static constexpr float kStep = 0.085f;
  static constexpr float kRunDistance = 12.0f;
  static constexpr float kRunSpeed = 12.0f;
  static constexpr int kMaxSteps = 9;

  bool isHit1 = false;

  void DestroyItem(bool destroyNeighbor) override;
  bool OnCollect(int targetIndex, int targetColor, Callback callBack) override;
  int HitPoints() const override { return isLive ? (isHit1 ? 1 : 2) : 0; }
  void ActiveMouse();

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  engine::Routine DestroyLine(itemGrid* grid, Node* from, eDirect direct);

  std::vector<Item*> line_;
};
