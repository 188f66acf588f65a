#include "platform/sdl/particle_blit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/log.h"
#include "engine/sprite_info.h"
#include "platform/sdl/frame_blend.h"
#include "platform/sdl/sprite_art.h"

namespace platform {
namespace {

// A texel (RGBA bytes) times the tint, as ARGB. Branch-free: a clear texel
// gives alpha 0, which adds or blends nothing whatever its colour.
inline std::uint32_t Tinted(const std::uint8_t* texel, SDL_Color tint) {
  return Times(texel[3], tint.a) << 24 | Times(texel[0], tint.r) << 16 | Times(texel[1], tint.g) << 8 |
         Times(texel[2], tint.b);
}

// What Paint writes through. Row(row) is the first pixel of the particle's
// row; Clear(from, to) is given the pixels where the painting has no colour,
// Put(pixel, texel) each of the others, with the texel (RGBA bytes) of the
// painting that lands there.

// Into the texture: every pixel of the particle's box, tinted (clear ones
// clear), for a plain copy.
struct StagingWriter {
  std::uint8_t* pixels;
  int pitch, x, y;
  SDL_Color tint;
  std::uint32_t* Row(int row) const {
    return reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y + row) * pitch) + x;
  }
  static void Clear(std::uint32_t* from, std::uint32_t* to) { std::fill(from, to, 0u); }
  void Put(std::uint32_t& pixel, const std::uint8_t* texel) const { pixel = Tinted(texel, tint); }
  [[gnu::always_inline]] void Put4(std::uint32_t* to, const std::uint8_t* const texels[4]) const {
    for (int k = 0; k < 4; ++k) Put(to[k], texels[k]);
  }
};

// The steps k in [0, n) where start + k * step lies in [0, size).
inline void Inside(float start, float step, float size, int n, int& lo, int& hi) {
  if (step == 0.0f) {
    if (start < 0.0f || start >= size) hi = lo;
    return;
  }
  float a = (0.0f - start) / step, b = (size - start) / step;
  if (step < 0.0f) std::swap(a, b);
  // Kept within [0, n] before turning to ints (a tiny step gives huge bounds).
  const float last = static_cast<float>(n);
  lo = std::max(lo, static_cast<int>(std::ceil(std::clamp(a, 0.0f, last))));
  hi = std::min(hi, static_cast<int>(std::ceil(std::clamp(b, 0.0f, last))));
}

// A turned particle's rows, sampled: pixel k of a row takes the painting's
// texel (u + k * uX, v + k * vX), truncated.
struct TurnedRow {
  float u, uX, v, vX;
  // The sums the samplers make, kept in one place: the bounds checked are
  // the indices read.
  static float At(float start, float step, int k) { return start + static_cast<float>(k) * step; }
};

// Put over [from, end) of a turned row whose every texel is inside the
// painting (rows of stride bytes), four at a time where it can.
template <class Writer>
inline void PutTurnedRun(const Writer& out, std::uint32_t* to, int from, int end, const std::uint8_t* texels,
                         int stride, const TurnedRow& r) {
  int k = from;
#if defined(__SSE2__)
  // The four texels' offsets at once: u and v as the scalar sums, lane by
  // lane, then u * 4 + v * stride in one multiply-add of 16-bit halves
  // (the caller keeps stride and v under 2^15).
  const __m128 us = _mm_set1_ps(r.u), uSteps = _mm_set1_ps(r.uX);
  const __m128 vs = _mm_set1_ps(r.v), vSteps = _mm_set1_ps(r.vX);
  const __m128i weights = _mm_set1_epi32(stride << 16 | 4);
  __m128i ks = _mm_add_epi32(_mm_set1_epi32(k), _mm_setr_epi32(0, 1, 2, 3));
  for (; k + 4 <= end; k += 4) {
    const __m128 kf = _mm_cvtepi32_ps(ks);
    ks = _mm_add_epi32(ks, _mm_set1_epi32(4));
    const __m128i ui = _mm_cvttps_epi32(_mm_add_ps(us, _mm_mul_ps(kf, uSteps)));
    const __m128i vi = _mm_cvttps_epi32(_mm_add_ps(vs, _mm_mul_ps(kf, vSteps)));
    alignas(16) std::int32_t offsets[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(offsets),
                    _mm_madd_epi16(_mm_or_si128(ui, _mm_slli_epi32(vi, 16)), weights));
    const std::uint8_t* const four[4] = {texels + offsets[0], texels + offsets[1], texels + offsets[2],
                                         texels + offsets[3]};
    out.Put4(to + k, four);
  }
#endif
  for (; k < end; ++k) {
    const int ui = static_cast<int>(TurnedRow::At(r.u, r.uX, k)), vi = static_cast<int>(TurnedRow::At(r.v, r.vX, k));
    out.Put(to[k], texels + static_cast<std::ptrdiff_t>(vi) * stride + ui * 4);
  }
}

}  // namespace

