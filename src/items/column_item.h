// The column rocket (ITEM_COLUMN). It fires through SpecialItem until its sweep arrives
// with power-up firing.
#pragma once

#include "items/special_item.h"

class ColumnItem : public SpecialItem {
 public:
  ColumnItem() { Author(ITEM_COLUMN, -1); }
};
