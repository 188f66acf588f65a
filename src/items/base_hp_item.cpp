/*
 * Compares the board's tap counter with a stored stamp, cleared to -1 on enable.
 */
#include "items/base_hp_item.h"

#include "board/item_grid.h"

void BaseHpItem::OnEnable() {
  Item::OnEnable();
  currentClickCount = -1;
}

bool BaseHpItem::StampTap() {
  if (currentClickCount == itemGrid::countClick) return false;
  currentClickCount = itemGrid::countClick;
  return true;
}
