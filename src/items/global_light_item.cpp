/*
 * Takes the globe from unlit to lit to smashed. Neighbour hits pass through the tap stamp and then
 * join blast hits in DestroyItem, where globalLightOFF decides between lighting and smashing. The
 * smash counts the goal itself before handing the removal to Item::DestroyItem.
 */
#include "items/global_light_item.h"

#include "board/item_grid.h"
#include "board/node.h"
#include "board/stage_loader.h"
#include "config_tables/block_config_info.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "engine/tween_manager.h"
#include "items/above_of_item.h"
#include "items/game_pool.h"

void GlobalLightItem::Awake() {
  Item::Awake();
  // Remembered before any hit can swap in the lit picture, so OnEnable can restore it on a reused
  // globe.
  if (image != nullptr) unlit_ = image->sprite;
}

void GlobalLightItem::OnEnable() {
  Item::OnEnable();
  globalLightOFF = true;
  if (image != nullptr) image->sprite = unlit_;
}

void GlobalLightItem::OnDestroyNeighbor(int /*itemColor*/) {
  // Two matched neighbours in one tap thus light the globe but do not also smash it.
  if (countClick == itemGrid::countClick) return;
  countClick = itemGrid::countClick;
  DestroyItem(false);
}

void GlobalLightItem::DestroyItem(bool /*destroyNeighbor*/) {
  if (!isLive) return;
  if (node != nullptr && node->above != nullptr && node->above->lockMatched) {
    Item::DestroyItem(false);  // the layer takes it
    return;
  }
  if (board != nullptr) board->SetDelayMatchedBlockSound(0.03f);
  if (globalLightOFF) {
    globalLightOFF = false;
    // Two yoyo loops go up to 1.05 and back, 0.2 s in all, so the globe ends at the scale it
    // started from.
    scene()
        .Service<engine::TweenManager>()
        .Scale(transform(), kPulseScale, kPulseSeconds)
        .SetLoops(2, engine::LoopType::Yoyo);
    if (image != nullptr) image->sprite = GlobalLightOn;
    if (board != nullptr) {
      board->isDrop = true;
      board->PlaySound("LightGlobeOn", 0.1f);
    }
    return;
  }
  if (board != nullptr) board->PlaySound("LightGlobeSmash", 0.1f);
  if (!breakEffect.empty() && GamePool::EffectPool != nullptr)
    GamePool::EffectPool->Spawn(breakEffect.path, transform().position());
  if (board != nullptr) board->UpdateTargetTypeAll(TARGET_TYPE::GLOBAL_LIGHT, true);
  // Its own count stands for its row's goal when that is GLOBAL_LIGHT too:
  // counting it again would take two per globe.
  const BlockConfigInfo* palette = StageLoader::Palette();
  const BlockConfigInfoItem* row = palette != nullptr ? palette->FindItemByType(type) : nullptr;
  // Must be set before the base call below. Without a palette or a matching row the flag is left
  // alone.
  if (row != nullptr && row->TargetType == TARGET_TYPE::GLOBAL_LIGHT) isCollected = true;
  Item::DestroyItem(false);
}

namespace {
const engine::TemplateRegistrar kGlobalLight("Prefabs/Items/GlobalLight", [](engine::GameObject& root) {
  root.AddComponent<engine::SpriteRenderer>("global_light").sortingLayerName = "Item";
  root.AddComponent<GlobalLightItem>().breakEffect = "Effects/BreakGlobe";
});
}  // namespace
