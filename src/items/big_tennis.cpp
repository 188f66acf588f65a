/*
 * Registers the template of an item that adds no code to BigItem and differs from it here only
 * through its sprite and isDestroyable.
 */
#include "items/big_tennis.h"

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"

namespace {
const engine::TemplateRegistrar kBigTennis("Prefabs/Items/ItemBigtennis", [](engine::GameObject& root) {
  root.AddComponent<engine::SpriteRenderer>("item_bigtennis").sortingLayerName = "Item";
  root.AddComponent<BigTennis>().isDestroyable = false;  // blasts pass it by
});
}  // namespace
