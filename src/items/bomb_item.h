// The bomb (ITEM_BOMB). It fires once per placement
// (itemGrid::SimpleDestroyBoom).
#pragma once

#include "items/special_item.h"

class BombItem : public SpecialItem {
 public:
  BombItem() { Author(ITEM_BOMB, -1); }
  engine::Routine SimpleActiveSpecialItem(Item* item, bool drop) override;
};
