#include "menus/board_backdrop.h"

#include "board/item_grid.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"

void BoardBackdrop::Fit() {
  const itemGrid* board = itemGrid::Instance();
  auto* sprite = GetComponent<engine::SpriteRenderer>();
  if (board == nullptr || sprite == nullptr) return;
  rows_ = board->row;
  columns_ = board->column;
  if (rows_ <= 0 || columns_ <= 0) {
    sprite->size = {};
    return;
  }
  sprite->size = {static_cast<float>(columns_) * board->Width + 2.0f * margin,
                  static_cast<float>(rows_) * board->Height + 2.0f * margin};
}

void BoardBackdrop::LateUpdate() {
  const itemGrid* board = itemGrid::Instance();
  if (board != nullptr && (board->row != rows_ || board->column != columns_)) Fit();
}