ParticleBlit::~ParticleBlit() {
  if (pixels_ != nullptr) SDL_UnlockTexture(texture_);
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

bool ParticleBlit::WarmUp(double budgetSeconds) {
  constexpr std::size_t kAll = std::size(kUsual) * kLevels;
  if (wanted_.size() == 0 && warmed_ >= kAll) return false;
  const Uint64 start = SDL_GetPerformanceCounter();
  const double perSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto spent = [&] {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) / perSecond >= budgetSeconds;
  };
  // What the frames wanted first.
  const auto paint = [&](const Wanted& w) {
    const std::string_view name(w.name.data(), w.length);
    Level(name, *Find(name, true), w.level);
  };
  if (wanted_.Serve(paint, spent)) return true;
  while (warmed_ < kAll) {
    const char* name = kUsual[warmed_ / kLevels];
    Level(name, *Find(name, true), warmed_ % kLevels);
    ++warmed_;
    if (spent()) break;
  }
  return warmed_ < kAll;
}

void ParticleBlit::Want(std::string_view sprite, std::size_t level) {
  Wanted w;
  if (sprite.size() > w.name.size()) return;  // no such name is drawn
  std::copy(sprite.begin(), sprite.end(), w.name.begin());
  w.length = sprite.size();
  w.level = level;
  wanted_.Want(w);
}

const ParticleBlit::Painting* ParticleBlit::Level(std::string_view sprite, Paintings& p, std::size_t level) {
  Painting& out = p.levels[level];
  if (p.tried[level] || !p.drawable) return out.image.rgba.empty() ? nullptr : &out;
  p.tried[level] = true;
  const int high = kSmallPixels << level;
  const int wide = std::clamp(static_cast<int>(std::lround(static_cast<float>(high) * p.aspect)), 1, 2 * high);
  auto image = SpriteArt::DrawAt(sprite, wide, high);
  // Nine-sliced drawings do not scale as a whole: those stay with the quads.
  if (!image || image->border > 0 || image->width <= 0 || image->height <= 0) return nullptr;
  out.image = std::move(*image);
  const int w = out.image.width;
  out.rows.resize(static_cast<std::size_t>(out.image.height));
  for (int y = 0; y < out.image.height; ++y) {
    const std::uint8_t* row = out.image.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4;
    Painting::Row& r = out.rows[static_cast<std::size_t>(y)];
    int lo = 0, hi = w;
    while (lo < w && row[lo * 4 + 3] == 0) ++lo;
    while (hi > lo && row[(hi - 1) * 4 + 3] == 0) --hi;
    r.lo = lo;
    r.hi = hi;
    r.holeLo = r.holeHi = lo;
    for (int x = lo; x < hi;) {
      if (row[x * 4 + 3] != 0) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < hi && row[x * 4 + 3] == 0) ++x;
      if (x - start > r.holeHi - r.holeLo) r.holeLo = start, r.holeHi = x;
    }
  }
  return &out;
}

