// The candy jar (CANDY, CANDY2, CANDY3): a 2 x 2 block that takes three hits,
// one per tap however many of its cells a group or a blast touches (the tap
// stamp). The third dissolves the block and counts one for every open CANDY
// goal.
#pragma once

#include <string>
#include <vector>

#include "items/big_item.h"

class BigCandyJar : public BigItem {
 public:
  std::vector<std::string> sprites;  // by hits taken
  int index = 0;                     // hits taken

  void DestroyItem(bool destroyNeighbor) override;
  void OnDestroyNeighbor(int itemColor) override;
  int HitPoints() const override { return 3 - index; }

 protected:
  void OnEnable() override;
};
