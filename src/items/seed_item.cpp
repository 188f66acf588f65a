/*
 * Spreads leaves around a seed when it is hit. DestroyItem lets the base class do its part and
 * then calls SpawnLeaf, which puts a pooled over-layer on each suitable cell of the block, the
 * seed's own cell included.
 */
#include "items/seed_item.h"

#include "board/item_grid.h"
#include "board/node.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "engine/tween_manager.h"
#include "items/above_of_item.h"
#include "items/game_pool.h"

void SeedItem::DestroyItem(bool destroyNeighbor) {
  // The cell and the board are copied first because the base call may detach the seed from them.
  Node* cell = node;
  itemGrid* grid = board;
  Item::DestroyItem(destroyNeighbor);
  if (cell == nullptr || grid == nullptr) return;
  SpawnLeaf(cell);
  grid->PlaySound("BeanLeaves", 0.1f);
}

void SeedItem::SpawnLeaf(Node* centerNode) {
  itemGrid* grid = centerNode->grid;
  if (grid == nullptr || GamePool::BoardPool == nullptr || !leaf) return;
  for (int di = -1; di <= 1; ++di)
    for (int dj = -1; dj <= 1; ++dj) {
      Node* cell = grid->GetNode(centerNode->i + di, centerNode->j + dj);
      // Covered cells keep the layer they have, so a second seed nearby adds no second leaf.
      if (cell == nullptr || cell->above != nullptr || !cell->CanStoreItem()) continue;
      engine::GameObject* o = GamePool::BoardPool->Spawn(leaf.path, &cell->gameObject());
      AboveOfItem* layer = o != nullptr ? o->GetComponent<AboveOfItem>() : nullptr;
      if (layer == nullptr) continue;
      o->transform().localPosition = {};
      o->transform().localScale = {0.0f, 0.0f, 0.0f};
      engine::Tweens::Scale(o->transform(), 1.0f, 0.2f).SetEase(engine::Ease::OutBack);
      layer->node = cell;
      // Stamps the leaf with the present tap, which is how it outlasts the other hits of that tap.
      layer->currentClick = itemGrid::countClick;
      cell->above = layer;
    }
}

namespace {
const engine::TemplateRegistrar kSeed("Prefabs/Items/Seed", [](engine::GameObject& root) {
  root.AddComponent<engine::SpriteRenderer>("seed").sortingLayerName = "Item";
  root.AddComponent<SeedItem>().explosiveEf = {engine::TemplateRef("Effects/ExplosionLeaf")};
});
}  // namespace
