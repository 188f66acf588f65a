/*
 * Runs the hydrant through its two hits. The first starts three sweep coroutines that walk lists
 * of items gathered at their start, and the second empties the cell and gives the tile its normal
 * type back. The sweeps keep their own copies of board and node, so they can finish after the
 * hydrant has left its cell. The object itself must outlive them, because their lists are its
 * members.
 */
#include "items/fire_hydrant_item.h"

#include "board/item_grid.h"
#include "board/node.h"
#include "board/tile.h"
#include "board/busy_while_alive.h"
#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "items/above_of_item.h"

namespace {
// The cell of entry k of a half-line (see itemGrid::FindItemForRocketDestroy).
Node* LineCell(const itemGrid& grid, const Node& from, eDirect direct, int k) {
  // Left and Up count from the hydrant's own cell, Right and Down from the one after it. From
  // column 4, Left gives 4, 3, 2 and Right gives 5, 6, 7 for k = 0, 1, 2. This must match the
  // order in which FindItemForRocketDestroy fills the list.
  switch (direct) {
    case eDirect::Left: return grid.GetNode(from.i, from.j - k);
    case eDirect::Right: return grid.GetNode(from.i, from.j + 1 + k);
    case eDirect::Up: return grid.GetNode(from.i - k, from.j);
    case eDirect::Down: return grid.GetNode(from.i + 1 + k, from.j);
  }
  return nullptr;
}
}  // namespace

void FireHydrantItem::OnEnable() {
  Item::OnEnable();
  // Instances are reused, so the state, picture and jets left by an earlier use are put back here.
  step = 0;
  isDone = true;
  if (image != nullptr) {
    if (!sprites.empty()) image->sprite = sprites[0];
    image->SetEnabled(true);
  }
  for (engine::GameObject* jet : {LeftEf, RightEf, TopEf})
    if (jet != nullptr) jet->SetActive(false);
  if (RootAnim != nullptr) RootAnim->Play("normal");
  StartRoutine(DelaySetTile());
}

engine::Routine FireHydrantItem::DelaySetTile() {
  co_await engine::WaitForEndOfFrame();
  // Checked after the wait, since the hydrant may have been hit or moved by then; a cell that
  // holds something else must not have its tile changed.
  if (isLive && node != nullptr && node->item == this && node->tile != nullptr)
    node->tile->type = TILE_TYPE::PASS_THROUGH;
}

void FireHydrantItem::DestroyItem(bool destroyNeighbor) {
  if (!isLive || board == nullptr || node == nullptr) return;
  if (node->above != nullptr && node->above->lockMatched) {
    Item::DestroyItem(destroyNeighbor);  // the layer takes it
    return;
  }
  if (step == 0) {
    // Set before the sweeps start, so that a hit arriving while they run counts as the second one.
    step = 1;
    board->PlaySound("FireHydrant", 0.1f);
    isDone = false;
    if (RootAnim != nullptr) RootAnim->Play("active");
    StartRoutine(DestroyItems(eDirect::Left, LeftEf, false));
    StartRoutine(DestroyItems(eDirect::Right, RightEf, false));
    StartRoutine(DestroyItems(eDirect::Up, TopEf, false));
    StartRoutine(DelayAfterActive());
    if (image != nullptr && sprites.size() > 1) image->sprite = sprites[1];
    return;
  }
  step = 2;
  board->PlaySound("bomb", 0.1f);
  isLive = false;
  board->UpdateTargetTypeAll(TARGET_TYPE::FIRE_HYDRANT, true);
  if (!explosiveEf.empty()) GetEffect(explosiveEf[0]);
  // Takes back the PASS_THROUGH set by DelaySetTile.
  if (node->tile != nullptr) node->tile->type = TILE_TYPE::LIGHT_TILE;
  if (image != nullptr) image->SetEnabled(false);
  if (node->item == this) node->item = nullptr;
  board->SetIsDrop(0.01f);
}

engine::Routine FireHydrantItem::DestroyItems(eDirect direct, engine::GameObject* obj, bool /*isDestroy*/) {
  itemGrid* grid = board;
  Node* from = node;
  if (grid == nullptr || from == nullptr) co_return;
  BusyWhileAlive running(grid->runningCount);
  if (obj != nullptr) obj->SetActive(true);
  // The lists are read over many frames, so directions swept at the same time must give different
  // remainders, or they would overwrite each other's list.
  std::vector<Item*>& line = lines_[static_cast<int>(direct) % 3];
  grid->FindItemForRocketDestroy(direct, from, line);
  for (std::size_t k = 0; k < line.size(); ++k) {
    // Waiting comes before the checks, so skipped entries take their step too and the sweep keeps
    // its pace: entry k is reached after (k + 1) * 0.05 s, entry 3 after 0.2 s.
    co_await engine::WaitForSeconds(kSweepStep);
    // The pointer may be out of date by now. It is merely compared until its cell is known to hold
    // it still, and not read before that.
    Item* target = line[k];
    const Node* cell = LineCell(*grid, *from, direct, static_cast<int>(k));
    // Only what still stands where the jet found it: items that left in the meantime are skipped.
    if (target == nullptr || target == this || cell == nullptr || cell->item != target) continue;
    if (target->type == FIRE_HYDRANT || !target->gameObject().activeInHierarchy()) continue;
    target->DestroyItem(false);
  }
  if (obj != nullptr) obj->SetActive(false);
  grid->SetIsDrop(0.01f);
}

engine::Routine FireHydrantItem::DelayAfterActive() {
  co_await engine::WaitForSeconds(kActiveSeconds);
  isDone = true;
}

namespace {
const engine::TemplateRegistrar kFireHydrant("Prefabs/Items/FireHydrant", [](engine::GameObject& root) {
  root.AddComponent<engine::SpriteRenderer>("fire_hydrant").sortingLayerName = "Item";
  auto& hydrant = root.AddComponent<FireHydrantItem>();
  // The first entry must be the root's own picture, as OnEnable shows sprites[0] again.
  hydrant.sprites = {"fire_hydrant", "fire_hydrant_open"};
  hydrant.explosiveEf = {engine::TemplateRef("Effects/ExplosionFireHydrant")};
  const struct {
    const char* name;
    const char* sprite;
    engine::GameObject** slot;
  } jets[] = {{"LeftEf", "fire_hydrant_jet_left", &hydrant.LeftEf},
              {"RightEf", "fire_hydrant_jet_right", &hydrant.RightEf},
              {"TopEf", "fire_hydrant_jet_up", &hydrant.TopEf}};
  for (const auto& jet : jets) {
    auto& object = root.scene().CreateObject(jet.name, &root);
    object.template AddComponent<engine::SpriteRenderer>(jet.sprite).sortingLayerName = "Effect";
    object.SetActive(false);
    *jet.slot = &object;
  }
});
}  // namespace
