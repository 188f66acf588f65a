/*
 * Counts a flower's hits down from maxHp and shows its progress. Both kinds of hit end in
 * OnDestroyNeighbor, so they share one tap stamp and one path to the last step, where the flower
 * is collected and its cell freed.
 */
#include "items/flower_item.h"

#include "board/item_grid.h"
#include "board/node.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "items/above_of_item.h"

void FlowerItem::OnEnable() {
  BaseHpItem::OnEnable();
  // Must come before UpdateSprite, which works out the picture from hp.
  hp = maxHp;
  UpdateSprite();
  if (image != nullptr) image->sortingOrder = 0;
  if (bloomEffect != nullptr) bloomEffect->SetActive(false);
}

void FlowerItem::UpdateSprite() {
  // With maxHp 3, hp 3 gives index 0 and hp 1 gives index 2. An index outside Sprites leaves the
  // picture as it is.
  const int index = maxHp - hp;
  if (image != nullptr && index >= 0 && index < static_cast<int>(Sprites.size()))
    image->sprite = Sprites[static_cast<std::size_t>(index)];
}

void FlowerItem::DestroyItem(bool destroyNeighbor) {
  if (node != nullptr && node->above != nullptr && node->above->lockMatched) {
    Item::DestroyItem(destroyNeighbor);  // the layer takes it
    return;
  }
  OnDestroyNeighbor(color);
}

void FlowerItem::OnDestroyNeighbor(int /*itemColor*/) {
  // StampTap is tested last, so a hit refused for another reason never reaches it.
  if (hp <= 0 || node == nullptr || node->item != this || !StampTap()) return;
  --hp;
  if (hp > 0) {
    if (bloomEffect != nullptr) bloomEffect->SetActive(true);
    UpdateSprite();
    if (board != nullptr) board->PlaySound("FlowerBloom", 0.1f);
    return;
  }
  isLive = false;
  SpawnDestroyEffect();
  // Copied so that the sound and the drop below need not read the member once the flower has been
  // collected and removed.
  itemGrid* grid = board;
  CollectItem();
  RemoveItemFromNode();
  if (grid != nullptr) {
    grid->PlaySound("FlowerCollect", 0.1f);
    grid->SetIsDrop(0.01f);
  }
}

void FlowerItem::SpawnDestroyEffect() {
  if (!explosiveEf.empty()) GetEffect(explosiveEf[0]);
}

bool FlowerItem::OnCollect(int /*targetIndex*/, int /*targetColor*/, Callback callBack) {
  callBack();
  return true;
}

namespace {
const engine::TemplateRegistrar kFlower("Prefabs/Items/Flower", [](engine::GameObject& root) {
  root.AddComponent<engine::SpriteRenderer>("flower").sortingLayerName = "Item";
  auto& flower = root.AddComponent<FlowerItem>();
  // Equal to the number of Sprites, so each hp from 3 to 1 has its picture.
  flower.maxHp = 3;
  flower.Sprites = {"flower", "flower_2", "flower_3"};
  flower.explosiveEf = {engine::TemplateRef("Effects/ExplosionLeaf")};
  auto& bloom = root.scene().CreateObject("Bloom", &root);
  bloom.AddComponent<engine::SpriteRenderer>("effect_glow").sortingLayerName = "Effect";
  bloom.SetActive(false);
  flower.bloomEffect = &bloom;
});
}  // namespace
