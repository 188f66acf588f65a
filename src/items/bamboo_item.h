// Bamboo (Bamboo1..3, BambooHorizontal): two hits, every neighbour or blast
// hit counts (no tap stamp): two boxes of one group next to it break it in
// that tap. The second hit destroys it and counts it for its row's goal.
#pragma once

#include <string>
#include <vector>

#include "items/item.h"

class BambooItem : public Item {
 public:
  std::vector<std::string> sprites;  // whole, cracked
  int step = 0;                      // hits taken

  void DestroyItem(bool destroyNeighbor) override;
  int HitPoints() const override { return 2 - step; }

 protected:
  void OnEnable() override;
};
