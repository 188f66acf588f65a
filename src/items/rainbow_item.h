// A colour disc: ITEM_RAINBOW, or one of BLUERAINBOW..REDRAINBOW with the
// colour index of its boxes. It fires once per placement
// (itemGrid::SimpleActiveDisco): every box of its colour.
#pragma once

#include "items/special_item.h"

class RainbowItem : public SpecialItem {
 public:
  explicit RainbowItem(ITEM_TYPE kind = ITEM_RAINBOW, int colour = -1) { Author(kind, colour); }
  engine::Routine SimpleActiveSpecialItem(Item* item, bool drop) override;
};
