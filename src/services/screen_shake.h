// The screen-shake switch: while on, blasts, combos and the finishing show's
// rockets give the board's view a brief shake. Kept in the preference store
// ("IsShakeOn": absent or 1 on, 0 off).
#pragma once

class ScreenShake {
 public:
  static constexpr const char* kKey = "IsShakeOn";

  static bool IsOn();
  static void SetOn(bool on);
};
