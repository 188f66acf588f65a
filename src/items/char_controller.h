// The character beside the board: the board asks it to react through
// OnCharPlayAnim.
#pragma once

#include "engine/event.h"

enum class eCharState { Idle = 0, Collection = 1, Lose = 2 };

class CharController {
 public:
  static inline engine::Event<eCharState> OnCharPlayAnim;
};
