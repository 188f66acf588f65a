// A level as stored in "Level/LevelInfo<N>": size, moves, colour weights, star
// steps, goals and the cell layout, top row first. Member names are the
// stored names; enumerations are stored as numbers.
#pragma once

#include <string>
#include <vector>

#include "board/board_enums.h"
#include "engine/json_record.h"

struct BlockConfigInfo;

struct CellBoardInfo {
  int SlotIndex = -1;   // -1: a hole; else the Id of an item palette row (0: empty cell)
  int Over1Index = -1;  // over-layer: 1 waffle, >= 2 that WAFFLE_TYPE, -1 / 0 none
  int Over2Index = -1;  // 0: a cage; anything else none
  bool IsTutorial = false;
};
MEADOW_JSON_RECORD(CellBoardInfo, SlotIndex, Over1Index, Over2Index, IsTutorial)

struct LevelInfoItem {
  std::vector<CellBoardInfo> Cells;
};
MEADOW_JSON_RECORD(LevelInfoItem, Cells)

struct ItemTargetInfo {
  int TargetAmount = 0;
  int Color = 0;
  TARGET_TYPE TargetType = TARGET_TYPE::NONE;
};
MEADOW_JSON_RECORD(ItemTargetInfo, TargetAmount, Color, TargetType)

struct LevelInfo {
  int NumRow = 0;
  int NumCol = 0;
  int NumOfMove = 0;
  std::vector<int> ItemsWeight = {10, 10, 10, 10, 10};
  std::vector<int> Stars = {1, 2, 3};
  std::vector<ItemTargetInfo> Targets;
  std::vector<LevelInfoItem> RowItems;

  // Rows and columns at most; no screen shows a bigger board.
  static constexpr int kMaxSide = 30;

  static std::string ResourcePath(int level) { return "Level/LevelInfo" + std::to_string(level); }

  // "" when the level keeps every precondition the board relies on (sizes up
  // to kMaxSide, at least one move, weights and star steps that are not
  // negative and whose sums fit an int, goals, palette rows, a registered
  // template for every kind a cell starts with, every big item with its three
  // BLANK fillers and every filler under exactly one big item); else what is
  // wrong, in one line.
  std::string Validate(const BlockConfigInfo& palette) const;
};
MEADOW_JSON_RECORD(LevelInfo, NumRow, NumCol, NumOfMove, ItemsWeight, Stars, Targets, RowItems)
