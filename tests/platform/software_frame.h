// A software renderer drawing into a surface of ours, with the text and
// sprite textures made for it: the start of the picture tests that compare
// our own blending with SDL's.
#pragma once

#include <memory>

#include <SDL.h>

#include "platform/sdl/sprite_textures.h"
#include "platform/sdl/text_cache.h"

namespace platform::test {

struct SoftwareFrame {
  SoftwareFrame(int width, int height, Uint32 format)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format)),
        renderer(surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr) {
    if (renderer == nullptr) return;
    text = std::make_unique<TextCache>(renderer);
    sprites = std::make_unique<SpriteTextures>(renderer, *text);
  }
  ~SoftwareFrame() {
    sprites.reset();
    text.reset();
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SoftwareFrame(const SoftwareFrame&) = delete;
  SoftwareFrame& operator=(const SoftwareFrame&) = delete;
  bool ok() const { return sprites != nullptr; }

  SDL_Surface* surface;
  SDL_Renderer* renderer;
  std::unique_ptr<TextCache> text;
  std::unique_ptr<SpriteTextures> sprites;
};

}  // namespace platform::test
