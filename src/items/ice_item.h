// A coloured ice block (ICEBLUE .. ICERED): one hit breaks it. It counts only
// for goals of its own colour, on the spot (no flight); for any other it just
// leaves the board.
#pragma once

#include "items/item.h"

class IceItem : public Item {
 public:
  void SpawnDestroyEffect() override;
  bool OnCollect(int targetIndex, int targetColor, Callback callBack) override;
};
