// The rice cake: a collectible taken at the bottom row of a collectible
// column. It leaves in its own show: "enter" while it swells to 1.3 (counted
// for its goal at once, CheckCollectItemImmediately), then "surfing" off to
// the left (local x -12 in 1.5 s), and back to the pool. The board does not
// wait for the show: the cake is counted and its cell is free from the start.
// Blasts pass it by, as they pass the other collectibles.
#pragma once

#include "items/base_skeleton_item.h"

class PandaCakeItem : public BaseSkeletonItem {
 public:
  static constexpr float kEnterScale = 1.3f;
  static constexpr float kEnterScaleSeconds = 0.3f;
  static constexpr float kSurfX = -12.0f;
  static constexpr float kSurfSeconds = 1.5f;

  engine::Routine CollectLastRow() override;
};
