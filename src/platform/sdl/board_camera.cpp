/*
 * Turns the board's active nodes into a world box, the box into a view centre and size, and writes
 * both to the camera. Fit runs the chain, and BoardPanel reuses BoardBounds so the frame and the
 * view agree on the board's extent.
 */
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
    // The first active node seeds the box; starting from the zeros would stretch it to the origin.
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
  // Positions are cell centres, so half a cell is added on each side before the outline.
  const float hw = board.Width * 0.5f + BorderArt::kThickness, hh = board.Height * 0.5f + BorderArt::kThickness;
  return engine::Rect::MinMax(x0 - hw, y0 - hh, x1 + hw, y1 + hh);
}

float BoardCamera::OrthographicSizeFor(const engine::Rect& box, float aspect, float margin) {
  const float halfHeight = box.height * 0.5f + margin;
  const float halfWidth = box.width * 0.5f + margin;
  return std::max(halfHeight, halfWidth / std::max(aspect, 1e-3f));
}

BoardCamera::Framing BoardCamera::FrameBetween(const engine::Rect& box, float aspect, float topShare,
                                               float bottomShare, float margin) {
  if (topShare <= 0.0f && bottomShare <= 0.0f) return {box.center(), OrthographicSizeFor(box, aspect, margin)};
  // The floor keeps the divisor below positive when the shares add up to nearly 1 or more.
  const float free = std::max(1.0f - topShare - bottomShare, 0.05f);
  // An 8 x 8 box at aspect 0.5625 with shares 0.2 and 0.1 needs 8.6 / 1.4 = 6.14 for height and
  // 4.6 / 0.5625 = 8.18 for width, so width decides.
  const float size =
      std::max((box.height + margin) / (2.0f * free), (box.width * 0.5f + margin) / std::max(aspect, 1e-3f));
  // The view's top is at centre + size; the band covers 2 x size x topShare of it.
  return {{box.center().x, box.yMax() - size + 2.0f * size * topShare}, size};
}

void BoardCamera::Fit() {
  engine::Camera* camera = GetComponent<engine::Camera>();
  const itemGrid* board = itemGrid::Instance();
  if (camera == nullptr) return;
  const engine::Rect box = board != nullptr ? BoardBounds(*board) : DefaultBounds();
  const Framing framing = FrameBetween(box, camera->aspect(), topShare, bottomShare);
  // Overwrites the whole position, so any other move of this object lasts only until the next Fit.
  transform().SetPosition({framing.centre.x, framing.centre.y, -10.0f});
  camera->orthographicSize = framing.orthographicSize;
}

}  // namespace platform
