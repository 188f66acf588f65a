#include "platform/sdl/static_layer_cache.h"

#include "engine/log.h"

namespace platform {

StaticLayerCache::StaticLayerCache(SDL_Renderer* renderer, Uint32 format)
    : renderer_(renderer), format_(format), supported_(renderer != nullptr && SDL_RenderTargetSupported(renderer)) {}

StaticLayerCache::~StaticLayerCache() {
  if (picture_ != nullptr) SDL_DestroyTexture(picture_);
}

void StaticLayerCache::SetEnabled(bool on) {
  enabled_ = on;
  Forget();
}

StaticLayerCache::Use StaticLayerCache::Decide(std::uint64_t signature, int width, int height) {
  if (!supported_ || !enabled_ || width <= 0 || height <= 0) return Use::Direct;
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
      supported_ = false;
      return Use::Direct;
    }
    SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
    width_ = width;
    height_ = height;
  }
  held_ = signature;
  valid_ = true;
  return Use::Redraw;
}

void StaticLayerCache::BeginRedraw() {
  SDL_SetRenderTarget(renderer_, picture_);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  ++redraws_;
}

void StaticLayerCache::EndRedraw(const SDL_Rect& area) {
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetViewport(renderer_, &area);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void StaticLayerCache::Copy() {
  if (picture_ != nullptr) SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
}

}  // namespace platform
