#include "items/special_item.h"

#include "board/item_grid.h"

void SpecialItem::OnEnable() {
  Item::OnEnable();
  isActiveSpecial = false;
}

void SpecialItem::OnPointerClick(const engine::PointerEventData& event) {
  if (board != nullptr && (board->droppingCount > 0 || board->runningCount > 0)) return;
  Item::OnPointerClick(event);
}

engine::Routine SpecialItem::SimpleActiveSpecialItem(Item* /*item*/, bool /*drop*/) {
  isActiveSpecial = true;
  co_await engine::NextFrame();
}

void SpecialItem::RemoveFromBoard() {
  RemoveItemFromNode();
  isLive = false;
  // A chain reaction; a power-up already fired (or taken into a combo) stays quiet.
  if (board != nullptr && !isActiveSpecial) board->StartRoutine(SimpleActiveSpecialItem(this, true));
}

void SpecialItem::Author(ITEM_TYPE kind, int colour) {
  type = kind;
  color = colour;
  isBreaker = true;
  isMovable = true;
}
