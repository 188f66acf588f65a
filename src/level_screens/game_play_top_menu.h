// The heads-up display of a level. For now only the point the goal flights
// aim at; the display itself grows here.
#pragma once

#include "engine/math.h"

class GamePlayTopMenu {
 public:
  // World position of the icon of goal targetIndex.
  static engine::Vec3 GetTargetPosition(int targetIndex);
  // Where the moves counter sits.
  static engine::Vec3 GetTxtNumOfMovePosition();
};
