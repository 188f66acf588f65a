/*
 * Splits each picture row into a blended left part, an opaque middle and a blended right part, so
 * the middle can be a plain memcpy. Keep finds those spans once, and Copy narrows them to the
 * visible columns. Copy does nothing until SetFrameSurface has accepted a surface, which in turn
 * needs BlendIsSdls to hold. The renderer's scale, viewport and clip are read afresh on each copy,
 * so callers may change them in between.
 */
#include "platform/sdl/frame_copy.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/log.h"
#include "platform/sdl/frame_blend.h"

namespace platform {

std::unique_ptr<FrameCopy::Picture> FrameCopy::Keep(std::vector<std::uint8_t> rgba, int width, int height) {
  // The sign checks come first because a negative size would turn huge as size_t; multiplying in
  // size_t keeps large pictures from overflowing int.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    return nullptr;
  auto p = std::make_unique<Picture>();
  p->rgba = std::move(rgba);
  p->width = width;
  p->height = height;
  p->rows.resize(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = p->rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
    const auto alpha = [&](int x) { return row[x * 4 + 3]; };
    Picture::Row& r = p->rows[static_cast<std::size_t>(y)];
    int lo = 0, hi = width;
    while (lo < width && alpha(lo) == 0) ++lo;
    while (hi > lo && alpha(hi - 1) == 0) --hi;
    r.lo = lo;
    r.hi = hi;
    // An empty run at lo, so a row with no opaque pixel still has lo <= solidLo <= solidHi <= hi.
    r.solidLo = r.solidHi = lo;
    // Alphas 0 0 90 255 255 40 255 0 give [lo, hi) = [2, 7) and a solid run of [3, 5). Of equally
    // long runs the first stays.
    for (int x = lo; x < hi;) {
      if (alpha(x) != 255) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < hi && alpha(x) == 255) ++x;
      if (x - start > r.solidHi - r.solidLo) r.solidLo = start, r.solidHi = x;
    }
  }
  return p;
}

void FrameCopy::SetFrameSurface(SDL_Surface* surface) {
  // Cleared first, so each early return below leaves copying to SDL instead of to the previous
  // surface. The surface is not owned: it must outlive its use here.
  frame_ = nullptr;
  if (surface == nullptr) return;
  if (SDL_MUSTLOCK(surface) || surface->format->format != SDL_PIXELFORMAT_RGBA32) return;
  if (!BlendIsSdls()) {
    engine::Log::Warning("sprite copies go through SDL: its blend here is not the one we know");
    return;
  }
  frame_ = surface;
}

bool FrameCopy::BlendIsSdls() {
  // A function-local static runs this once per process; a failure to create the surface, renderer
  // or texture is remembered as false too.
  static const bool same = [] {
    constexpr int kSide = 64;  // every alpha over colours of every kind
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = frame != nullptr ? SDL_CreateSoftwareRenderer(frame) : nullptr;
    SDL_Texture* texture = renderer != nullptr ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                                                   SDL_TEXTUREACCESS_STATIC, kSide, kSide)
                                               : nullptr;
    bool ok = texture != nullptr;
    if (ok) {
      std::vector<std::uint8_t> picture(kSide * kSide * 4), under(kSide * kSide * 4);
      // A fixed seed gives the same test picture on every run.
      std::uint32_t seed = 12345;
      const auto next = [&] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<std::uint8_t>(seed >> 16);
      };
      for (std::size_t k = 0; k < picture.size(); ++k) {
        // The cast wraps the pixel index to a byte, so pixel 300 has alpha 44, and the 4096 pixels
        // meet each alpha 16 times.
        picture[k] = k % 4 == 3 ? static_cast<std::uint8_t>(k / 4) : next();  // alphas 0..255, over and over
        under[k] = next();
      }
      // Row by row, since the surface's pitch may be wider than its pixels. SDL's frame and our
      // buffer now start out identical.
      for (int y = 0; y < kSide; ++y)
        std::memcpy(static_cast<std::uint8_t*>(frame->pixels) + y * frame->pitch, under.data() + y * kSide * 4,
                    kSide * 4);
      SDL_UpdateTexture(texture, nullptr, picture.data(), kSide * 4);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      // SDL may only queue the copy; without the flush the comparison could read a frame not yet
      // drawn.
      ok = SDL_RenderCopy(renderer, texture, nullptr, nullptr) == 0 && SDL_RenderFlush(renderer) == 0;
      for (int y = 0; ok && y < kSide; ++y) {
        auto* ours = reinterpret_cast<std::uint32_t*>(under.data() + y * kSide * 4);
        BlendSameOrder(ours, picture.data() + y * kSide * 4, kSide);
        ok = std::memcmp(ours, static_cast<const std::uint8_t*>(frame->pixels) + y * frame->pitch, kSide * 4) == 0;
      }
    }
    // The texture goes before its renderer, and the renderer before the surface it draws into.
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (frame != nullptr) SDL_FreeSurface(frame);
    return ok;
  }();
  return same;
}

