// Static view of the active scene's PointerInput, for game code. Mouse
// button 0 stands for any pointer, mouse or touch; other buttons are never
// pressed. Without an active scene everything reads as released.
#pragma once

#include "engine/key_code.h"
#include "engine/math.h"

namespace engine {

class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  static bool GetMouseButton(int button);      // a pointer is down
  static bool GetMouseButtonDown(int button);  // one went down this frame
  static bool GetMouseButtonUp(int button);    // one came up this frame
  static Vec2 mousePosition();                 // the latest pointer position, screen pixels
  static int touchCount();
};

}  // namespace engine
