// The level map screen. Only its static flag lives here so far; the screen
// itself grows in this class later.
#pragma once

class StoryMenu {
 public:
  // Set when a level was opened or improved: the map plays its unlock
  // animation the next time it is shown.
  static inline bool IsUnlockNewLevel = false;
};
