// Process-wide facts the game asks about: whether the window has the focus
// (the active scene's PointerInput; true without a scene) and the frame rate
// the front end should aim for (-1: the display's own).
#pragma once

namespace engine {

class Application {
 public:
  static bool isFocused();
  static int targetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

 private:
  static inline int targetFrameRate_ = -1;
};

}  // namespace engine
