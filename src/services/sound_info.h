// One sound of the table: its clip (by name) and how loud it plays.
#pragma once

#include <string>

struct SoundInfo {
  std::string Clip;
  float Volume = 1.0f;
  int index = -1;  // its row in the table; -1 for a sound of no row
};
