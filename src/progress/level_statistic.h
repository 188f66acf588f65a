// One level's result in the legacy progress file.
#pragma once

struct LevelStatistic {
  int level_number = 0;
  int level_score = 0;
  int level_star = 0;
};
