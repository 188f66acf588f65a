// A goal of the running level and a board-tutorial cell.
#pragma once

#include "board/board_enums.h"

struct TargetInfo {
  TARGET_TYPE Type = TARGET_TYPE::NONE;
  int TargetAmount = 0;
  int Color = 0;
};

struct TutorialCell {
  int Row = 0;
  int Col = 0;
};
