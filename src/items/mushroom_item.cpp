/*
 * Keeps the board's mushroomList in step with the jams in play. OnEnable adds the item, and both
 * RemoveFromBoard and OnDisable take it out through LeaveList, which does nothing when it is
 * already gone.
 */
#include "items/mushroom_item.h"

#include <algorithm>

#include "board/item_grid.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"

void MushroomItem::OnEnable() {
  Item::OnEnable();
  // The board may not be assigned yet at this point: SpawnNextItem, for one, sets it only after
  // Spawn returns.
  if (board == nullptr) board = itemGrid::Instance();
  if (board != nullptr && std::find(board->mushroomList.begin(), board->mushroomList.end(), this) ==
                              board->mushroomList.end())
    board->mushroomList.push_back(this);
}

// A jam returned to the pool without being hit (the level ends) leaves the list too.
void MushroomItem::OnDisable() {
  LeaveList();
  Item::OnDisable();
}

void MushroomItem::LeaveList() {
  if (board == nullptr) return;
  auto& list = board->mushroomList;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void MushroomItem::RemoveFromBoard() {
  if (board != nullptr) {
    board->numOfMushroomCleared += 1;
    LeaveList();
    board->PlaySound("MushroomSmash", 0.1f);
  }
  Item::RemoveFromBoard();
}

bool MushroomItem::OnCollect(int /*targetIndex*/, int /*targetColor*/, Callback callBack) {
  // Cleared before the callback, so whatever that sets off already finds the sound switched off.
  isSound = false;
  callBack();
  return true;
}

namespace {
const engine::TemplateRegistrar kJam("Prefabs/Items/JamPink", [](engine::GameObject& root) {
  root.AddComponent<engine::SpriteRenderer>("jam_pink").sortingLayerName = "Item";
  root.AddComponent<MushroomItem>().explosiveEf = {engine::TemplateRef("Effects/ExplosionJam")};
});
}  // namespace
