#include "items/ghost_item.h"

#include "board/item_grid.h"
#include "board/node.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "items/candle_item.h"

void GhostItem::RunEffectOnDropCompleted() {
  checkNeighbor();
  Item* below = neighborNodeBottom != nullptr ? neighborNodeBottom->item : nullptr;
  auto* candle = below != nullptr && below->type == Item_Candle ? dynamic_cast<CandleItem*>(below) : nullptr;
  if (candle == nullptr) return;
  candle->ActiveCandle(this);
  itemGrid* b = board;
  RemoveItemFromNode();
  ReturnToPool();
  if (b != nullptr) b->SetIsDrop(0.01f);  // its cell is free
}

namespace {
const engine::TemplateRegistrar kGhost("Prefabs/Items/ItemGhost", [](engine::GameObject& root) {
  root.AddComponent<engine::SpriteRenderer>("item_ghost").sortingLayerName = "Item";
  // Blasts pass it by: a ghost blown away would leave its candle unlit for good.
  root.AddComponent<GhostItem>().isDestroyable = false;
});
}  // namespace
