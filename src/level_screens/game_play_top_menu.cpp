#include "level_screens/game_play_top_menu.h"

// Above the board, the goal icons side by side, until the display is built.
engine::Vec3 GamePlayTopMenu::GetTargetPosition(int targetIndex) {
  return {-1.5f + 1.0f * static_cast<float>(targetIndex), 7.0f, 0.0f};
}

engine::Vec3 GamePlayTopMenu::GetTxtNumOfMovePosition() { return {2.5f, 7.0f, 0.0f}; }
