// A ball thrown by the ornament tree. In flight (10 units per second along a
// curve) it holds the board's runningCount and reserves its cell (canAdd
// false); a ball taken off the board in flight gives both back. On landing
// whatever else stands in the cell goes back to the pool silently. Only a
// neighbouring group of the ball's own colour index collects it; any blast
// destroys it.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "items/item.h"

class PineTree;

class PineTree_Ball : public Item {
 public:
  static constexpr float kSpeed = 10.0f;
  static constexpr float kGrowSeconds = 0.5f;

  ::PineTree* PineTree = nullptr;  // the tree that threw it
  std::vector<std::string> Sprites;  // one per colour index
  bool _isMoving = false;

  void Init(int index, const std::vector<engine::Vec3>& path, Node* targetNode);
  void OnDestroyNeighbor(int itemColor) override;
  bool OnCollect(int targetIndex, int targetColor, Callback callBack) override;

 protected:
  void OnDisable() override;

 private:
  void Arrive();
};
