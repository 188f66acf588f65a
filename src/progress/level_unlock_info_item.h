// One level's saved state, index = zero-based level index. A new entry is a
// closed level with no stars and no score.
#pragma once

#include "engine/json_record.h"

struct LevelUnlockInfoItem {
  bool IsOpen = false;       // can be started from the map
  int Star = 0;              // best stars won, 0..3
  int Score = 0;             // best score
  bool IsCompleted = false;  // won at least once
};
MEADOW_JSON_RECORD(LevelUnlockInfoItem, IsOpen, Star, Score, IsCompleted)
