#include "platform/sdl/particle_blit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/log.h"
#include "engine/sprite_info.h"
#include "platform/sdl/sprite_art.h"

namespace platform {
namespace {

// v * t / 255, rounded, for bytes.
inline std::uint32_t Times(std::uint32_t v, std::uint32_t t) { return ((v * t + 128) * 257) >> 16; }

// A texel (RGBA bytes) times the tint, as ARGB. Branch-free: a clear texel
// gives alpha 0, which adds or blends nothing whatever its colour.
inline std::uint32_t Tinted(const std::uint8_t* texel, SDL_Color tint) {
  return Times(texel[3], tint.a) << 24 | Times(texel[0], tint.r) << 16 | Times(texel[1], tint.g) << 8 |
         Times(texel[2], tint.b);
}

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

}  // namespace

ParticleBlit::~ParticleBlit() {
  if (pixels_ != nullptr) SDL_UnlockTexture(texture_);
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

bool ParticleBlit::WarmUp(double budgetSeconds) {
  constexpr std::size_t kAll = std::size(kUsual) * kLevels;
  const Uint64 start = SDL_GetPerformanceCounter();
  const double perSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  while (warmed_ < kAll) {
    const char* name = kUsual[warmed_ / kLevels];
    Level(name, Find(name), warmed_ % kLevels);
    ++warmed_;
    if (static_cast<double>(SDL_GetPerformanceCounter() - start) / perSecond >= budgetSeconds) break;
  }
  return warmed_ < kAll;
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

ParticleBlit::Paintings& ParticleBlit::Find(std::string_view sprite) {
  if (const auto it = paintings_.find(sprite); it != paintings_.end()) return it->second;
  Paintings& p = paintings_[std::string(sprite)];
  p.drawable = SpriteArt::Has(sprite);
  if (const engine::SpriteInfo* info = engine::SpriteRegistry::Get(sprite); info != nullptr && info->size.y > 0.0f)
    p.aspect = info->size.x / info->size.y;
  return p;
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
                       SDL_Color tint, bool additive, int viewWidth, int viewHeight) {
  if (!(halfWidth > 0.0f && halfHeight > 0.0f) || tint.a == 0) return true;
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(degrees) || !std::isfinite(halfWidth) ||
      !std::isfinite(halfHeight))
    return true;  // nowhere to be seen
  std::size_t level = 0;
  while (level + 1 < kLevels && static_cast<float>(kSmallPixels << level) < 2.0f * std::max(halfWidth, halfHeight))
    ++level;
  const Painting* const found = Level(sprite, Find(sprite), level);
  if (found == nullptr || !EnsureTexture(viewWidth, viewHeight)) return false;
  const Painting& painting = *found;
  const ArtImage& image = painting.image;
  // View pixels have y down: a counter-clockwise turn is clockwise here.
  const float rad = -degrees * 0.017453292519943295f;
  const float cs = degrees == 0.0f ? 1.0f : std::cos(rad), sn = degrees == 0.0f ? 0.0f : std::sin(rad);
  const float reachX = std::fabs(halfWidth * cs) + std::fabs(halfHeight * sn);
  const float reachY = std::fabs(halfWidth * sn) + std::fabs(halfHeight * cs);
  // The pixels whose centres the particle's box covers, as a copy would fill them.
  // (Within the view before they become ints: a particle may be far off.)
  const float wide = static_cast<float>(viewWidth), high = static_cast<float>(viewHeight);
  const int x0 = static_cast<int>(std::ceil(std::clamp(x - reachX - 0.5f, 0.0f, wide)));
  const int y0 = static_cast<int>(std::ceil(std::clamp(y - reachY - 0.5f, 0.0f, high)));
  const int x1 = static_cast<int>(std::ceil(std::clamp(x + reachX - 0.5f, 0.0f, wide)));
  const int y1 = static_cast<int>(std::ceil(std::clamp(y + reachY - 0.5f, 0.0f, high)));
  if (x1 <= x0 || y1 <= y0) return true;
  const int w = x1 - x0, h = y1 - y0;
  int tx = 0, ty = 0;
  if (pixels_ == nullptr || !Place(w, h, tx, ty)) {
    Flush();
    void* pixels = nullptr;
    // Locking sends what still copies from the texture first.
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch_) != 0) return false;
    pixels_ = static_cast<std::uint8_t*>(pixels);
    if (!Place(w, h, tx, ty)) return false;
  }
  const auto rowAt = [&](int v) {
    return image.rgba.data() + static_cast<std::size_t>(v) * static_cast<std::size_t>(image.width) * 4;
  };
  const auto target = [&](int row) {
    return reinterpret_cast<std::uint32_t*>(pixels_ + static_cast<std::ptrdiff_t>(ty + row) * pitch_) + tx;
  };
  if (sn == 0.0f && cs == 1.0f) {
    // Unturned: a column and a row of the painting for each drawn, and only
    // where the painting has colour.
    const float left = x - halfWidth, top = y - halfHeight;
    const float du = static_cast<float>(image.width) / (2.0f * halfWidth);
    const float dv = static_cast<float>(image.height) / (2.0f * halfHeight);
    for (int k = 0; k < w; ++k)
      columns_[static_cast<std::size_t>(k)] =
          std::clamp(static_cast<int>((static_cast<float>(x0 + k) + 0.5f - left) * du), 0, image.width - 1);
    const int* const columns = columns_.data();
    // The first pixel drawn from painting column c or after (columns only grow).
    const auto from = [&](int c) { return static_cast<int>(std::lower_bound(columns, columns + w, c) - columns); };
    for (int row = 0; row < h; ++row) {
      const int v = std::clamp(static_cast<int>((static_cast<float>(y0 + row) + 0.5f - top) * dv), 0, image.height - 1);
      const std::uint8_t* texels = rowAt(v);
      std::uint32_t* to = target(row);
      const Painting::Row& r = painting.rows[static_cast<std::size_t>(v)];
      const int lo = from(r.lo), hi = from(r.hi), holeLo = from(r.holeLo), holeHi = from(r.holeHi);
      std::fill(to, to + lo, 0u);
      for (int k = lo; k < holeLo; ++k) to[k] = Tinted(texels + columns[k] * 4, tint);
      std::fill(to + holeLo, to + holeHi, 0u);
      for (int k = holeHi; k < hi; ++k) to[k] = Tinted(texels + columns[k] * 4, tint);
      std::fill(to + hi, to + w, 0u);
    }
  } else {
    // Turned: each pixel's centre taken back into the painting (u across its
    // width, v down its height, in painting pixels).
    const float iw = static_cast<float>(image.width), ih = static_cast<float>(image.height);
    const float uX = cs / halfWidth * 0.5f * iw, uY = sn / halfWidth * 0.5f * iw;
    const float vX = -sn / halfHeight * 0.5f * ih, vY = cs / halfHeight * 0.5f * ih;
    const int lastU = image.width - 1, lastV = image.height - 1;
    for (int row = 0; row < h; ++row) {
      const float dx = static_cast<float>(x0) + 0.5f - x, dy = static_cast<float>(y0 + row) + 0.5f - y;
      const float u = 0.5f * iw + dx * uX + dy * uY, v = 0.5f * ih + dx * vX + dy * vY;
      // The run of the row inside the painting, worked out rather than tested per pixel.
      int lo = 0, hi = w;
      Inside(u, uX, iw, w, lo, hi);
      Inside(v, vX, ih, w, lo, hi);
      lo = std::min(lo, w);
      hi = std::clamp(hi, lo, w);
      std::uint32_t* to = target(row);
      std::fill(to, to + lo, 0u);
      for (int k = lo; k < hi; ++k) {
        const int ui = std::clamp(static_cast<int>(u + static_cast<float>(k) * uX), 0, lastU);
        const int vi = std::clamp(static_cast<int>(v + static_cast<float>(k) * vX), 0, lastV);
        to[k] = Tinted(rowAt(vi) + ui * 4, tint);
      }
      std::fill(to + hi, to + w, 0u);
    }
  }
  copies_[copyCount_++] = {{tx, ty, w, h}, {x0, y0, w, h}, additive};
  return true;
}

}  // namespace platform
