// Popcorn, thrown by a corn. In flight (0.5 s along a curve, growing from 0.1
// to full size) it counts in the board's spawnFlyCount and its target cell is
// reserved (canAdd false). On landing whatever else stands in the cell goes
// back to the pool silently and the popcorn takes its place. Any neighbouring
// group (whatever its colour) collects it for POPCORN; a blast destroys it.
#pragma once

#include <array>

#include "engine/math.h"
#include "items/item.h"

class Node;

class PopcornItem : public Item {
 public:
  static constexpr float kFlightSeconds = 0.5f;

  std::vector<std::string> CornSprites;
  bool _isMoving = false;

  // A cell takes a thrown item when nothing is on its way to it, it can hold
  // an item, holds none or a colour box, and has no over-layer or cage.
  static bool CanTake(const Node& cell);
  // path: local points under the cell (the start, a control point, the centre).
  void Init(const std::array<engine::Vec3, 3>& path, Node* tNode);
  void OnDestroyNeighbor(int itemColor) override;
  bool OnCollect(int targetIndex, int targetColor, Callback callBack) override;

 protected:
  void OnDisable() override;

 private:
  void Arrive();
};
