/*
 * Turns a hit on the corn into a volley of popcorn. DestroyItem runs the normal destruction and
 * then starts DelaySpawn on the board, which waits for the end of the frame and calls SpawnBall.
 * SpawnBall shuffles the candidate cells and creates popcorn for those that can take one, each
 * starting from the corn's old position.
 */
#include "items/corn_item.h"

#include <vector>

#include "board/item_grid.h"
#include "board/node.h"
#include "board/tile.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "items/game_helper.h"
#include "items/popcorn_item.h"

void CornItem::DestroyItem(bool destroyNeighbor) {
  itemGrid* grid = board;
  // Board and position are saved before the base call, because the corn may no longer be in place
  // after it.
  const engine::Vec3 from = transform().position();
  Item::DestroyItem(destroyNeighbor);
  if (grid != nullptr) grid->StartRoutine(DelaySpawn(grid, from));
}

engine::Routine CornItem::DelaySpawn(itemGrid* grid, engine::Vec3 from) {
  co_await engine::WaitForEndOfFrame();
  SpawnBall(*grid, from);
}

void CornItem::SpawnBall(itemGrid& grid, engine::Vec3 from) {
  grid.PlaySound("PopcornHit", 0.1f);
  static std::vector<Node*> cells;  // kept between volleys: throwing allocates nothing once grown
  cells.clear();
  for (int i = 0; i < grid.row; ++i)
    for (int j = 0; j < grid.column; ++j)
      if (Node* n = grid.GetNode(i, j); n != nullptr && n->tile != nullptr && n->tile->type != TILE_TYPE::PASS_THROUGH) cells.push_back(n);
  GameHelper::Shuffle(cells);
  int thrown = 0;
  for (Node* cell : cells) {
    // Counts popcorn created, not cells tried, so refused cells do not shorten the volley; with
    // fewer than nine free cells it ends with the list.
    if (thrown >= kMaxPopcorn) break;
    if (!PopcornItem::CanTake(*cell)) continue;
    Item* standing = cell->item;
    Item* created = cell->InstantiateItem(POPCORN, 0);
    cell->item = standing;  // the popcorn takes the cell only when it lands
    auto* popcorn = dynamic_cast<PopcornItem*>(created);
    if (popcorn == nullptr) {
      if (created != nullptr) created->ReturnToPool();
      return;  // no popcorn template
    }
    // The path is given in the cell's local space, so the zero vector at its end is the cell's own
    // origin.
    const engine::Vec3 start = cell->transform().InverseTransformPoint(from);
    popcorn->Init({start, start, engine::Vec3{}}, cell);
    ++thrown;
  }
}

namespace {
const engine::TemplateRegistrar kCorn("Prefabs/Items/Corn", [](engine::GameObject& root) {
  root.AddComponent<engine::SpriteRenderer>("corn").sortingLayerName = "Item";
  root.AddComponent<CornItem>().explosiveEf = {engine::TemplateRef("Effects/ExplosionPopcorn")};
});
}  // namespace
