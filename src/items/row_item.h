// The row rocket (ITEM_ROW). It fires through SpecialItem until its sweep arrives
// with power-up firing.
#pragma once

#include "items/special_item.h"

class RowItem : public SpecialItem {
 public:
  RowItem() { Author(ITEM_ROW, -1); }
};
