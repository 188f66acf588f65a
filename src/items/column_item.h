// The column rocket (ITEM_COLUMN). It fires once per placement
// (itemGrid::SimpleDestroyColumn).
#pragma once

#include "items/special_item.h"

class ColumnItem : public SpecialItem {
 public:
  ColumnItem() { Author(ITEM_COLUMN, -1); }
  engine::Routine SimpleActiveSpecialItem(Item* item, bool drop) override;
};
