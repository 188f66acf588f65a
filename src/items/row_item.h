// The row rocket (ITEM_ROW). It fires once per placement
// (itemGrid::SimpleDestroyRow).
#pragma once

#include "items/special_item.h"

class RowItem : public SpecialItem {
 public:
  RowItem() { Author(ITEM_ROW, -1); }
  engine::Routine SimpleActiveSpecialItem(Item* item, bool drop) override;
};
