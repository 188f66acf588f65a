/*
 * Registers the template that builds the collectible as a sprite on the item layer plus a plain
 * Item subclass with isDestroyable switched off.
 */
#include "items/collectible_item.h"

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"

namespace {
const engine::TemplateRegistrar kCollectible1("Prefabs/Items/Collectible1", [](engine::GameObject& root) {
  root.AddComponent<engine::SpriteRenderer>("collectible_1").sortingLayerName = "Item";
  root.AddComponent<CollectibleItem>().isDestroyable = false;  // blasts pass it by
});
}  // namespace
