/*
 * Compares the screen stack and the board's grid with the cached shown_, rows_ and columns_, and
 * calls Show or Fit only where they differ.
 */
#include "menus/board_backdrop.h"

#include "board/item_grid.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"

void BoardBackdrop::Fit() {
  const itemGrid* board = itemGrid::Instance();
  if (board == nullptr || glade == nullptr) return;
  // Cached before the empty-board return, so a board without cells is not fitted again each frame.
  rows_ = board->row;
  columns_ = board->column;
  if (rows_ <= 0 || columns_ <= 0) {
    glade->size = {};
    return;
  }
  // With 9 columns of width 1 and margin 1.2 the width is 9 + 2.4 = 11.4.
  glade->size = {static_cast<float>(columns_) * board->Width + 2.0f * margin,
                 static_cast<float>(rows_) * board->Height + 2.0f * margin};
}

void BoardBackdrop::Show(bool show) {
  shown_ = show ? 1 : 0;
  for (std::size_t k = 0; k < gameObject().childCount(); ++k) gameObject().GetChild(k)->SetActive(show);
}

void BoardBackdrop::LateUpdate() {
  const bool inLevel = mProject::CanvasManager::IsSpecificUIShown(GlobalInfo::UIGamePlayMenu) != nullptr;
  if (shown_ != (inLevel ? 1 : 0)) Show(inLevel);
  const itemGrid* board = itemGrid::Instance();
  if (board != nullptr && (board->row != rows_ || board->column != columns_)) Fit();
}
