/*
 * Scales and tints one particle on the CPU, so the renderer only has to copy it. Master paints a
 * sprite once, records for each row where its colour lies, and keeps the result; EnsureScratch
 * keeps one streaming texture of the view's size. Draw picks the nearest painting pixels through a
 * column table, writes them tinted into the top left of that texture and copies them to the view
 * at equal size. A false from Draw leaves the particle to the caller.
 */
#include "platform/sdl/large_particle_blit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/log.h"
#include "engine/sprite_info.h"
#include "platform/sdl/sprite_art.h"

namespace platform {

LargeParticleBlit::~LargeParticleBlit() {
  if (scratch_ != nullptr) SDL_DestroyTexture(scratch_);
}

void LargeParticleBlit::Prepare(int width, int height) {
  for (const char* name : kUsual) Master(name);
  EnsureScratch(width, height);
}

// The pointer stays valid as more sprites are added, because std::map does not move its entries.
// Null means there is no usable painting.
const LargeParticleBlit::Painting* LargeParticleBlit::Master(std::string_view sprite) {
  if (const auto it = masters_.find(sprite); it != masters_.end())
    return it->second.image.rgba.empty() ? nullptr : &it->second;
  float aspect = 1.0f;
  if (const engine::SpriteInfo* info = engine::SpriteRegistry::Get(sprite); info != nullptr && info->size.y > 0.0f)
    aspect = info->size.x / info->size.y;
  // The width follows the sprite's aspect up to twice the height: an aspect of 1.5 gives 768, one
  // of 3 is held at 1024.
  const int wide = std::clamp(static_cast<int>(std::lround(kMasterPixels * aspect)), 1, 2 * kMasterPixels);
  auto image = SpriteArt::Has(sprite) ? SpriteArt::DrawAt(sprite, wide, kMasterPixels) : std::nullopt;
  // Nine-sliced drawings do not scale as a whole: those stay with the quads.
  if (image && (image->border > 0 || image->width <= 0 || image->height <= 0)) image.reset();
  // Kept either way, so a name without a painting is asked about once.
  Painting& kept = masters_[std::string(sprite)];
  if (!image) return nullptr;
  kept.image = std::move(*image);
  const int w = kept.image.width;
  kept.rows.resize(static_cast<std::size_t>(kept.image.height));
  for (int y = 0; y < kept.image.height; ++y) {
    const std::uint8_t* row = kept.image.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4;
    Painting::Row& r = kept.rows[static_cast<std::size_t>(y)];
    int lo = 0, hi = w;
    while (lo < w && row[lo * 4 + 3] == 0) ++lo;
    while (hi > lo && row[(hi - 1) * 4 + 3] == 0) --hi;
    r.lo = lo;
    r.hi = hi;
    // Starts as an empty hole at lo, so a row with no clear pixels inside is drawn as one span.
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
  return &kept;
}

bool LargeParticleBlit::EnsureScratch(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  if (scratch_ != nullptr && scratchWidth_ == width && scratchHeight_ == height) return true;
  if (scratch_ != nullptr) SDL_DestroyTexture(scratch_);
  scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (scratch_ == nullptr) {
    engine::Log::Error("cannot make the large particles' ", width, "x", height, " texture: ", SDL_GetError());
    scratchWidth_ = scratchHeight_ = 0;
    return false;
  }
  scratchWidth_ = width;
  scratchHeight_ = height;
  columns_.assign(static_cast<std::size_t>(width), 0);
  return true;
}

bool LargeParticleBlit::Draw(std::string_view sprite, const SDL_FRect& rect, SDL_Color tint, bool additive,
                             int viewWidth, int viewHeight) {
  // Nothing to show counts as drawn; false would make the caller draw the particle its own way.
  if (rect.w <= 0.0f || rect.h <= 0.0f) return true;
  const Painting* painting = Master(sprite);
  if (painting == nullptr || !EnsureScratch(viewWidth, viewHeight)) return false;
  const ArtImage& master = painting->image;
  // The pixels whose centres the rectangle covers, as a copy would fill them.
  const int x0 = std::max(0, static_cast<int>(std::ceil(rect.x - 0.5f)));
  // A pixel is in when its centre is: for a rectangle from 10.5 to 20.5, ceil gives 10 and 20, so
  // rows 10 to 19 are drawn.
  const int y0 = std::max(0, static_cast<int>(std::ceil(rect.y - 0.5f)));
  const int x1 = std::min(viewWidth, static_cast<int>(std::ceil(rect.x + rect.w - 0.5f)));
  const int y1 = std::min(viewHeight, static_cast<int>(std::ceil(rect.y + rect.h - 0.5f)));
  if (x1 <= x0 || y1 <= y0 || tint.a == 0) return true;
  const int w = x1 - x0, h = y1 - y0;
  const float du = static_cast<float>(master.width) / rect.w, dv = static_cast<float>(master.height) / rect.h;
  for (int x = 0; x < w; ++x)
    columns_[static_cast<std::size_t>(x)] =
        std::clamp(static_cast<int>((static_cast<float>(x0 + x) + 0.5f - rect.x) * du), 0, master.width - 1);
  const int* const columns = columns_.data();
  // The first pixel drawn from painting column c or after (columns only grow).
  const auto from = [&](int c) { return static_cast<int>(std::lower_bound(columns, columns + w, c) - columns); };
  // The tint as tables: a channel times its tint, already in place.
  std::uint32_t red[256], green[256], blue[256], alpha[256];
  // Adding 127 rounds to the nearest value: 200 tinted by 128 is 25727 / 255, so 100. The division
  // comes before the shift.
  for (std::uint32_t v = 0; v < 256; ++v) {
    red[v] = (v * tint.r + 127) / 255 << 16;
    green[v] = (v * tint.g + 127) / 255 << 8;
    blue[v] = (v * tint.b + 127) / 255;
    alpha[v] = (v * tint.a + 127) / 255 << 24;
  }
  const SDL_Rect area{0, 0, w, h};
  void* pixels = nullptr;
  int pitch = 0;
  // A locked streaming texture does not promise its old pixels, so every pixel of the area must be
  // written below, the clear ones too.
  if (SDL_LockTexture(scratch_, &area, &pixels, &pitch) != 0) return false;
  const auto tinted = [&](const std::uint8_t* row, std::uint32_t* to, int a, int b) {
    for (int x = a; x < b; ++x) {
      const std::uint8_t* t = row + columns[x] * 4;
      to[x] = t[3] == 0 ? 0u : alpha[t[3]] | red[t[0]] | green[t[1]] | blue[t[2]];
    }
  };
  for (int y = 0; y < h; ++y) {
    const int v = std::clamp(static_cast<int>((static_cast<float>(y0 + y) + 0.5f - rect.y) * dv), 0, master.height - 1);
    const std::uint8_t* row = master.rgba.data() + static_cast<std::size_t>(v) * static_cast<std::size_t>(master.width) * 4;
    auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
    // Only where the painting has colour; clear elsewhere.
    const Painting::Row& r = painting->rows[static_cast<std::size_t>(v)];
    // Painting columns become drawn columns: 8 columns shrunk to 4 sample 1, 3, 5 and 7, so a span
    // starting at column 4 starts at drawn pixel 2. Since lo <= holeLo <= holeHi <= hi, the five
    // spans below fill the row without gap or overlap.
    const int lo = from(r.lo), hi = from(r.hi), holeLo = from(r.holeLo), holeHi = from(r.holeHi);
    std::fill(to, to + lo, 0u);
    tinted(row, to, lo, holeLo);
    std::fill(to + holeLo, to + holeHi, 0u);
    tinted(row, to, holeHi, hi);
    std::fill(to + hi, to + w, 0u);
  }
  SDL_UnlockTexture(scratch_);
  // Set for each draw, since additive and blended particles share the texture.
  SDL_SetTextureBlendMode(scratch_, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  const SDL_Rect to{x0, y0, w, h};
  SDL_RenderCopy(renderer_, scratch_, &area, &to);
  return true;
}

}  // namespace platform
