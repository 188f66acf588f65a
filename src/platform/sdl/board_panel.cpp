/*
 * Decides whether the board's panel shows and lays out its two pictures. Bounds gives the world
 * box; Pieces takes that box's corners in view pixels and grows them into the frame and shadow
 * rectangles.
 */
#include "platform/sdl/board_panel.h"

#include <algorithm>
#include <cmath>

#include "board/item_grid.h"
#include "board/node.h"
#include "engine/game_object.h"
#include "engine/rect.h"
#include "platform/sdl/board_camera.h"
#include "platform/sdl/fx_art.h"

namespace platform {

// Uses the same node test as BoardBounds, so its default box is never returned here. On false, out
// is left untouched.
bool BoardPanel::Bounds(const itemGrid* board, engine::Rect& out) {
  if (board == nullptr || !board->gameObject().activeInHierarchy()) return false;
  const bool any = std::any_of(board->nodes.begin(), board->nodes.end(),
                               [](const Node* n) { return n != nullptr && n->gameObject().activeInHierarchy(); });
  if (!any) return false;
  out = BoardCamera::BoardBounds(*board);
  return true;
}

std::array<BoardPanel::Piece, 2> BoardPanel::Pieces(engine::Vec2 upperLeft, engine::Vec2 lowerRight,
                                                    float pixelsPerUnit) {
  const float frame = FxArt::kFrameWidth * pixelsPerUnit, reach = FxArt::kShadowReach * pixelsPerUnit;
  const SDL_FRect box{upperLeft.x - frame, upperLeft.y - frame, lowerRight.x - upperLeft.x + 2.0f * frame,
                      lowerRight.y - upperLeft.y + 2.0f * frame};
  // View pixels have y down.
  const float dx = kShadowOffset.x * pixelsPerUnit, dy = -kShadowOffset.y * pixelsPerUnit;
  // Scales with the view like the other lengths: at 64 pixels per unit the border is half of
  // kPanelBorder.
  const float border = static_cast<float>(FxArt::kPanelBorder) / (128.0f / pixelsPerUnit);
  // The shadow's edge is wider by reach because its rectangle extends that much further on each
  // side.
  return {{{"board_shadow", {box.x - reach + dx, box.y - reach + dy, box.w + 2.0f * reach, box.h + 2.0f * reach},
            border + reach},
           {"board_frame", box, border}}};
}

}  // namespace platform