ParticleBlit::Paintings* ParticleBlit::Find(std::string_view sprite, bool mayMake) {
  // A system's particles come one after another: the last one found, by a
  // compare of the name rather than a walk of the map.
  if (last_ != nullptr && sprite == lastName_) return last_;
  if (const auto it = paintings_.find(sprite); it != paintings_.end()) {
    lastName_ = it->first;
    return last_ = &it->second;
  }
  if (!mayMake) return nullptr;
  const auto it = paintings_.try_emplace(std::string(sprite)).first;
  lastName_ = it->first;
  last_ = &it->second;
  Paintings& p = it->second;
  p.drawable = SpriteArt::Has(sprite);
  if (const engine::SpriteInfo* info = engine::SpriteRegistry::Get(sprite); info != nullptr && info->size.y > 0.0f)
    p.aspect = info->size.x / info->size.y;
  return &p;
}

bool ParticleBlit::EnsureTexture(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  if (texture_ != nullptr && textureWidth_ == width && textureHeight_ == height) return true;
  Flush();
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (texture_ == nullptr) {
    engine::Log::Error("cannot make the particles' ", width, "x", height, " texture: ", SDL_GetError());
    textureWidth_ = textureHeight_ = 0;
    return false;
  }
  textureWidth_ = width;
  textureHeight_ = height;
  columns_.assign(static_cast<std::size_t>(width), 0);
  return true;
}

void ParticleBlit::SetTarget(SDL_Surface* surface) {
  Flush();
  target_ = nullptr;
  if (surface == nullptr) return;
  const Uint32 format = surface->format->format;
  if (SDL_MUSTLOCK(surface) || (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888)) {
    engine::Log::Warning("particles go through a texture: the frame's pixels are ", SDL_GetPixelFormatName(format));
    return;
  }
  target_ = surface;
  redLow_ = format == SDL_PIXELFORMAT_ABGR8888;
}

bool ParticleBlit::StartDirect(int viewWidth, int viewHeight) {
  // A target texture set (a cached picture being drawn), or a scaled view:
  // the renderer's pixels are not the surface's here.
  if (target_ == nullptr || SDL_GetRenderTarget(renderer_) != nullptr) return false;
  float scaleX = 1.0f, scaleY = 1.0f;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  if (scaleX != 1.0f || scaleY != 1.0f) return false;
  // What was drawn before the run lands under it.
  if (SDL_RenderFlush(renderer_) != 0) return false;
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer_, &view);
  // As the renderer cuts a copy: to the surface, the viewport and the clip
  // rect (which is relative to the viewport).
  const SDL_Rect frame{0, 0, target_->w, target_->h};
  SDL_Rect allowed{};
  if (!SDL_IntersectRect(&view, &frame, &allowed)) allowed = {view.x, view.y, 0, 0};
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    clip.x += view.x;
    clip.y += view.y;
    if (!SDL_IntersectRect(&allowed, &clip, &allowed)) allowed = {view.x, view.y, 0, 0};
  }
  originX_ = view.x;
  originY_ = view.y;
  clipX0_ = std::clamp(allowed.x - view.x, 0, viewWidth);
  clipX1_ = std::clamp(allowed.x + allowed.w - view.x, clipX0_, viewWidth);
  clipY0_ = std::clamp(allowed.y - view.y, 0, viewHeight);
  clipY1_ = std::clamp(allowed.y + allowed.h - view.y, clipY0_, viewHeight);
  ++directRuns_;
  return true;
}

