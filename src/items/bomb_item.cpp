/*
 * Starts the board's bomb routine and waits for it. The isActiveSpecial flag is set before the
 * first wait, so a second activation meanwhile ends at once; without a board it stays clear.
 */
#include "items/bomb_item.h"

#include "board/item_grid.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"

namespace {
const engine::TemplateRegistrar kBombItem("Prefabs/Items/Bomb", [](engine::GameObject& root) {
  root.AddComponent<engine::SpriteRenderer>("bomb").sortingLayerName = "Item";
  SpecialItem::AddGlow(root.AddComponent<BombItem>(), root);
});
}  // namespace

engine::Routine BombItem::SimpleActiveSpecialItem(Item* /*item*/, bool drop) {
  if (isActiveSpecial || board == nullptr) co_return;
  isActiveSpecial = true;
  co_await board->SimpleDestroyBoom(this, drop);
}
