// A colour disc: ITEM_RAINBOW, or one of BLUERAINBOW..REDRAINBOW with the
// colour index of its boxes. It fires through SpecialItem until its sweep
// arrives with power-up firing.
#pragma once

#include "items/special_item.h"

class RainbowItem : public SpecialItem {
 public:
  explicit RainbowItem(ITEM_TYPE kind = ITEM_RAINBOW, int colour = -1) { Author(kind, colour); }
};
