/*
 * Turns a board cell into a pointer tap and a screen point back into a cell. Both directions go
 * through the scene's main camera; without one, Tap reports Missed and CellAt gives nullopt.
 * Nothing is kept between calls and Tap does not ask Settled itself, so waiting for the board is
 * the caller's job.
 */
#include "platform/sdl/tap_script.h"

#include <cmath>

#include "board/item_grid.h"
#include "board/node.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/pointer_event_data.h"
#include "engine/pointer_input.h"
#include "engine/scene.h"
#include "items/item.h"

namespace platform {

bool TapScript::Settled(const itemGrid& board) { return board.IsSettled(); }

bool TapScript::PointerHits(engine::Scene& scene, engine::Vec2 screen) {
  const auto& input = scene.Service<engine::PointerInput>();
  return input.RaycastWorld(screen) != nullptr || input.RaycastInterface(screen) != nullptr;
}

TapScript::Path TapScript::Tap(engine::Scene& scene, itemGrid& board, AppOptions::Cell cell) {
  const Node* node = board.GetNode(cell.i, cell.j);
  Item* item = node != nullptr ? node->item : nullptr;
  const engine::Camera* camera = engine::Camera::MainOf(scene);
  if (item == nullptr || camera == nullptr) return Path::Missed;
  const engine::Vec3 world = item->transform().position();
  const engine::Vec2 screen = camera->WorldToScreenPoint(world).xy();
  // Tested before the press, so a Missed tap leaves the pointer input untouched.
  if (!PointerHits(scene, screen)) return Path::Missed;
  scene.Service<engine::PointerInput>().Tap(screen);
  return Path::Pointer;
}

std::optional<AppOptions::Cell> TapScript::CellAt(engine::Scene& scene, const itemGrid& board, engine::Vec2 screen) {
  const engine::Camera* camera = engine::Camera::MainOf(scene);
  if (camera == nullptr) return std::nullopt;
  const engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  for (const Node* n : board.nodes) {
    const engine::Vec3 c = n->transform().position();
    // Both bounds count as inside, so a point on an edge shared by two cells goes to whichever
    // node comes first in board.nodes.
    if (std::fabs(world.x - c.x) <= board.Width * 0.5f && std::fabs(world.y - c.y) <= board.Height * 0.5f)
      return AppOptions::Cell{n->i, n->j};
  }
  return std::nullopt;
}

}  // namespace platform
