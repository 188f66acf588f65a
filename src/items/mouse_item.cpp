/*
 * Runs a two-stage item: DestroyItem first starts the looping animation, then on the next hit
 * hands over to ActiveMouse. That empties the cell and starts two things side by side: a tween
 * that carries the picture away and the DestroyLine routine that clears the row. Both hold the
 * board's runningCount, and the tween's end does the matching and collecting.
 */
#include "items/mouse_item.h"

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

void MouseItem::OnEnable() {
  BaseSkeletonItem::OnEnable();
  if (ani != nullptr) ani->ClearTrack(0);  // stands still
  isHit1 = false;
}

void MouseItem::Start() {
  if (ani != nullptr) ani->ClearTrack(0);
}

void MouseItem::DestroyItem(bool destroyNeighbor) {
  // Once released, the mouse has left its cell's item slot, so a late hit stops here.
  if (node == nullptr || node->item != this) return;
  // While a locking layer covers the cell, isHit1 stays as it is: the hit is not spent on winding
  // up.
  if (node->above != nullptr && node->above->lockMatched) {
    Item::DestroyItem(destroyNeighbor);  // the layer takes it
    return;
  }
  if (!isHit1) {
    isHit1 = true;
    if (board != nullptr) board->PlaySound("MouseWindUp", 0.1f);
    if (ani != nullptr) ani->SetAnimation(0, "mouse_run", true);
    return;
  }
  if (!isLive) return;
  isLive = false;
  ActiveMouse();
}

void MouseItem::ActiveMouse() {
  itemGrid* grid = board;
  Node* from = node;
  if (grid == nullptr || from == nullptr) return;
  grid->PlaySound("MouseRunAway", 0.1f);
  // Emptied before the row routine starts, so the mouse no longer occupies the cell while it runs.
  from->item = nullptr;
  const float facing = transform().localScale.x;
  const eDirect direct = facing > 0.0f ? eDirect::Left : eDirect::Right;
  grid->StartRoutine(DestroyLine(grid, from, direct));
  const engine::Vec3 at = transform().position();
  // Runs opposite to the sign of the x scale: a scale of -1 gives Right and dx = +12. The tween
  // takes 12 / 12 = 1 s, against a nominal 9 * 0.085 = 0.765 s for a full row.
  const float dx = -kRunDistance * (facing > 0.0f ? 1.0f : -1.0f);
  SetRunning();  // the run itself; the row's routine holds the board too
  engine::Tweens::Move(transform(), {at.x + dx, at.y, at.z}, kRunDistance / kRunSpeed)
      .SetEase(engine::Ease::Linear)
      .OnComplete([this, grid] {
        // Released before the test below, or the mouse's own hold would keep the count above zero
        // and the matches would be skipped.
        RemoveRunning();
        if (grid->runningCount <= 0) grid->DestroyMatches({}, true, true);
        CollectItem();
      });
}

engine::Routine MouseItem::DestroyLine(itemGrid* grid, Node* from, eDirect direct) {
  BusyWhileAlive running(grid->runningCount);
  grid->FindItemForRocketDestroy(direct, from, line_);
  int steps = 0;
  for (std::size_t k = 0; k < line_.size() && steps < kMaxSteps; ++k) {
    Item* item = line_[k];
    // Relies on line_ having one entry per column, gaps included. From column 4, k = 0, 1, 2 gives
    // 4, 3, 2 to the left and 5, 6, 7 to the right.
    const int column = direct == eDirect::Left ? from->j - static_cast<int>(k) : from->j + 1 + static_cast<int>(k);
    Node* cell = grid->GetNode(from->i, column);
    if (item == nullptr || item == this || item->type == MOUSE || item->type == MOUSE2) continue;
    // Skipped entries cost neither a step nor a wait, but an item that vanishes during the wait
    // below has still used its step.
    ++steps;
    co_await engine::WaitForSeconds(kStep);
    // The item may have been destroyed, moved or reused during the wait, so it must still be
    // active and in the same cell.
    if (cell == nullptr || cell->item != item || !item->gameObject().activeInHierarchy()) continue;
    item->DestroyItem(false);
  }
  grid->SetIsDrop(0.01f);
}

bool MouseItem::OnCollect(int /*targetIndex*/, int /*targetColor*/, Callback callBack) {
  callBack();
  return true;
}

namespace {
struct MouseTemplates {
  MouseTemplates() {
    // The animation name must match the one DestroyItem plays, and "Mouse" the one given to
    // SkeletonAnimation.
    engine::SkeletonDataRegistry::Register("Mouse", {.animations = {{"mouse_run", 0.4f, true, {}}}});
    for (const char* prefab : {"Prefabs/Items/Mouse", "Prefabs/Items/Mouse2"})
      engine::TemplateRegistry::Register(prefab, [mirrored = std::string(prefab).back() == '2'](engine::GameObject& root) {
        root.AddComponent<engine::SpriteRenderer>(mirrored ? "mouse2" : "mouse").sortingLayerName = "Item";
        auto& skeleton = root.AddComponent<engine::SkeletonAnimation>("Mouse");
        root.AddComponent<MouseItem>().ani = &skeleton;
        // The second kind faces right.
        if (mirrored) root.transform().localScale.x = -1.0f;
      });
  }
};
const MouseTemplates kMouseTemplates;
}  // namespace
