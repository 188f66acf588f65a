/*
 * Registers the row rocket's template, with its glow, and hands its activation to the board at
 * most once until the item is enabled again.
 */
#include "items/row_item.h"

#include "board/item_grid.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"

namespace {
const engine::TemplateRegistrar kRowItem("Prefabs/Items/RowRocket", [](engine::GameObject& root) {
  root.AddComponent<engine::SpriteRenderer>("rocket_row").sortingLayerName = "Item";
  SpecialItem::AddGlow(root.AddComponent<RowItem>(), root);
});
}  // namespace

engine::Routine RowItem::SimpleActiveSpecialItem(Item* /*item*/, bool drop) {
  if (isActiveSpecial || board == nullptr) co_return;
  // Raised before the board starts, so a blast that comes back to this rocket cannot fire it
  // again.
  isActiveSpecial = true;
  co_await board->SimpleDestroyRow(this, drop);
}
