#include "platform/sdl/game_viewport.h"

#include <algorithm>

namespace platform {

GameViewport GameViewport::Fit(int windowWidth, int windowHeight) {
  windowWidth = std::max(windowWidth, 1);
  windowHeight = std::max(windowHeight, 1);
  GameViewport v;
  // Integer maths so the area is exact and the same on every call.
  if (static_cast<long long>(windowWidth) * kAspectHeight <= static_cast<long long>(windowHeight) * kAspectWidth) {
    v.width = windowWidth;
    v.height = std::max(1, windowWidth * kAspectHeight / kAspectWidth);
  } else {
    v.height = windowHeight;
    v.width = std::max(1, windowHeight * kAspectWidth / kAspectHeight);
  }
  v.x = (windowWidth - v.width) / 2;
  v.y = (windowHeight - v.height) / 2;
  return v;
}

bool GameViewport::Contains(engine::Vec2 window) const {
  return window.x >= static_cast<float>(x) && window.x < static_cast<float>(x + width) &&
         window.y >= static_cast<float>(y) && window.y < static_cast<float>(y + height);
}

engine::Vec2 GameViewport::ToScreen(engine::Vec2 window) const {
  return {window.x - static_cast<float>(x), static_cast<float>(y + height) - window.y};
}

engine::Vec2 GameViewport::ToWindow(engine::Vec2 screen) const {
  return {screen.x + static_cast<float>(x), static_cast<float>(y + height) - screen.y};
}

}  // namespace platform
