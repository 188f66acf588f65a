#include "items/above_of_item.h"

#include "board/item_grid.h"
#include "board/node.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "items/game_pool.h"

void AboveOfItem::Awake() {
  if (image == nullptr) image = GetComponent<engine::SpriteRenderer>();
}

bool AboveOfItem::StampedThisTap() const { return currentClick == itemGrid::countClick; }

void AboveOfItem::SpawnBreakEffect() {
  if (explosiveEf.empty() || explosiveEf.front().empty() || GamePool::EffectPool == nullptr) return;
  GamePool::EffectPool->Spawn(explosiveEf.front().path, transform().position());
}

void AboveOfItem::DestroyItem() {
  if (StampedThisTap()) return;  // a leaf survives the tap that made it
  itemGrid* board = node != nullptr ? node->grid : nullptr;
  const engine::Vec3 at = transform().position();
  GamePool::DespawnBoard(gameObject());
  transform().SetPosition(at);  // the effect below reads it
  SpawnBreakEffect();
  RemoveFromNode();
  if (const char* sound = BreakSound(targetType); board != nullptr && *sound != '\0')
    board->PlaySound(sound, kSoundGap);
}

void AboveOfItem::RemoveFromNode() {
  if (node == nullptr) return;
  if (node->grid != nullptr) node->grid->UpdateTargetTypeAll(targetType, false);
  if (node->above == this) node->above = nullptr;
}

const char* AboveOfItem::BreakSound(TARGET_TYPE targetType) {
  switch (targetType) {
    case TARGET_TYPE::WAFFLE: return "BubblePop";
    case TARGET_TYPE::SpiderWeb: return "SpiderWeb1";
    case TARGET_TYPE::LEAF: return "BeanPopulate";
    default: return "";
  }
}

namespace {
// The waffle lies under its item: taps, falls and groups pass; it breaks with
// its item or with a destroyed box next to it. The leaf a bean seed grows is
// the same sheet counted for LEAF.
void Sheet(engine::GameObject& root, const char* sprite, TARGET_TYPE target, const char* effect) {
  // Drawn between the cell's tile and its item, so the item's colour shows.
  auto& picture = root.AddComponent<engine::SpriteRenderer>(sprite);
  picture.sortingLayerName = "Tile";
  picture.sortingOrder = 1;
  auto& layer = root.AddComponent<AboveOfItem>();
  layer.isNeighborBreak = true;
  layer.targetType = target;
  layer.explosiveEf = {engine::TemplateRef(effect)};
}
const engine::TemplateRegistrar kWaffle("Prefabs/AboveItem/Waffle", [](engine::GameObject& root) {
  Sheet(root, "waffle", TARGET_TYPE::WAFFLE, "Effects/ExplosionWaffle");
});
const engine::TemplateRegistrar kLeaf("Prefabs/AboveItem/Leaf", [](engine::GameObject& root) {
  Sheet(root, "leaf", TARGET_TYPE::LEAF, "Effects/ExplosionLeaf");
});
}  // namespace
