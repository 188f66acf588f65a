// The bomb (ITEM_BOMB). It fires through SpecialItem until its sweep arrives
// with power-up firing.
#pragma once

#include "items/special_item.h"

class BombItem : public SpecialItem {
 public:
  BombItem() { Author(ITEM_BOMB, -1); }
};
