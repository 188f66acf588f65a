/*
 * Uses isDestroyable as the lit state. OnEnable clears it and hides the flame, ActiveCandle sets
 * it and shows the flame, and HitPoints reads it, giving -1 while unlit.
 */
#include "items/candle_item.h"

#include "board/item_grid.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"

void CandleItem::Awake() {
  Item::Awake();
  // The child is looked up by name, so the template must call the flame "Light".
  if (light == nullptr) light = gameObject().Find("Light");
}

void CandleItem::OnEnable() {
  Item::OnEnable();
  if (light != nullptr) light->SetActive(false);
  isDestroyable = false;
}

void CandleItem::ActiveCandle(Item* /*item*/) {
  if (light != nullptr) light->SetActive(true);
  isDestroyable = true;
  if (board != nullptr) board->PlaySound("CandleLit", 0.1f);
}

void CandleItem::OnDestroyItem() {
  // Read before the base call, so the sound does not depend on what that call leaves in board.
  itemGrid* b = board;
  Item::OnDestroyItem();
  if (b != nullptr) b->PlaySound("CandleBreak", 0.1f);
}

namespace {
const engine::TemplateRegistrar kCandle("Prefabs/Items/ItemCandle", [](engine::GameObject& root) {
  auto& flame = root.scene().CreateObject("Light", &root);
  flame.transform().localPosition = {0.0f, 0.42f, 0.0f};
  flame.AddComponent<engine::SpriteRenderer>("candle_flame").sortingLayerName = "Item";
  root.AddComponent<engine::SpriteRenderer>("item_candle").sortingLayerName = "Item";
  root.AddComponent<CandleItem>();
});
}  // namespace
