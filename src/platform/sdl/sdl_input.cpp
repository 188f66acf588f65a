/*
 * Translates SDL events into the engine's pointer, scroll, key and focus calls. Positions are
 * first scaled to output pixels, then mapped by the viewport to the game's screen. Pointer 0 is
 * the mouse and higher ids are fingers, held in a small slot table from touch down to touch up. A
 * press must start inside the viewport, but its moves and release are passed on wherever they
 * happen.
 */
#include "platform/sdl/sdl_input.h"

#include "engine/pointer_input.h"

namespace platform {

engine::KeyCode SdlInput::KeyOf(SDL_Keycode key) {
  using engine::KeyCode;
  // Letters, digits and F1 to F12 are mapped by offset, which relies on both enumerations listing
  // them in sequence: SDLK_c is 2 past SDLK_a, so it becomes A + 2.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_ESCAPE:
    // Android's Back button acts as Escape.
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    default: return KeyCode::None;
  }
}

// Gives a finger its slot number plus one, since 0 is the mouse. A known finger keeps its id; a
// new one takes the lowest free slot if allocate is set. The result is -1 when it is unknown or
// all slots are taken.
int SdlInput::FingerPointer(SDL_FingerID finger, bool allocate) {
  for (std::size_t k = 0; k < fingers_.size(); ++k)
    if (fingerUsed_[k] && fingers_[k] == finger) return static_cast<int>(k) + 1;
  if (!allocate) return -1;
  for (std::size_t k = 0; k < fingers_.size(); ++k)
    if (!fingerUsed_[k]) {
      fingerUsed_[k] = true;
      fingers_[k] = finger;
      return static_cast<int>(k) + 1;
    }
  return -1;
}

void SdlInput::Handle(const SDL_Event& e, engine::PointerInput& input, const GameViewport& viewport,
                      engine::Vec2 pixelScale) {
  // Mouse positions come in window units: at a pixel scale of 2, x = 100 becomes 200.
  const auto mouseAt = [&](int x, int y) {
    return engine::Vec2{static_cast<float>(x) * pixelScale.x, static_cast<float>(y) * pixelScale.y};
  };
  // Touch positions come as 0..1 of the window; its size in output pixels
  // is the viewport's window.
  const auto fingerAt = [&](float x, float y, const SDL_TouchFingerEvent& f) {
    int w = 0, h = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(f.windowID)) SDL_GetWindowSize(window, &w, &h);
    return engine::Vec2{x * static_cast<float>(w) * pixelScale.x, y * static_cast<float>(h) * pixelScale.y};
  };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL also reports touches as mouse events; those are skipped here because the finger cases
      // handle them.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (!viewport.Contains(mouseAt(e.button.x, e.button.y))) break;
      mouseDown_ = true;
      input.PointerDown(0, viewport.ToScreen(mouseAt(e.button.x, e.button.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      // Without an accepted press there is nothing to release, so one that began outside the
      // viewport is dropped.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      input.PointerUp(0, viewport.ToScreen(mouseAt(e.button.x, e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      input.PointerMove(0, viewport.ToScreen(mouseAt(e.motion.x, e.motion.y)));
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      int x = 0, y = 0;
      // The pointer's position is asked for separately, so the scroll lands on what is under it.
      SDL_GetMouseState(&x, &y);
      input.Scroll(viewport.ToScreen(mouseAt(x, y)), {e.wheel.preciseX, e.wheel.preciseY});
      break;
    }
    case SDL_FINGERDOWN: {
      const engine::Vec2 at = fingerAt(e.tfinger.x, e.tfinger.y, e.tfinger);
      if (!viewport.Contains(at)) break;
      const int id = FingerPointer(e.tfinger.fingerId, true);
      if (id > 0) input.PointerDown(id, viewport.ToScreen(at));
      break;
    }
    case SDL_FINGERMOTION: {
      // Not allocating here means a finger that came down outside the viewport stays ignored when
      // it slides in.
      const int id = FingerPointer(e.tfinger.fingerId, false);
      if (id > 0) input.PointerMove(id, viewport.ToScreen(fingerAt(e.tfinger.x, e.tfinger.y, e.tfinger)));
      break;
    }
    case SDL_FINGERUP: {
      const int id = FingerPointer(e.tfinger.fingerId, false);
      if (id <= 0) break;
      // Frees the slot for the next finger; id is a local copy and still names this one below.
      fingerUsed_[static_cast<std::size_t>(id - 1)] = false;
      input.PointerUp(id, viewport.ToScreen(fingerAt(e.tfinger.x, e.tfinger.y, e.tfinger)));
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Held keys send repeats, which are dropped so that one press gives one KeyDown.
      if (e.key.repeat != 0) break;
      const engine::KeyCode key = KeyOf(e.key.keysym.sym);
      if (key == engine::KeyCode::None) break;
      if (e.type == SDL_KEYDOWN)
        input.KeyDown(key);
      else
        input.KeyUp(key);
      break;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.SetFocused(true);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Releases may go elsewhere while the window lacks focus, so held presses are forgotten; a
        // late release then finds no press and is ignored.
        mouseDown_ = false;
        fingerUsed_.fill(false);
        input.SetFocused(false);
      }
      break;
    default:
      break;
  }
}

}  // namespace platform
