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

bool BoardPanel::Bounds(const itemGrid* board, engine::Rect& out) {
  if (board == nullptr || !board->gameObject().activeInHierarchy()) return false;
  const bool any = std::any_of(board->nodes.begin(), board->nodes.end(),
                               [](const Node* n) { return n != nullptr && n->gameObject().activeInHierarchy(); });
  if (!any) return false;
  out = BoardCamera::BoardBounds(*board);
  return true;
}

void BoardPanel::Draw(engine::Vec2 upperLeft, engine::Vec2 lowerRight, float pixelsPerUnit) {
  const float frame = FxArt::kFrameWidth * pixelsPerUnit, reach = FxArt::kShadowReach * pixelsPerUnit;
  const SDL_FRect box{upperLeft.x - frame, upperLeft.y - frame, lowerRight.x - upperLeft.x + 2.0f * frame,
                      lowerRight.y - upperLeft.y + 2.0f * frame};
  // View pixels have y down.
  const float dx = kShadowOffset.x * pixelsPerUnit, dy = -kShadowOffset.y * pixelsPerUnit;
  const float border = static_cast<float>(FxArt::kPanelBorder) / (128.0f / pixelsPerUnit);
  Sliced("board_shadow", {box.x - reach + dx, box.y - reach + dy, box.w + 2.0f * reach, box.h + 2.0f * reach},
         border + reach);
  Sliced("board_frame", box, border);
}

void BoardPanel::Sliced(const char* sprite, const SDL_FRect& dst, float borderPixels) {
  const SpriteTextures::Source& src = sprites_->Get(sprite);
  if (src.texture == nullptr || dst.w <= 0.0f || dst.h <= 0.0f) return;
  SDL_SetTextureColorMod(src.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(src.texture, 255);
  SDL_SetTextureBlendMode(src.texture, SDL_BLENDMODE_BLEND);
  const int sb = std::min({src.border, src.rect.w / 2, src.rect.h / 2});
  const float db = std::min({borderPixels, dst.w * 0.5f, dst.h * 0.5f});
  const int sx[4] = {src.rect.x, src.rect.x + sb, src.rect.x + src.rect.w - sb, src.rect.x + src.rect.w};
  const int sy[4] = {src.rect.y, src.rect.y + sb, src.rect.y + src.rect.h - sb, src.rect.y + src.rect.h};
  const float dxs[4] = {std::round(dst.x), std::round(dst.x + db), std::round(dst.x + dst.w - db),
                        std::round(dst.x + dst.w)};
  const float dys[4] = {std::round(dst.y), std::round(dst.y + db), std::round(dst.y + dst.h - db),
                        std::round(dst.y + dst.h)};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const SDL_Rect s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
      const SDL_FRect d{dxs[col], dys[row], dxs[col + 1] - dxs[col], dys[row + 1] - dys[row]};
      if (s.w <= 0 || s.h <= 0 || d.w <= 0.0f || d.h <= 0.0f) continue;
      SDL_RenderCopyF(renderer_, src.texture, &s, &d);
    }
}

}  // namespace platform
