#include "platform/sdl/board_camera.h"

#include <algorithm>

#include "board/item_grid.h"
#include "board/node.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "platform/sdl/border_art.h"

namespace platform {

namespace {
// Under the board's centre (cells start one unit below the origin).
engine::Rect DefaultBounds() { return {-4.0f, -5.0f, 8.0f, 8.0f}; }
}  // namespace

engine::Rect BoardCamera::BoardBounds(const itemGrid& board) {
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const Node* n : board.nodes) {
    if (n == nullptr || !n->gameObject().activeInHierarchy()) continue;
    const engine::Vec3 p = n->transform().position();
    if (!any) {
      x0 = x1 = p.x;
      y0 = y1 = p.y;
      any = true;
    }
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  if (!any) return DefaultBounds();
  const float hw = board.Width * 0.5f + BorderArt::kThickness, hh = board.Height * 0.5f + BorderArt::kThickness;
  return engine::Rect::MinMax(x0 - hw, y0 - hh, x1 + hw, y1 + hh);
}

float BoardCamera::OrthographicSizeFor(const engine::Rect& box, float aspect, float margin) {
  const float halfHeight = box.height * 0.5f + margin;
  const float halfWidth = box.width * 0.5f + margin;
  return std::max(halfHeight, halfWidth / std::max(aspect, 1e-3f));
}

void BoardCamera::Fit() {
  engine::Camera* camera = GetComponent<engine::Camera>();
  const itemGrid* board = itemGrid::Instance();
  if (camera == nullptr) return;
  const engine::Rect box = board != nullptr ? BoardBounds(*board) : DefaultBounds();
  const engine::Vec2 c = box.center();
  transform().SetPosition({c.x, c.y, -10.0f});
  camera->orthographicSize = OrthographicSizeFor(box, camera->aspect());
}

}  // namespace platform
