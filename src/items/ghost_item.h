// The ghost: an ordinary movable item until its fall ends on a candle, which
// it lights; it then leaves the board.
#pragma once

#include "items/item.h"

class GhostItem : public Item {
 protected:
  void RunEffectOnDropCompleted() override;
};
