/*
 * Counts hits in step and answers each in one of two ways. The first hit swaps the sprite and
 * keeps the item on the board; the second hands over to Item::DestroyItem. A locking layer above
 * the cell takes a hit before step is touched. A static object registers four templates, which
 * differ only in path and sprite name.
 */
#include "items/bamboo_item.h"

#include <string>

#include "board/item_grid.h"
#include "board/node.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "items/above_of_item.h"

void BambooItem::OnEnable() {
  Item::OnEnable();
  // Step and picture are put back together, so an object enabled again starts whole.
  step = 0;
  if (image != nullptr && !sprites.empty()) image->sprite = sprites[0];
}

void BambooItem::DestroyItem(bool destroyNeighbor) {
  if (!isLive) return;
  // Returning before step changes means a hit taken by the layer costs the bamboo nothing.
  if (node != nullptr && node->above != nullptr && node->above->lockMatched) {
    Item::DestroyItem(destroyNeighbor);  // the layer takes it
    return;
  }
  // Step still holds the hits taken before this one, so the first hit plays entry 0 and the second
  // entry 1.
  if (static_cast<std::size_t>(step) < explosiveEf.size()) GetEffect(explosiveEf[static_cast<std::size_t>(step)]);
  ++step;
  if (step == 1) {
    if (board != nullptr) {
      board->isDrop = true;
      board->PlaySound("BambooCrack", 0.1f);
    }
    if (image != nullptr && sprites.size() > 1) image->sprite = sprites[1];
    return;
  }
  if (board != nullptr) board->PlaySound("BambooBreak");
  Item::DestroyItem(destroyNeighbor);
}

namespace {
struct BambooTemplates {
  BambooTemplates() {
    const struct {
      const char* prefab;
      const char* sprite;
    } kinds[] = {{"Prefabs/Items/Bamboo1", "bamboo1"},
                 {"Prefabs/Items/Bamboo2", "bamboo2"},
                 {"Prefabs/Items/Bamboo3", "bamboo3"},
                 {"Prefabs/Items/BambooHorizontal", "bamboo_horizontal"}};
    for (const auto& k : kinds)
      engine::TemplateRegistry::Register(k.prefab, [base = std::string(k.sprite)](engine::GameObject& root) {
        root.AddComponent<engine::SpriteRenderer>(base).sortingLayerName = "Item";
        auto& bamboo = root.AddComponent<BambooItem>();
        bamboo.sprites = {base, base + "_cracked"};
        // One template per step; a single entry would make the base spawn it again on destruction.
        bamboo.explosiveEf = {engine::TemplateRef("Effects/ExplosionBamboo"),
                              engine::TemplateRef("Effects/ExplosionBamboo")};
      });
  }
};
const BambooTemplates kBambooTemplates;
}  // namespace
