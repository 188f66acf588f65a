// The ice stalactite (named "class IceStalactite" where the item type of the
// same name is seen too): two hits, every neighbour hit, blast hit or removal
// counts (no tap stamp). The first cracks it; the second empties its cell and
// drops it down its column on the board: the items below go one every 0.1 s
// from the row under it downwards (column rockets are taken away silently,
// without firing), then the board settles. The board waits (runningCount) for
// the whole fall. Never counted for a goal.
#pragma once

#include <string>
#include <vector>

#include "engine/routine.h"
#include "items/base_skeleton_item.h"

class IceStalactite : public BaseSkeletonItem {
 public:
  static constexpr float kStepSeconds = 0.1f;
  static constexpr float kFallSpeed = 8.0f;
  static constexpr int kFallToRow = 8;

  std::vector<std::string> AnimNames{"normal", "crack", "aftercrack"};
  int Hp = 2;

  void OnDestroyNeighbor(int itemColor) override;
  void DestroyItem(bool destroyNeighbor) override;
  int HitPoints() const override { return Hp; }
  void UpdateSprite();

 protected:
  void OnEnable() override;
  void Start() override;
  void RemoveFromBoard() override;

 private:
  engine::Routine Fall(itemGrid* grid, Node* from);

  std::vector<Item*> below_;
};