bool FrameCopy::Copy(const Picture& picture, const SDL_Rect& from, const SDL_FRect& dst) {
  if (frame_ == nullptr || SDL_GetRenderTarget(renderer_) != nullptr) return false;
  // Rows and texels are indexed below without further checks, so from must lie wholly inside the
  // picture.
  if (from.x < 0 || from.y < 0 || from.w <= 0 || from.h <= 0 || from.x + from.w > picture.width ||
      from.y + from.h > picture.height)
    return false;
  float scaleX = 1.0f, scaleY = 1.0f;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  if (scaleX != 1.0f || scaleY != 1.0f) return false;
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer_, &view);
  // As the software renderer places a copy: the viewport's corner added,
  // then cut down to whole pixels; unscaled only at from's size.
  const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
  // A dst 32.9 wide still matches a from of 32, as the fraction is cut off.
  if (w != from.w || h != from.h) return false;
  // The order of adding and cutting matters: a viewport at 10 and dst.x of -0.5 give 9, where
  // cutting first would give 10.
  const int x = view.x != 0 || view.y != 0 ? static_cast<int>(static_cast<float>(view.x) + dst.x) : static_cast<int>(dst.x);
  const int y = view.x != 0 || view.y != 0 ? static_cast<int>(static_cast<float>(view.y) + dst.y) : static_cast<int>(dst.y);
  // What was drawn before lands under it.
  if (SDL_RenderFlush(renderer_) != 0) return false;
  // Counted before clipping, so a copy that turns out wholly hidden counts as well. It also
  // returns true, since SDL would have nothing to draw either.
  ++copies_;
  // Cut to the clip rect (relative to the viewport, within it) or else the
  // viewport, and to the surface.
  SDL_Rect allowed = view;
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    clip.x += view.x;
    clip.y += view.y;
    if (!SDL_IntersectRect(&view, &clip, &allowed)) return true;
  }
  const SDL_Rect surface{0, 0, frame_->w, frame_->h};
  if (!SDL_IntersectRect(&allowed, &surface, &allowed)) return true;
  const SDL_Rect placed{x, y, w, h};
  SDL_Rect drawn{};
  if (!SDL_IntersectRect(&placed, &allowed, &drawn)) return true;
  // The picture's columns drawn: [c0, c1).
  const int c0 = from.x + drawn.x - x, c1 = c0 + drawn.w;
  auto* const pixels = static_cast<std::uint8_t*>(frame_->pixels);
  for (int row = 0; row < drawn.h; ++row) {
    // Rows cut off at the top are skipped: with from.y 8, y -3 and drawn.y 0, the first row read
    // is 11.
    const int v = from.y + drawn.y - y + row;
    const Picture::Row& r = picture.rows[static_cast<std::size_t>(v)];
    const std::uint8_t* texels =
        picture.rgba.data() + static_cast<std::size_t>(v) * static_cast<std::size_t>(picture.width) * 4;
    // Picture column c lands on at[c - c0].
    auto* const at =
        reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(drawn.y + row) * frame_->pitch) + drawn.x;
    const int lo = std::max(r.lo, c0), hi = std::min(r.hi, c1);
    if (hi <= lo) continue;
    // The skip above guarantees lo < hi, which clamp needs. A solid run outside the visible
    // columns collapses to nothing: [2, 6) within [10, 20) becomes [10, 10), and the last blend
    // draws the whole row.
    const int solidLo = std::clamp(r.solidLo, lo, hi), solidHi = std::clamp(r.solidHi, solidLo, hi);
    BlendSameOrder(at + (lo - c0), texels + lo * 4, solidLo - lo);
    std::memcpy(at + (solidLo - c0), texels + solidLo * 4, static_cast<std::size_t>(solidHi - solidLo) * 4);
    BlendSameOrder(at + (solidHi - c0), texels + solidHi * 4, hi - solidHi);
  }
  return true;
}

}  // namespace platform
