/*
 * Decide compares signatures from frame to frame; on Redraw the caller runs BeginRedraw, its own
 * drawing, EndRedraw and then Copy. The picture can sit in two places, a target texture and a
 * surface in memory. A redraw into the frame fills only the surface and marks the texture stale,
 * while one into the texture reads its pixels back if there is a frame surface. Copy writes rows
 * from the surface where the frame can take them, and otherwise uses the texture.
 */
#include "platform/sdl/static_layer_cache.h"

#include <cstring>

#include "engine/log.h"

namespace platform {

StaticLayerCache::StaticLayerCache(SDL_Renderer* renderer, Uint32 format)
    : renderer_(renderer), format_(format), supported_(renderer != nullptr && SDL_RenderTargetSupported(renderer)) {}

StaticLayerCache::~StaticLayerCache() {
  // frame_ is only borrowed and so not freed. The cache must go before its renderer, because
  // destroying an SDL renderer frees its textures too.
  if (picture_ != nullptr) SDL_DestroyTexture(picture_);
  if (pixels_ != nullptr) SDL_FreeSurface(pixels_);
}

void StaticLayerCache::SetFrameSurface(SDL_Surface* surface) {
  // Only a surface of the picture's format whose pixels need no locking.
  frame_ = surface != nullptr && surface->format->format == format_ && !SDL_MUSTLOCK(surface) ? surface : nullptr;
  pixelsValid_ = false;
}

void StaticLayerCache::SetEnabled(bool on) {
  enabled_ = on;
  Forget();
}

StaticLayerCache::Use StaticLayerCache::Decide(std::uint64_t signature, int width, int height) {
  if (!supported_ || !enabled_ || width <= 0 || height <= 0) return Use::Direct;
  // A signature A held for three frames gets Direct, Redraw, Copy. One frame of B after that is
  // drawn directly but leaves valid_ set, so going back to A copies at once.
  if (valid_ && signature == held_ && width == width_ && height == height_) return Use::Copy;
  const bool steady = haveLast_ && signature == last_;
  last_ = signature;
  haveLast_ = true;
  if (!steady) return Use::Direct;
  if (picture_ == nullptr || width != width_ || height != height_) {
    if (picture_ != nullptr) SDL_DestroyTexture(picture_);
    picture_ = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, width, height);
    if (picture_ == nullptr) {
      engine::Log::Warning("no cached board layer: ", SDL_GetError());
      // Later calls all answer Direct, so a failed creation is not tried and logged again each
      // frame.
      supported_ = false;
      return Use::Direct;
    }
    SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
    width_ = width;
    height_ = height;
  }
  held_ = signature;
  // Set before anything is drawn: the caller must now do the redraw, and EndRedraw clears valid_
  // again if the frame's pixels could not be kept.
  valid_ = true;
  pixelsValid_ = false;
  return Use::Redraw;
}

bool StaticLayerCache::FrameView(SDL_Rect& view) const {
  if (frame_ == nullptr || SDL_GetRenderTarget(renderer_) != nullptr) return false;
  SDL_RenderGetViewport(renderer_, &view);
  float scaleX = 1.0f, scaleY = 1.0f;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  // The bounds matter because the rows are moved with memcpy, which clips nothing.
  return scaleX == 1.0f && scaleY == 1.0f && view.w == width_ && view.h == height_ && view.x >= 0 && view.y >= 0 &&
         view.x + view.w <= frame_->w && view.y + view.h <= frame_->h;
}

void StaticLayerCache::BeginRedraw() {
  ++redraws_;
  frameHolds_ = false;
  // Into a frame of ours the layer is drawn as it is, and kept from there:
  // the picture is then the frame's own pixels, and no read back is needed.
  SDL_Rect view{};
  inFrame_ = FrameView(view);
  if (inFrame_) return;
  SDL_SetRenderTarget(renderer_, picture_);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void StaticLayerCache::EndRedraw(const SDL_Rect& area) {
  const auto ensurePixels = [&] {
    if (pixels_ == nullptr || pixels_->w != width_ || pixels_->h != height_) {
      if (pixels_ != nullptr) SDL_FreeSurface(pixels_);
      pixels_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, format_);
    }
    return pixels_ != nullptr;
  };
  if (inFrame_) {
    inFrame_ = false;
    SDL_Rect view{};
    // SDL may still hold draw commands in a batch, so the flush has to come before the frame's
    // memory is read.
    pixelsValid_ = FrameView(view) && SDL_RenderFlush(renderer_) == 0 && ensurePixels();
    textureStale_ = true;
    if (!pixelsValid_) {
      valid_ = false;  // nothing kept: drawn again when it holds
      return;
    }
    // Four bytes a pixel: with a pitch of 3200, a view at x 10, y 2 starts 2 * 3200 + 40 = 6440
    // bytes in. Rows go one by one since the two pitches can differ.
    const auto* from = static_cast<const std::uint8_t*>(frame_->pixels) + static_cast<std::ptrdiff_t>(view.y) * frame_->pitch + view.x * 4;
    auto* to = static_cast<std::uint8_t*>(pixels_->pixels);
    for (int y = 0; y < height_; ++y)
      std::memcpy(to + static_cast<std::ptrdiff_t>(y) * pixels_->pitch, from + static_cast<std::ptrdiff_t>(y) * frame_->pitch,
                  static_cast<std::size_t>(width_) * 4);
    frameHolds_ = true;
    return;
  }
  if (frame_ != nullptr) {
    // Has to run while picture_ is still the target, since SDL reads from the current one. If it
    // fails, Copy uses the texture.
    pixelsValid_ = ensurePixels() &&
                   SDL_RenderReadPixels(renderer_, nullptr, format_, pixels_->pixels, pixels_->pitch) == 0;
  }
  textureStale_ = false;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetViewport(renderer_, &area);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void StaticLayerCache::Copy() {
  if (picture_ == nullptr) return;
  SDL_Rect view{};
  const bool intoFrame = FrameView(view);
  if (frameHolds_) {
    frameHolds_ = false;
    if (intoFrame) return;  // just drawn there: the frame has it already
  }
  if (pixelsValid_ && intoFrame) {
    SDL_RenderFlush(renderer_);  // what was drawn before lands first
    const auto* from = static_cast<const std::uint8_t*>(pixels_->pixels);
    auto* to = static_cast<std::uint8_t*>(frame_->pixels) + static_cast<std::ptrdiff_t>(view.y) * frame_->pitch + view.x * 4;
    for (int y = 0; y < height_; ++y)
      std::memcpy(to + static_cast<std::ptrdiff_t>(y) * frame_->pitch, from + static_cast<std::ptrdiff_t>(y) * pixels_->pitch,
                  static_cast<std::size_t>(width_) * 4);
    return;
  }
  if (textureStale_) {
    // Kept from the frame only: the texture learns it now.
    if (!pixelsValid_ || SDL_UpdateTexture(picture_, nullptr, pixels_->pixels, pixels_->pitch) != 0) return;
    textureStale_ = false;
  }
  SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
}

}  // namespace platform