bool ParticleBlit::Place(int w, int h, int& x, int& y) {
  if (copyCount_ == kMaxCopies) return false;
  if (shelfX_ + w > textureWidth_) {
    shelfY_ += shelfHeight_;
    shelfX_ = shelfHeight_ = 0;
  }
  if (shelfY_ + h > textureHeight_ || w > textureWidth_) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

void ParticleBlit::Flush() {
  direct_ = false;  // its pixels are down already
  if (pixels_ == nullptr) return;
  SDL_UnlockTexture(texture_);
  pixels_ = nullptr;
  bool additive = false;
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  for (std::size_t k = 0; k < copyCount_; ++k) {
    const Copy& c = copies_[k];
    if (c.additive != additive) {
      additive = c.additive;
      SDL_SetTextureBlendMode(texture_, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    }
    SDL_RenderCopy(renderer_, texture_, &c.from, &c.to);
  }
  copyCount_ = 0;
  shelfX_ = shelfY_ = shelfHeight_ = 0;
}

bool ParticleBlit::Add(std::string_view sprite, float x, float y, float halfWidth, float halfHeight, float degrees,
                       SDL_Color tint, bool additive, int viewWidth, int viewHeight, const SDL_Rect* hidden) {
  if (!(halfWidth > 0.0f && halfHeight > 0.0f) || tint.a == 0) return true;
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(degrees) || !std::isfinite(halfWidth) ||
      !std::isfinite(halfHeight))
    return true;  // nowhere to be seen
  std::size_t level = 0;
  while (level + 1 < kLevels && static_cast<float>(kSmallPixels << level) < 2.0f * std::max(halfWidth, halfHeight))
    ++level;
  Paintings* const paintings = Find(sprite, !paintInSpareTime_);
  if (paintInSpareTime_ && (paintings == nullptr || (paintings->drawable && !paintings->tried[level]))) {
    Want(sprite, level);  // painted in the spare time; drawn the caller's way meanwhile
    return false;
  }
  const Painting* const found = Level(sprite, *paintings, level);
  if (found == nullptr || !EnsureTexture(viewWidth, viewHeight)) return false;
  const Painting& painting = *found;
  // View pixels have y down: a counter-clockwise turn is clockwise here.
  const float rad = -degrees * 0.017453292519943295f;
  const float cs = degrees == 0.0f ? 1.0f : std::cos(rad), sn = degrees == 0.0f ? 0.0f : std::sin(rad);
  const float reachX = std::fabs(halfWidth * cs) + std::fabs(halfHeight * sn);
  const float reachY = std::fabs(halfWidth * sn) + std::fabs(halfHeight * cs);
  if (!direct_ && pixels_ == nullptr) direct_ = StartDirect(viewWidth, viewHeight);
  // The pixels whose centres the particle's box covers, as a copy would fill them,
  // within the view (or the part of it a run onto the frame may write).
  // (Kept within it before they become ints: a particle may be far off.)
  const float left = direct_ ? static_cast<float>(clipX0_) : 0.0f;
  const float top = direct_ ? static_cast<float>(clipY0_) : 0.0f;
  const float right = direct_ ? static_cast<float>(clipX1_) : static_cast<float>(viewWidth);
  const float bottom = direct_ ? static_cast<float>(clipY1_) : static_cast<float>(viewHeight);
  const int x0 = static_cast<int>(std::ceil(std::clamp(x - reachX - 0.5f, left, right)));
  const int y0 = static_cast<int>(std::ceil(std::clamp(y - reachY - 0.5f, top, bottom)));
  const int x1 = static_cast<int>(std::ceil(std::clamp(x + reachX - 0.5f, left, right)));
  const int y1 = static_cast<int>(std::ceil(std::clamp(y + reachY - 0.5f, top, bottom)));
  if (x1 <= x0 || y1 <= y0) return true;
  const int w = x1 - x0, h = y1 - y0;
  if (direct_) {
    auto* const pixels = static_cast<std::uint8_t*>(target_->pixels);
    // The pixels of bx0..bx0 + bw by by0..by0 + bh; the rest of the box is
    // sampled just as if it were drawn whole.
    const auto part = [&](int bx0, int by0, int bw, int bh) {
      if (bw <= 0 || bh <= 0) return;
      const int pitch = target_->pitch, at = originX_ + bx0, row = originY_ + by0;
      const auto paint = [&](auto writer) {
        Paint(painting, x, y, halfWidth, halfHeight, cs, sn, bx0, by0, bw, bh, columns_.data(), firsts_, writer);
      };
      if (redLow_) {
        if (additive) paint(FrameWriter<0, true>{pixels, pitch, at, row, tint});
        else paint(FrameWriter<0, false>{pixels, pitch, at, row, tint});
      } else {
        if (additive) paint(FrameWriter<16, true>{pixels, pitch, at, row, tint});
        else paint(FrameWriter<16, false>{pixels, pitch, at, row, tint});
      }
    };
    const int hx0 = hidden == nullptr ? 0 : std::clamp(hidden->x, x0, x1);
    const int hx1 = hidden == nullptr ? 0 : std::clamp(hidden->x + hidden->w, hx0, x1);
    const int hy0 = hidden == nullptr ? 0 : std::clamp(hidden->y, y0, y1);
    const int hy1 = hidden == nullptr ? 0 : std::clamp(hidden->y + hidden->h, hy0, y1);
    if (hx1 <= hx0 || hy1 <= hy0) {
      part(x0, y0, w, h);
      return true;
    }
    part(x0, y0, w, hy0 - y0);          // above what is hidden
    part(x0, hy0, hx0 - x0, hy1 - hy0);  // left of it
    part(hx1, hy0, x1 - hx1, hy1 - hy0);  // right of it
    part(x0, hy1, w, y1 - hy1);          // below it
    return true;
  }
  int tx = 0, ty = 0;
  if (pixels_ == nullptr || !Place(w, h, tx, ty)) {
    Flush();
    void* pixels = nullptr;
    // Locking sends what still copies from the texture first.
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch_) != 0) return false;
    pixels_ = static_cast<std::uint8_t*>(pixels);
    if (!Place(w, h, tx, ty)) return false;
  }
  StagingWriter staging{pixels_, pitch_, tx, ty, tint};
  Paint(painting, x, y, halfWidth, halfHeight, cs, sn, x0, y0, w, h, columns_.data(), firsts_, staging);
  copies_[copyCount_++] = {{tx, ty, w, h}, {x0, y0, w, h}, additive};
  return true;
}

