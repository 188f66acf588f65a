// A cookie (COOKIES1..3): three bites. Neighbour hits take one bite per tap
// (the tap stamp); blast hits take one each. The third bite destroys it and
// counts it for its row's goal.
#pragma once

#include <string>
#include <vector>

#include "items/item.h"

class CookiesItem : public Item {
 public:
  std::vector<std::string> sprites;  // by bites taken
  int index = 0;                     // bites taken

  void DestroyItem(bool destroyNeighbor) override;
  void OnDestroyNeighbor(int itemColor) override;
  int HitPoints() const override { return 3 - index; }

 protected:
  void OnEnable() override;
};
