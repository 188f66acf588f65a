// What the pieces of a level can spawn from the pools in play, counted at
// level start so that GameController::ReservePlayPieces builds them idle
// before the first tap. Counts add up: two shelves want twice the books.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "board/board_enums.h"

struct PlayPieceList {
  // Items a hit leaves in the cell (the board pool's template of the kind,
  // and the kind's breaking effect with it).
  std::map<ITEM_TYPE, int> items;
  std::map<std::string, int, std::less<>> effects;  // effect pool templates

  // A count below one, or an empty path, adds nothing.
  void Item(ITEM_TYPE type, int count = 1) {
    if (count > 0) items[type] += count;
  }
  void Effect(std::string_view path, int count = 1) {
    if (path.empty() || count <= 0) return;
    if (auto it = effects.find(path); it != effects.end())
      it->second += count;
    else
      effects.emplace(std::string(path), count);
  }
};
