/*
 * Runs an obstacle that cracks on its first hit and falls on its second. Direct hits, neighbour
 * hits and removals all end in OnDestroyNeighbor, which owns the Hp count. At zero it detaches the
 * item from its node and starts Fall, which works down the column, asks the board to settle and
 * returns the item to the pool.
 */
#include "items/ice_stalactite.h"

#include <cmath>

#include "board/busy_while_alive.h"
#include "board/item_grid.h"
#include "board/node.h"
#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "engine/skeleton_data.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "engine/tween_manager.h"
#include "items/above_of_item.h"
#include "items/effect_manager.h"
#include "items/game_pool.h"

void IceStalactite::OnEnable() {
  BaseSkeletonItem::OnEnable();
  // Set before UpdateSprite, which derives the animation from it.
  Hp = 2;
  UpdateSprite();
  if (ani != nullptr) ani->sortingOrder = 0;
}

void IceStalactite::Start() { UpdateSprite(); }

void IceStalactite::UpdateSprite() {
  // Hp 2 gives index 0, "normal"; Hp 1 gives index 1, "crack".
  const int index = 2 - Hp;
  if (ani == nullptr || index < 0 || index >= static_cast<int>(AnimNames.size())) return;
  ani->SetAnimation(0, AnimNames[static_cast<std::size_t>(index)], true);
  if (image != nullptr) image->sprite = Hp < 2 ? "ice_stalactite_cracked" : "ice_stalactite";
}

void IceStalactite::DestroyItem(bool /*destroyNeighbor*/) {
  if (node != nullptr && node->above != nullptr && node->above->lockMatched) {
    node->above->DestroyItem();  // the layer takes it
    return;
  }
  OnDestroyNeighbor(color);
}

// Removal costs one hit point like any other hit, so an untouched stalactite survives it, cracked.
void IceStalactite::RemoveFromBoard() { OnDestroyNeighbor(color); }

void IceStalactite::OnDestroyNeighbor(int /*itemColor*/) {
  // Once the second hit has emptied the cell, later hits stop here, so the fall cannot start
  // twice.
  if (Hp <= 0 || board == nullptr || node == nullptr || node->item != this) return;
  --Hp;
  board->PlaySound("iceBlock");
  if (Hp > 0) {
    EffectManager::SpawnEffect("ExplosionIce1", transform().position());
    UpdateSprite();
    return;
  }
  // The node is remembered before its cell is emptied, because Fall counts the rows below from it.
  Node* from = node;
  from->item = nullptr;
  board->isDrop = true;
  // Run by the board rather than by this item, which has already left its cell.
  board->StartRoutine(Fall(board, from));
}

engine::Routine IceStalactite::Fall(itemGrid* grid, Node* from) {
  BusyWhileAlive running(grid->runningCount);
  if (ani != nullptr) {
    ani->SetAnimation(0, "drop", true);
    ani->sortingOrder = 2;
  }
  // Entry k of below_ is taken to be the item k + 1 rows under the start. The list is made once,
  // so each entry is checked again when its turn comes.
  grid->FindItemForRocketDestroy(eDirect::Down, from, below_);
  const engine::Vec3 end = grid->transform().TransformPoint(grid->NodeLocalPosition(kFallToRow, from->j));
  const engine::Vec3 start = transform().position();
  const float distance = std::hypot(end.x - start.x, end.y - start.y);
  // At constant speed 4 units take 0.5 s. The slide is not awaited; the hits below keep their own
  // time, one row per step.
  engine::Tweens::Move(transform(), {end.x, end.y, start.z}, distance / kFallSpeed).SetEase(engine::Ease::Linear);
  for (std::size_t k = 0; k < below_.size(); ++k) {
    co_await engine::WaitForSeconds(kStepSeconds);
    Item* item = below_[k];
    Node* cell = grid->GetNode(from->i + 1 + static_cast<int>(k), from->j);
    // An earlier hit may have destroyed or moved this item, so it is struck only if its cell still
    // holds it. A skipped row still costs its wait, which keeps the rhythm.
    if (item == nullptr || cell == nullptr || cell->item != item || !item->gameObject().activeInHierarchy()) continue;
    if (item->type == ITEM_COLUMN) {
      // ReturnToPool does not touch the node, so the cell is emptied by hand. Going round
      // DestroyItem keeps the rocket from firing.
      cell->item = nullptr;
      item->ReturnToPool();
      continue;
    }
    EffectManager::SpawnEffect("ExplosionIce1", item->transform().position());
    item->DestroyItem(false);
  }
  // Released before DestroyMatches, so the settling does not find the board still held by this
  // fall.
  running.Release();
  grid->DestroyMatches({}, false, true);
  ReturnToPool();
}

namespace {
struct IceStalactiteTemplate {
  IceStalactiteTemplate() {
    // These names must match AnimNames and the "drop" that Fall plays.
    engine::SkeletonDataRegistry::Register("IceStalactite", {.animations = {{"normal", 1.0f, true, {}},
                                                                            {"crack", 1.0f, true, {}},
                                                                            {"aftercrack", 1.0f, true, {}},
                                                                            {"drop", 0.4f, true, {}}}});
    engine::TemplateRegistry::Register("Prefabs/Items/IceStalactite", [](engine::GameObject& root) {
      // The picture the goal icon and the front end show; the skeleton carries its states.
      root.AddComponent<engine::SpriteRenderer>("ice_stalactite").sortingLayerName = "Item";
      auto& skeleton = root.AddComponent<engine::SkeletonAnimation>("IceStalactite");
      skeleton.sortingLayerName = "Item";
      root.AddComponent<class IceStalactite>().ani = &skeleton;
    });
  }
};
const IceStalactiteTemplate kIceStalactiteTemplate;
}  // namespace
