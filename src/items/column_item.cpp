/*
 * Registers the column rocket's template and, on activation, hands the blast to the board and
 * waits until it finishes.
 */
#include "items/column_item.h"

#include "board/item_grid.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"

namespace {
const engine::TemplateRegistrar kColumnItem("Prefabs/Items/ColumnRocket", [](engine::GameObject& root) {
  root.AddComponent<engine::SpriteRenderer>("rocket_column").sortingLayerName = "Item";
  SpecialItem::AddGlow(root.AddComponent<ColumnItem>(), root);
});
}  // namespace

engine::Routine ColumnItem::SimpleActiveSpecialItem(Item* /*item*/, bool drop) {
  if (isActiveSpecial || board == nullptr) co_return;
  // Set before the co_await, so a second activation while the blast is running returns at once.
  isActiveSpecial = true;
  co_await board->SimpleDestroyColumn(this, drop);
}
