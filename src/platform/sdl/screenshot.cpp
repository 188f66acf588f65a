/*
 * Copies a renderer's output into a surface in memory, which SavePng writes to disk and Pixel
 * samples. Capture before the frame is presented, since the back buffer's content is not
 * dependable afterwards.
 */
#include "platform/sdl/screenshot.h"

#include <SDL_image.h>

namespace platform {

SDL_Surface* Screenshot::Capture(SDL_Renderer* renderer) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return nullptr;
  // The read covers the whole output, whatever viewport the last draw set.
  SDL_Rect viewport;
  // The caller's viewport is put back before the result is checked, so a failed read leaves it
  // unchanged too.
  SDL_RenderGetViewport(renderer, &viewport);
  SDL_RenderSetViewport(renderer, nullptr);
  const int read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch);
  SDL_RenderSetViewport(renderer, &viewport);
  if (read != 0) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

bool Screenshot::SavePng(SDL_Renderer* renderer, const std::string& path, std::string* error) {
  SDL_Surface* surface = Capture(renderer);
  if (surface == nullptr) {
    if (error != nullptr) *error = std::string("cannot read the frame: ") + SDL_GetError();
    return false;
  }
  // The surface is freed on both outcomes, after the error text has been taken.
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok && error != nullptr) *error = path + ": " + IMG_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

engine::Color Screenshot::Pixel(const SDL_Surface& surface, int x, int y) {
  if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return engine::Color::clear();
  Uint8 r = 0, g = 0, b = 0, a = 0;
  // Rows are pitch bytes apart, which may be more than the width times the pixel size.
  const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
  Uint32 value = 0;
  // Copies four bytes, hence the need for a 32-bit format; memcpy avoids an unaligned read.
  SDL_memcpy(&value, row + x * surface.format->BytesPerPixel, sizeof(value));
  SDL_GetRGBA(value, surface.format, &r, &g, &b, &a);
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace platform
