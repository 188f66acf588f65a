// SDL's input events to the scene's pointer input (engine::PointerInput):
//   mouse (left button) -> pointer 0; other buttons are not the game's
//   touch fingers        -> pointers 1.. (by finger, while down); the mouse
//                           events SDL makes up from touches are dropped
//   wheel                -> scroll at the mouse position
//   keys                 -> engine key codes; Escape is the back key
//   window focus         -> SetFocused
// Positions are window pixels turned into the game's screen through the
// viewport; a press outside the game area (on a bar) is ignored, while a
// move or release is passed on wherever it is, so a drag can leave the area.
#pragma once

#include <array>
#include <cstdint>

#include <SDL.h>

#include "engine/key_code.h"
#include "platform/sdl/game_viewport.h"

namespace engine {
class PointerInput;
}

namespace platform {

class SdlInput {
 public:
  // pixelScale: output pixels per window point (HiDPI), per axis.
  void Handle(const SDL_Event& event, engine::PointerInput& input, const GameViewport& viewport,
              engine::Vec2 pixelScale);

  static engine::KeyCode KeyOf(SDL_Keycode key);

 private:
  int FingerPointer(SDL_FingerID finger, bool allocate);

  std::array<SDL_FingerID, 9> fingers_{};
  std::array<bool, 9> fingerUsed_{};
  bool mouseDown_ = false;
};

}  // namespace platform