template <class Writer>
void ParticleBlit::Paint(const Painting& painting, float x, float y, float halfWidth, float halfHeight, float cs,
                         float sn, int x0, int y0, int w, int h, int* columns, std::vector<int>& firstOf,
                         Writer& out) {
  const ArtImage& image = painting.image;
  const auto rowAt = [&](int v) {
    return image.rgba.data() + static_cast<std::size_t>(v) * static_cast<std::size_t>(image.width) * 4;
  };
  if (sn == 0.0f && cs == 1.0f) {
    // Unturned: a column and a row of the painting for each drawn, and only
    // where the painting has colour.
    const float left = x - halfWidth, top = y - halfHeight;
    const float du = static_cast<float>(image.width) / (2.0f * halfWidth);
    const float dv = static_cast<float>(image.height) / (2.0f * halfHeight);
    for (int k = 0; k < w; ++k)
      columns[k] = std::clamp(static_cast<int>((static_cast<float>(x0 + k) + 0.5f - left) * du), 0, image.width - 1);
    // The first pixel drawn from painting column c or after (columns only
    // grow), for every c at once: looked up four times a row.
    int* const firsts = firstOf.data();
    const int lastColumn = std::min(image.width, static_cast<int>(firstOf.size()) - 1);
    int unset = 0;  // painting columns below it have their first
    for (int k = 0; k < w && unset <= lastColumn; ++k) {
      const int upTo = std::min(columns[k], lastColumn);
      if (upTo < unset) continue;
      std::fill(firsts + unset, firsts + upTo + 1, k);
      unset = upTo + 1;
    }
    std::fill(firsts + unset, firsts + lastColumn + 1, w);
    const auto from = [&](int c) { return firsts[std::clamp(c, 0, lastColumn)]; };
    for (int row = 0; row < h; ++row) {
      const int v = std::clamp(static_cast<int>((static_cast<float>(y0 + row) + 0.5f - top) * dv), 0, image.height - 1);
      const std::uint8_t* texels = rowAt(v);
      std::uint32_t* to = out.Row(row);
      const Painting::Row& r = painting.rows[static_cast<std::size_t>(v)];
      const int lo = from(r.lo), hi = from(r.hi), holeLo = from(r.holeLo), holeHi = from(r.holeHi);
      const auto texelAt = [&](int k) { return texels + columns[k] * 4; };
      out.Clear(to, to + lo);
      PutRun(out, to, lo, holeLo, texelAt);
      out.Clear(to + holeLo, to + holeHi);
      PutRun(out, to, holeHi, hi, texelAt);
      out.Clear(to + hi, to + w);
    }
    return;
  }
  // Turned: each pixel's centre taken back into the painting (u across its
  // width, v down its height, in painting pixels).
  const float iw = static_cast<float>(image.width), ih = static_cast<float>(image.height);
  const float uX = cs / halfWidth * 0.5f * iw, uY = sn / halfWidth * 0.5f * iw;
  const float vX = -sn / halfHeight * 0.5f * ih, vY = cs / halfHeight * 0.5f * ih;
  const int lastU = image.width - 1, lastV = image.height - 1;
  const std::uint8_t* const texels = image.rgba.data();
  const int stride = image.width * 4;
  // PutTurnedRun's offsets fit its 16-bit halves.
  const bool narrow = stride < 32768 && image.height < 32768;
#if defined(__SSE2__)
  // Inside for both axes at once, four divisions in one: the edge each
  // step meets first and the one it leaves by, less the row's start,
  // over the step. Two steps of 0 (a turn of exactly a quarter) take
  // Inside's way.
  const bool flat = uX == 0.0f || vX == 0.0f;
  const __m128 edges =
      _mm_setr_ps(uX < 0.0f ? iw : 0.0f, uX < 0.0f ? 0.0f : iw, vX < 0.0f ? ih : 0.0f, vX < 0.0f ? 0.0f : ih);
  const __m128 steps = _mm_setr_ps(uX, uX, vX, vX);
  const __m128 zero = _mm_setzero_ps(), last = _mm_set1_ps(static_cast<float>(w));
#endif
  for (int row = 0; row < h; ++row) {
    const float dx = static_cast<float>(x0) + 0.5f - x, dy = static_cast<float>(y0 + row) + 0.5f - y;
    const float u = 0.5f * iw + dx * uX + dy * uY, v = 0.5f * ih + dx * vX + dy * vY;
    // The run of the row inside the painting, worked out rather than tested per pixel.
    int lo = 0, hi = w;
#if defined(__SSE2__)
    if (!flat) {
      // Clamped to [0, w] (a NaN to 0), then rounded up: exact there.
      const __m128 q =
          _mm_min_ps(_mm_max_ps(_mm_div_ps(_mm_sub_ps(edges, _mm_setr_ps(u, u, v, v)), steps), zero), last);
      const __m128i t = _mm_cvttps_epi32(q);
      alignas(16) std::int32_t ends[4];
      _mm_store_si128(reinterpret_cast<__m128i*>(ends),
                      _mm_sub_epi32(t, _mm_castps_si128(_mm_cmplt_ps(_mm_cvtepi32_ps(t), q))));
      lo = std::max(ends[0], ends[2]);
      hi = std::min(ends[1], ends[3]);
    } else {
      Inside(u, uX, iw, w, lo, hi);
      Inside(v, vX, ih, w, lo, hi);
    }
#else
    Inside(u, uX, iw, w, lo, hi);
    Inside(v, vX, ih, w, lo, hi);
#endif
    lo = std::min(lo, w);
    hi = std::clamp(hi, lo, w);
    std::uint32_t* to = out.Row(row);
    out.Clear(to, to + lo);
    if (lo < hi) {
      // The indices only move one way along a row: where both ends of the
      // run read inside the painting every pixel between does, and the
      // clamps have nothing to do. Rounding may put an end just outside
      // (the bounds are divided, the samples multiplied): then clamp each.
      const TurnedRow r{u, uX, v, vX};
      const auto within = [](float at, float size) { return at > -1.0f && at < size; };
      if (narrow && within(TurnedRow::At(u, uX, lo), iw) && within(TurnedRow::At(u, uX, hi - 1), iw) &&
          within(TurnedRow::At(v, vX, lo), ih) && within(TurnedRow::At(v, vX, hi - 1), ih)) {
        PutTurnedRun(out, to, lo, hi, texels, stride, r);
      } else {
        PutRun(out, to, lo, hi, [&](int k) {
          const int ui = std::clamp(static_cast<int>(TurnedRow::At(u, uX, k)), 0, lastU);
          const int vi = std::clamp(static_cast<int>(TurnedRow::At(v, vX, k)), 0, lastV);
          return rowAt(vi) + ui * 4;
        });
      }
    }
    out.Clear(to + hi, to + w);
  }
}

}  // namespace platform
