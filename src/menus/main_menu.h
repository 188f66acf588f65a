// The main menu screen. Only its static flag lives here so far; the screen
// itself grows in this class later.
#pragma once

class MainMenu {
 public:
  // The character reward to show next: unlocked level index / 20, 0 for none.
  static inline int CharacterUnlockedIndex = 0;
};
