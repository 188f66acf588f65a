// Jam: on the board's jam list from its placement to its removal; each removal
// counts in numOfMushroomCleared, so a tap that clears a jam stops the board's
// next spreading turn (itemGrid::GenItemMushroom). Counted at once, no flight.
#pragma once

#include "items/item.h"

class MushroomItem : public Item {
 public:
  bool OnCollect(int targetIndex, int targetColor, Callback callBack) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void RemoveFromBoard() override;

 private:
  void LeaveList();
};
