/*
 * Runs the base destroy effect first and then plays the smash sound, which is skipped when the
 * coconut has no board; a static registrar supplies the template.
 */
#include "items/coconut_item.h"

#include "board/item_grid.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"

void CoconutItem::SpawnDestroyEffect() {
  Item::SpawnDestroyEffect();
  if (board != nullptr) board->PlaySound("CoconutSmash", 0.1f);
}

namespace {
const engine::TemplateRegistrar kCoconut("Prefabs/Items/ItemCoconut", [](engine::GameObject& root) {
  root.AddComponent<engine::SpriteRenderer>("item_coconut").sortingLayerName = "Item";
  root.AddComponent<CoconutItem>();
});
}  // namespace
