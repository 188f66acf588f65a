// Frames to pictures: reads back what a renderer drew and writes it as a PNG
// (SDL2_image), or reads single pixels for checks.
#pragma once

#include <string>

#include <SDL.h>

#include "engine/math.h"

namespace platform {

class Screenshot {
 public:
  // The renderer's whole output as an RGBA32 surface (caller frees), or null.
  static SDL_Surface* Capture(SDL_Renderer* renderer);
  static bool SavePng(SDL_Renderer* renderer, const std::string& path, std::string* error = nullptr);
  // One pixel of an RGBA32 surface, from its top left; clear outside.
  static engine::Color Pixel(const SDL_Surface& surface, int x, int y);
};

}  // namespace platform
