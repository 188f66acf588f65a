// The colour-blind switch: while on, every box colour also carries a symbol
// of its own (on boxes, discs and goal icons), so no colour has to be told
// by its hue alone. Kept in the preference store ("IsShapesOn": 1 on, absent
// or 0 off); OnChanged tells whoever draws.
#pragma once

#include "engine/event.h"

class ColorShapes {
 public:
  static constexpr const char* kKey = "IsShapesOn";
  static inline engine::Event<> OnChanged;

  static bool IsOn();
  static void SetOn(bool on);
};
