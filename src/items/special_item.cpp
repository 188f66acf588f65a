/*
 * Holds what the power-ups share: the once-only firing flag, the glow and the chain reaction on
 * removal. Derived classes call Author for their kind and override SimpleActiveSpecialItem, which
 * RemoveFromBoard starts if the flag is still down.
 */
#include "items/special_item.h"

#include "board/item_grid.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"

void SpecialItem::OnEnable() {
  Item::OnEnable();
  // Lowered on each enable, so a pooled power-up can fire again.
  isActiveSpecial = false;
  ShowGlow(false);
}

void SpecialItem::ShowGlow(bool on) {
  if (BackgroundEffect != nullptr && BackgroundEffect->activeSelf() != on) BackgroundEffect->SetActive(on);
}

void SpecialItem::OnPointerClick(const engine::PointerEventData& event) {
  // Taps are dropped while pieces fall or another action runs.
  if (board != nullptr && (board->droppingCount > 0 || board->runningCount > 0)) return;
  Item::OnPointerClick(event);
}

engine::Routine SpecialItem::SimpleActiveSpecialItem(Item* /*item*/, bool /*drop*/) {
  isActiveSpecial = true;
  co_await engine::NextFrame();
}

void SpecialItem::RemoveFromBoard() {
  // The cell is given up before the chain reaction starts, and that routine is started on the
  // board, not on this item.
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

SpecialItem& SpecialItem::AddGlow(SpecialItem& item, engine::GameObject& root) {
  // Behind the power-up, hidden until it touches another.
  engine::GameObject& glow = root.scene().CreateObject("BackgroundEffect", &root);
  auto& sprite = glow.AddComponent<engine::SpriteRenderer>("effect_glow");
  sprite.sortingLayerName = "Item";
  // One step below order 0 in the same layer keeps the glow behind.
  sprite.sortingOrder = -1;
  sprite.size = {1.5f, 1.5f};
  glow.SetActive(false);
  item.BackgroundEffect = &glow;
  return item;
}
