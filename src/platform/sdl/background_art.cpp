/*
 * Paints the game's backgrounds in code: whole meadow scenes, lawn patches with a flowered rim,
 * and small floating decorations. Entries pairs each sprite name with a painter and an index, and
 * the painter uses that index to choose a palette or a shape. Places are fractions of the raster's
 * width and height, and scattered things take theirs from Hash, so a picture comes out the same
 * each time. Within a picture the order of the fills matters, since later ones cover earlier ones.
 */
#include "platform/sdl/background_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "board/game_references.h"
#include "platform/sdl/raster.h"

namespace platform {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Color Rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }

// One colour as a painter, for fills limited to a box.
struct Solid {
  Color c;
  Color operator()(float, float) const { return c; }
};

// A repeatable number in 0..1 for a pair of integers (flower places).
float Hash(int a, int b) {
  // Unsigned arithmetic, so the products wrap instead of overflowing, and negative inputs are
  // fine. The order of the arguments counts: callers swap them to get a second number for the same
  // item, such as the y that goes with an x. The pair (0, 0) gives exactly 0.
  std::uint32_t h = static_cast<std::uint32_t>(a) * 374761393u + static_cast<std::uint32_t>(b) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

// --- in-level meadows --------------------------------------------------------------------------

enum class Extra { None, Rainbow, Aurora, Rows, Frost };

// The table below fills this by position, so a field added or moved here must be added or moved in
// each row there.
struct Meadow {
  // flowerB is also the heart of the flowers whose petals are flowerA.
  Color skyTop, skyBottom, farHill, nearHill, grassTop, grassBottom, flowerA, flowerB, sun;
  // Draws a smaller disc with a bite taken out of it.
  bool moon;
  float sunX, sunY;  // fractions of the picture, y down
  int clouds;
  // Also thins the clouds to a faint veil.
  bool stars;
  Extra extra;
};

// One per block of 20 levels, in order.
const Meadow kMeadows[] = {
    // spring morning
    {Rgb(0.55f, 0.80f, 0.98f), Rgb(0.86f, 0.95f, 1.0f), Rgb(0.55f, 0.78f, 0.52f), Rgb(0.42f, 0.72f, 0.34f),
     Rgb(0.50f, 0.80f, 0.36f), Rgb(0.30f, 0.62f, 0.24f), Rgb(1.0f, 1.0f, 0.96f), Rgb(1.0f, 0.86f, 0.25f),
     Rgb(1.0f, 0.92f, 0.45f), false, 0.78f, 0.14f, 3, false, Extra::None},
    // bright noon with poppies
    {Rgb(0.30f, 0.62f, 0.95f), Rgb(0.70f, 0.88f, 1.0f), Rgb(0.45f, 0.72f, 0.45f), Rgb(0.36f, 0.66f, 0.28f),
     Rgb(0.46f, 0.78f, 0.30f), Rgb(0.26f, 0.56f, 0.20f), Rgb(0.92f, 0.20f, 0.18f), Rgb(1.0f, 0.95f, 0.9f),
     Rgb(1.0f, 0.96f, 0.6f), false, 0.25f, 0.10f, 4, false, Extra::None},
    // buttercup afternoon
    {Rgb(0.42f, 0.70f, 0.94f), Rgb(0.95f, 0.95f, 0.85f), Rgb(0.62f, 0.76f, 0.45f), Rgb(0.55f, 0.72f, 0.30f),
     Rgb(0.62f, 0.80f, 0.32f), Rgb(0.40f, 0.62f, 0.22f), Rgb(1.0f, 0.85f, 0.15f), Rgb(1.0f, 0.98f, 0.7f),
     Rgb(1.0f, 0.88f, 0.5f), false, 0.70f, 0.20f, 2, false, Extra::None},
    // golden hour
    {Rgb(0.95f, 0.62f, 0.40f), Rgb(1.0f, 0.88f, 0.62f), Rgb(0.62f, 0.62f, 0.38f), Rgb(0.50f, 0.58f, 0.28f),
     Rgb(0.60f, 0.70f, 0.30f), Rgb(0.40f, 0.50f, 0.20f), Rgb(1.0f, 0.55f, 0.15f), Rgb(1.0f, 0.85f, 0.4f),
     Rgb(1.0f, 0.80f, 0.35f), false, 0.30f, 0.30f, 2, false, Extra::None},
    // sunset with pink flowers
    {Rgb(0.55f, 0.35f, 0.65f), Rgb(1.0f, 0.60f, 0.50f), Rgb(0.45f, 0.45f, 0.48f), Rgb(0.30f, 0.48f, 0.30f),
     Rgb(0.36f, 0.58f, 0.30f), Rgb(0.20f, 0.40f, 0.20f), Rgb(1.0f, 0.50f, 0.75f), Rgb(1.0f, 0.85f, 0.9f),
     Rgb(1.0f, 0.60f, 0.35f), false, 0.50f, 0.34f, 3, false, Extra::None},
    // blue dusk
    {Rgb(0.20f, 0.25f, 0.55f), Rgb(0.55f, 0.55f, 0.80f), Rgb(0.28f, 0.42f, 0.50f), Rgb(0.20f, 0.40f, 0.34f),
     Rgb(0.26f, 0.50f, 0.36f), Rgb(0.14f, 0.32f, 0.24f), Rgb(0.45f, 0.60f, 1.0f), Rgb(0.85f, 0.90f, 1.0f),
     Rgb(0.95f, 0.90f, 0.75f), true, 0.22f, 0.16f, 1, true, Extra::None},
    // starry night
    {Rgb(0.05f, 0.07f, 0.20f), Rgb(0.16f, 0.20f, 0.40f), Rgb(0.14f, 0.22f, 0.30f), Rgb(0.10f, 0.24f, 0.20f),
     Rgb(0.14f, 0.32f, 0.24f), Rgb(0.06f, 0.18f, 0.14f), Rgb(0.95f, 0.98f, 0.80f), Rgb(0.70f, 1.0f, 0.75f),
     Rgb(0.98f, 0.96f, 0.85f), true, 0.75f, 0.12f, 0, true, Extra::None},
    // lilac dawn
    {Rgb(0.70f, 0.62f, 0.88f), Rgb(1.0f, 0.85f, 0.80f), Rgb(0.62f, 0.72f, 0.62f), Rgb(0.50f, 0.70f, 0.45f),
     Rgb(0.56f, 0.78f, 0.45f), Rgb(0.36f, 0.58f, 0.32f), Rgb(0.80f, 0.60f, 0.95f), Rgb(1.0f, 1.0f, 1.0f),
     Rgb(1.0f, 0.85f, 0.70f), false, 0.62f, 0.36f, 2, false, Extra::None},
    // lavender rows
    {Rgb(0.50f, 0.68f, 0.95f), Rgb(0.90f, 0.88f, 1.0f), Rgb(0.58f, 0.66f, 0.58f), Rgb(0.48f, 0.62f, 0.40f),
     Rgb(0.52f, 0.66f, 0.40f), Rgb(0.36f, 0.50f, 0.30f), Rgb(0.62f, 0.45f, 0.85f), Rgb(0.75f, 0.60f, 0.95f),
     Rgb(1.0f, 0.95f, 0.65f), false, 0.80f, 0.18f, 3, false, Extra::Rows},
    // autumn
    {Rgb(0.60f, 0.75f, 0.90f), Rgb(0.95f, 0.90f, 0.80f), Rgb(0.78f, 0.52f, 0.30f), Rgb(0.70f, 0.45f, 0.20f),
     Rgb(0.72f, 0.62f, 0.28f), Rgb(0.50f, 0.40f, 0.18f), Rgb(0.90f, 0.30f, 0.12f), Rgb(1.0f, 0.65f, 0.15f),
     Rgb(1.0f, 0.90f, 0.60f), false, 0.28f, 0.22f, 3, false, Extra::None},
    // misty morning
    {Rgb(0.68f, 0.76f, 0.82f), Rgb(0.92f, 0.94f, 0.94f), Rgb(0.70f, 0.78f, 0.74f), Rgb(0.52f, 0.66f, 0.54f),
     Rgb(0.56f, 0.72f, 0.52f), Rgb(0.36f, 0.52f, 0.38f), Rgb(1.0f, 1.0f, 1.0f), Rgb(0.75f, 0.85f, 1.0f),
     Rgb(1.0f, 1.0f, 0.92f), false, 0.66f, 0.24f, 5, false, Extra::None},
    // frosty meadow
    {Rgb(0.62f, 0.82f, 0.98f), Rgb(0.92f, 0.97f, 1.0f), Rgb(0.88f, 0.92f, 0.96f), Rgb(0.60f, 0.76f, 0.66f),
     Rgb(0.62f, 0.80f, 0.66f), Rgb(0.42f, 0.62f, 0.52f), Rgb(0.70f, 0.88f, 1.0f), Rgb(1.0f, 1.0f, 1.0f),
     Rgb(1.0f, 1.0f, 0.9f), false, 0.74f, 0.14f, 2, false, Extra::Frost},
    // tropical
    {Rgb(0.15f, 0.70f, 0.90f), Rgb(0.70f, 0.98f, 0.95f), Rgb(0.25f, 0.70f, 0.45f), Rgb(0.15f, 0.62f, 0.30f),
     Rgb(0.28f, 0.78f, 0.30f), Rgb(0.10f, 0.52f, 0.20f), Rgb(1.0f, 0.35f, 0.60f), Rgb(1.0f, 0.60f, 0.10f),
     Rgb(1.0f, 0.95f, 0.55f), false, 0.20f, 0.16f, 3, false, Extra::None},
    // aurora night
    {Rgb(0.04f, 0.10f, 0.18f), Rgb(0.10f, 0.24f, 0.32f), Rgb(0.12f, 0.22f, 0.28f), Rgb(0.08f, 0.24f, 0.22f),
     Rgb(0.12f, 0.34f, 0.28f), Rgb(0.05f, 0.20f, 0.16f), Rgb(0.50f, 1.0f, 0.80f), Rgb(0.85f, 0.95f, 1.0f),
     Rgb(0.95f, 0.98f, 1.0f), true, 0.18f, 0.10f, 0, true, Extra::Aurora},
    // rainbow after rain
    {Rgb(0.45f, 0.70f, 0.95f), Rgb(0.88f, 0.95f, 1.0f), Rgb(0.48f, 0.76f, 0.50f), Rgb(0.36f, 0.70f, 0.32f),
     Rgb(0.44f, 0.80f, 0.34f), Rgb(0.24f, 0.60f, 0.22f), Rgb(1.0f, 0.40f, 0.40f), Rgb(0.40f, 0.60f, 1.0f),
     Rgb(1.0f, 0.95f, 0.6f), false, 0.84f, 0.10f, 2, false, Extra::Rainbow},
};

// The far hills' ridge: its middle height (fraction, y down) and how far it waves.
constexpr float kFarRidge = 0.40f;
// Shared by the far hills and the depth of the painted sky, so the two stay matched when it is
// changed.
constexpr float kFarAmplitude = 0.035f;

// A ridge at height (fraction, y down) over x: a few waves of their own per picture.
float Ridge(float u, float base, float amplitude, float phase) {
  // The three weights add up to 1, so the ridge stays within base plus or minus amplitude; the
  // sky's depth and the order of the layers rely on that. The phase enters each wave at a
  // different rate, so another phase changes the shape of the ridge and does not merely shift it.
  return base + amplitude * (0.55f * std::sin(u * 5.1f + phase) + 0.3f * std::sin(u * 11.3f + phase * 1.7f) +
                             0.15f * std::sin(u * 23.0f + phase * 0.6f));
}

// The hills and the meadow in one pass, each pixel written once: far hills
// (with white caps on a frosty picture), near hills, then the meadow, each
// under its ridge, anti-aliased along it and shaded from top to bottom. The
// sky above the far ridge is left as painted.
struct Layer {
  // Fractions of the picture's height, y down: a larger base lies lower.
  float base, amplitude, phase;
  Color top, bottom;
};

// Works down each column from the far ridge, mixes the layers' colours in a local and blends the
// result once per pixel. The layers must come from the highest to the lowest and their ridges must
// not cross. Those passed by PaintMeadow keep apart: the far ridge ends at 0.435 of the height,
// the near one runs from 0.445 to 0.495, and the meadow's starts at 0.518.
void PaintLand(Raster& r, const Layer (&layers)[3], bool frost) {
  const float w = W(r), h = H(r);
  const Color snow = Rgb(0.97f, 0.98f, 1.0f);
  for (int x = 0; x < r.width(); ++x) {
    const float u = (static_cast<float>(x) + 0.5f) / w;
    float ridge[3];
    for (int k = 0; k < 3; ++k) ridge[k] = Ridge(u, layers[k].base, layers[k].amplitude, layers[k].phase) * h;
    for (int y = std::max(0, static_cast<int>(std::floor(ridge[0]))); y < r.height(); ++y) {
      const float fy = static_cast<float>(y);
      Color c;
      float farCoverage = 0.0f;
      for (int k = 0; k < 3; ++k) {
        // The part of this pixel row below the ridge: with the ridge at 400.3, row 400 gets 0.7
        // and row 401 the full 1.
        const float coverage = std::clamp(fy + 1.0f - ridge[k], 0.0f, 1.0f);
        if (coverage <= 0.0f) break;  // the layers lie one under the other
        // Runs from 0 at the ridge to 1 at the picture's bottom; the floor of 1 avoids a division
        // by zero for a ridge at the bottom edge.
        const float t = std::clamp((fy - ridge[k]) / std::max(h - ridge[k], 1.0f), 0.0f, 1.0f);
        Color own = Color::Lerp(layers[k].top, layers[k].bottom, t);
        // Snow fades out over the first twelfth of the slope: with the ridge at row 400 of 1000,
        // over 50 rows.
        if (k == 0 && frost) own = Color::Lerp(snow, own, std::min(1.0f, t * 12.0f));
        if (k == 0) {
          // Taken at full strength, because its coverage is applied in the final blend against the
          // sky. Mixing it in here too would thin the edge twice.
          c = own;
          farCoverage = coverage;
        } else {
          c = Color::Lerp(c, own, coverage);
        }
      }
      r.Blend(x, y, c, farCoverage);
    }
  }
}

// One distance function joins the base and the puffs, so a translucent cloud has an even tone;
// filling them one by one would show each overlap.
void Cloud(Raster& r, float cx, float cy, float size, float alpha) {
  const Color white{1.0f, 1.0f, 1.0f, alpha};
  // Offset x, offset y and radius of each puff, in units of size. The fill's box must hold them
  // all: the widest reach is 1.55 to the left and 0.95 upwards, within its 2 and 1.2.
  const float puffs[][3] = {{-1.0f, 0.2f, 0.55f}, {-0.35f, -0.2f, 0.75f}, {0.4f, -0.05f, 0.65f}, {1.0f, 0.25f, 0.5f}};
  r.Fill(
      [=](float x, float y) {
        float d = sdf::RoundedBox(x, y, cx, cy + size * 0.3f, size * 1.3f, size * 0.3f, size * 0.3f);
        for (const auto& p : puffs) d = std::min(d, sdf::Circle(x, y, cx + p[0] * size, cy + p[1] * size, p[2] * size));
        return d;
      },
      Solid{white}, static_cast<int>(cx - size * 2.0f), static_cast<int>(cy - size * 1.2f), static_cast<int>(cx + size * 2.0f) + 1,
      static_cast<int>(cy + size * 1.0f) + 1);
}

// Centre and radius are in pixels. Petals reach 1.25 times the radius (0.75 out plus 0.5 of their
// own), so the box of 1.6 leaves room for the soft edge.
void Flower(Raster& r, float cx, float cy, float radius, const Color& petals, const Color& heart) {
  const int x0 = static_cast<int>(cx - radius * 1.6f), y0 = static_cast<int>(cy - radius * 1.6f);
  const int x1 = static_cast<int>(cx + radius * 1.6f) + 1, y1 = static_cast<int>(cy + radius * 1.6f) + 1;
  if (radius < 1.2f) {  // far away: a dot
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, cx, cy, std::max(radius, 0.6f)); }, Solid{petals}, x0, y0, x1, y1);
    return;
  }
  r.Fill(
      [=](float x, float y) {
        float d = 1e9f;
        for (int k = 0; k < 5; ++k) {
          // Steps of 72 degrees, five to the full turn.
          const float a = engine::mathf::kPi * 0.4f * static_cast<float>(k);
          d = std::min(d, sdf::Circle(x, y, cx + std::cos(a) * radius * 0.75f, cy + std::sin(a) * radius * 0.75f,
                                      radius * 0.5f));
        }
        return d;
      },
      Solid{petals}, x0, y0, x1, y1);
  // Painted last to close the hole the petals leave in the middle. Between two petals that hole
  // reaches about 0.37 of the radius, just under the heart's 0.38, so a smaller heart would let
  // the ground show through.
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, cx, cy, radius * 0.38f); }, Solid{heart}, x0, y0, x1, y1);
}

// Paints from back to front: sky, stars, aurora or rainbow, sun or moon, clouds, land, then rows
// and flowers. An index beyond the table takes the last palette, but the ridges and the scattering
// still follow the index as given, so such pictures differ in shape though not in colours.
void PaintMeadow(Raster& r, int which) {
  const Meadow& m = kMeadows[std::clamp(which, 0, static_cast<int>(std::size(kMeadows)) - 1)];
  const float w = W(r), h = H(r);
  const float phase = static_cast<float>(which) * 1.37f;
  // Sky, down to the lowest point of the far hills.
  const int skyRows = std::min(r.height(), static_cast<int>((kFarRidge + kFarAmplitude) * h) + 2);
  // The gradient is measured to half the height although the land begins sooner, so at the far
  // ridge's lowest point, 0.435 of the height, the sky is 87 percent of the way to skyBottom.
  for (int y = 0; y < skyRows; ++y) {
    const Color c = Color::Lerp(m.skyTop, m.skyBottom, std::clamp(static_cast<float>(y) / (h * 0.5f), 0.0f, 1.0f));
    for (int x = 0; x < r.width(); ++x) r.Blend(x, y, c, 1.0f);
  }
  if (m.stars)
    for (int k = 0; k < 70; ++k) {
      // Stars fall as low as 0.42 of the height, where the far hills may already stand; the land
      // painted later covers those.
      const float sx = Hash(k, which) * w, sy = Hash(which, k + 99) * h * 0.42f;
      // In pixels, 0.4 to 1.2, whatever the size of the picture, which is why a fixed margin of a
      // few pixels serves as the box.
      const float size = 0.4f + Hash(k, 7) * 0.8f;
      r.Fill([=](float x, float y) { return sdf::Circle(x, y, sx, sy, size); }, Solid{Color{1.0f, 1.0f, 0.95f, 0.85f}},
             static_cast<int>(sx) - 2, static_cast<int>(sy) - 2, static_cast<int>(sx) + 3, static_cast<int>(sy) + 3);
    }
  if (m.extra == Extra::Aurora)
    for (int band = 0; band < 3; ++band) {
      const Color glow = band == 1 ? Color{0.55f, 0.4f, 0.95f, 0.28f} : Color{0.3f, 1.0f, 0.6f, 0.32f};
      // The bands lie at 0.12, 0.18 and 0.24 of the height. With the wave of 0.03 and the half
      // thickness of 0.015 the lowest reaches 0.285, inside the box that ends at 0.35.
      const float base = 0.12f + 0.06f * static_cast<float>(band);
      r.Fill(
          [=](float x, float y) {
            const float u = x / w;
            const float centre = (base + 0.03f * std::sin(u * 7.0f + static_cast<float>(band))) * h;
            return std::fabs(y - centre) - h * 0.015f;
          },
          Solid{glow}, 0, 0, r.width(), static_cast<int>(h * 0.35f));
    }
  if (m.extra == Extra::Rainbow) {
    const Color bands[] = {Rgb(0.95f, 0.3f, 0.3f), Rgb(1.0f, 0.65f, 0.2f), Rgb(1.0f, 0.92f, 0.3f),
                           Rgb(0.4f, 0.85f, 0.4f), Rgb(0.35f, 0.6f, 0.95f), Rgb(0.6f, 0.4f, 0.85f)};
    for (int k = 0; k < 6; ++k) {
      // From the outer band inwards, 0.62 down to 0.445 of the width.
      const float radius = w * (0.62f - 0.035f * static_cast<float>(k));
      const float cx = w * 0.45f, cy = h * 0.44f, reach = radius + w * 0.02f;
      // The box ends at 0.45 of the height, so only the upper arc is painted. The far hills reach
      // up to at least 0.435 everywhere and hide the cut.
      r.Fill([=](float x, float y) { return sdf::Ring(x, y, cx, cy, radius, w * 0.018f); },
             Solid{WithAlpha(bands[k], 0.45f)}, static_cast<int>(cx - reach), static_cast<int>(cy - reach),
             static_cast<int>(cx + reach) + 1, static_cast<int>(h * 0.45f));
    }
  }
  // Sun or moon with a glow.
  const float sx = m.sunX * w, sy = m.sunY * h, sr = w * (m.moon ? 0.06f : 0.08f);
  // Fills kept to the shapes' boxes: a whole-picture pass per shape is most of the painting time.
  const auto around = [](float cx, float cy, float reach) {
    // Casts drop the fraction, so the box is widened by a pixel or two to keep the soft edge of
    // the shape.
    return std::array<int, 4>{static_cast<int>(cx - reach) - 1, static_cast<int>(cy - reach) - 1,
                              static_cast<int>(cx + reach) + 2, static_cast<int>(cy + reach) + 2};
  };
  const auto glowBox = around(sx, sy, sr * 2.2f), sunBox = around(sx, sy, sr);
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, sx, sy, sr * 2.2f); }, Solid{WithAlpha(m.sun, 0.18f)},
         glowBox[0], glowBox[1], glowBox[2], glowBox[3]);
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, sx, sy, sr); }, Solid{m.sun}, sunBox[0], sunBox[1], sunBox[2],
         sunBox[3]);
  if (m.moon) {  // a crescent: the sky bites the disc
    // The bite sits up and to the right, leaving the lit crescent at the lower left. It also
    // reaches over the glow, so its flat colour has to match the sky there: the moons in the table
    // stand at 0.10 to 0.16 of the height, where the gradient is at 20 to 32 percent, near the 0.3
    // used. A moon set much lower would show the bite as a patch.
    const float bx = sx + sr * 0.45f, by = sy - sr * 0.25f;
    const auto biteBox = around(bx, by, sr * 0.85f);
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, bx, by, sr * 0.85f); },
           Solid{Color::Lerp(m.skyTop, m.skyBottom, 0.3f)}, biteBox[0], biteBox[1], biteBox[2], biteBox[3]);
  }
  for (int k = 0; k < m.clouds; ++k) {
    const float cx = w * (0.12f + 0.8f * Hash(k, which + 3)), cy = h * (0.06f + 0.24f * Hash(which, k + 11));
    // The size depends on k alone, so the first cloud is equally large, relative to the width, in
    // each meadow that has one; only the places change with the picture.
    Cloud(r, cx, cy, w * (0.06f + 0.04f * Hash(k, 5)), m.stars ? 0.25f : 0.9f);
  }
  // Hills, far then near, then the meadow.
  const Layer land[3] = {{kFarRidge, kFarAmplitude, phase, m.farHill, Shade(m.farHill, -0.1f)},
                         {0.47f, 0.025f, phase + 2.0f, m.nearHill, Shade(m.nearHill, -0.12f)},
                         {0.53f, 0.012f, phase + 4.0f, m.grassTop, m.grassBottom}};
  // Has to follow everything in the sky, whose lower parts it covers, and to precede the rows and
  // flowers that stand on the grass.
  PaintLand(r, land, m.extra == Extra::Frost);
  if (m.extra == Extra::Rows)  // rows of lavender running to the horizon
    for (int k = -6; k <= 6; ++k) {
      // Rows start 0.03 of the width apart and end 0.22 apart, which gives the perspective: the
      // outermost, k = 6, runs from 0.68 of the width to 1.82, well out of the picture. The near
      // ends lie below the bottom edge, so no row is seen to stop.
      const Vec2 far{w * 0.5f + static_cast<float>(k) * w * 0.03f, h * 0.54f};
      const Vec2 near{w * 0.5f + static_cast<float>(k) * w * 0.22f, h * 1.02f};
      r.Fill(
          [=](float x, float y) {
            // How far down the row this pixel is; the stroke widens with it, from 1 pixel at the
            // horizon.
            const float t = std::clamp((y - far.y) / (near.y - far.y), 0.0f, 1.0f);
            return sdf::Segment(x, y, far, near, 1.0f + t * w * 0.035f);
          },
          Solid{WithAlpha(m.flowerA, 0.85f)}, static_cast<int>(std::min(far.x, near.x) - w * 0.04f),
          static_cast<int>(far.y), static_cast<int>(std::max(far.x, near.x) + w * 0.04f) + 1, r.height());
    }
  // Flowers, bigger nearer the front.
  for (int k = 0; k < 150; ++k) {
    // One number sets both the height and the size, so nearer flowers are larger. Its square keeps
    // many of them small: depth 0.5 gives a radius of 0.009 of the width, depth 1 gives 0.024.
    // Even depth 0 lies at 0.55 of the height, below the meadow's ridge, which ends at 0.542.
    const float depth = Hash(k, which * 31 + 1);
    const float fy = h * (0.55f + 0.45f * depth);
    const float fx = w * Hash(which * 17 + 5, k);
    const float radius = w * (0.004f + 0.02f * depth * depth);
    const bool first = Hash(k, 3 + which) < 0.6f;
    Flower(r, fx, fy, radius, first ? m.flowerA : m.flowerB, first ? m.flowerB : Rgb(1.0f, 0.85f, 0.3f));
  }
}

// --- glades ----------------------------------------------------------------------------------------

struct Glade {
  // Lawn and stripe alternate across the patch; flower and heart are for the rim.
  Color lawn, stripe, flower, heart;
};

// One per range of levels, in order.
const Glade kGlades[] = {
    {Rgb(0.58f, 0.86f, 0.44f), Rgb(0.50f, 0.78f, 0.36f), Rgb(1.0f, 1.0f, 0.96f), Rgb(1.0f, 0.85f, 0.2f)},   // daisies
    {Rgb(0.50f, 0.80f, 0.42f), Rgb(0.44f, 0.72f, 0.38f), Rgb(0.95f, 0.55f, 0.75f), Rgb(1.0f, 0.85f, 0.9f)},  // clover
    {Rgb(0.66f, 0.86f, 0.38f), Rgb(0.58f, 0.78f, 0.30f), Rgb(1.0f, 0.86f, 0.15f), Rgb(1.0f, 0.98f, 0.7f)},   // buttercups
    {Rgb(0.55f, 0.80f, 0.36f), Rgb(0.46f, 0.70f, 0.30f), Rgb(0.92f, 0.18f, 0.15f), Rgb(0.15f, 0.1f, 0.1f)},  // poppies
    {Rgb(0.46f, 0.78f, 0.50f), Rgb(0.40f, 0.70f, 0.46f), Rgb(0.40f, 0.55f, 0.98f), Rgb(0.9f, 0.95f, 1.0f)},  // bluebells
    {Rgb(0.56f, 0.74f, 0.50f), Rgb(0.48f, 0.66f, 0.44f), Rgb(0.65f, 0.45f, 0.88f), Rgb(0.9f, 0.85f, 1.0f)},  // lavender
    {Rgb(0.78f, 0.74f, 0.36f), Rgb(0.70f, 0.64f, 0.28f), Rgb(1.0f, 0.55f, 0.12f), Rgb(0.5f, 0.25f, 0.1f)},   // harvest
    {Rgb(0.42f, 0.62f, 0.62f), Rgb(0.36f, 0.56f, 0.58f), Rgb(0.92f, 0.96f, 1.0f), Rgb(0.7f, 0.85f, 1.0f)},   // moonlit
};

// The rounded square's measure: 1 on its edge, (u^4 + v^4)^(1/4).
float Superellipse(float u, float v) {
  // Two square roots make the fourth root. Scaling u and v by a factor scales the result by the
  // same factor, which PaintGlade uses to push a direction out to the rim.
  const float u2 = u * u, v2 = v * v;
  return std::sqrt(std::sqrt(u2 * u2 + v2 * v2));
}

// Lays the lawn pixel by pixel, then sets the flowers over its fading edge. The area outside the
// patch is left untouched.
void PaintGlade(Raster& r, int which) {
  const Glade& g = kGlades[std::clamp(which, 0, static_cast<int>(std::size(kGlades)) - 1)];
  const float w = W(r), h = H(r);
  const float cx = w * 0.5f, cy = h * 0.5f;
  // A rounded patch whose edge fades out, with mowing stripes across it.
  const float stripe = w / 9.0f;
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x) {
      // Both run from -1 to 1 over the raster, so the patch takes on its proportions.
      const float u = (static_cast<float>(x) + 0.5f - cx) / (w * 0.5f), v = (static_cast<float>(y) + 0.5f - cy) / (h * 0.5f);
      const float d = Superellipse(u, v);  // 1 at the edge
      // Full strength, 0.75, up to a measure of 0.82, then fading to nothing at 1; at 0.91 it is
      // 0.375.
      const float alpha = std::clamp((1.0f - d) / 0.18f, 0.0f, 1.0f) * 0.75f;
      if (alpha <= 0.0f) continue;
      // The share of y makes the stripes lean. At a width of 900 a stripe is 100 wide: pixel (150,
      // 0) falls in stripe 1, a dark one, and (150, 200) in stripe 2, a light one.
      const bool dark = static_cast<int>(std::floor((static_cast<float>(x) + static_cast<float>(y) * 0.35f) / stripe)) % 2 != 0;
      r.Blend(x, y, WithAlpha(dark ? g.stripe : g.lawn, alpha), 1.0f);
    }
  // Flowers along the rim.
  for (int k = 0; k < 90; ++k) {
    // The circle is split into 90 slots of 4 degrees and each flower moves on by at most 0.6 of a
    // slot, so neighbours stay at least 1.6 degrees apart and never change order.
    const float a = engine::mathf::kPi * 2.0f * (static_cast<float>(k) + Hash(k, which) * 0.6f) / 90.0f;
    const float reach = 0.86f + 0.04f * Hash(which, k);
    const float c = std::cos(a), s = std::sin(a);
    // Onto the rounded square's rim: scale the direction to its edge.
    const float edge = Superellipse(c, s);
    // Dividing by edge gives a point of measure 1. On the diagonal c and s are 0.707 and edge is
    // 0.841, so both coordinates become 0.841, farther out than a circle would put them; reach
    // then draws the flower back into the fading zone.
    const float fx = cx + c / edge * w * 0.5f * reach, fy = cy + s / edge * h * 0.5f * reach;
    Flower(r, fx, fy, w * (0.009f + 0.007f * Hash(k, 9)), g.flower, g.heart);
  }
}

// --- decorations ------------------------------------------------------------------------------------

void PaintDecoration(Raster& r, int which) {
  // The index picks a shape, not a palette, and is not clamped: anything other than 0 and 1 paints
  // the petal.
  const float w = W(r), h = H(r), cx = w * 0.5f, cy = h * 0.5f;
  switch (which) {
    case 0: {  // a dandelion seed: a stem and a tuft of fine rays
      const Color fluff{1.0f, 1.0f, 1.0f, 0.9f};
      // The stem's upper end is also where the rays begin, so the two points must be moved
      // together.
      r.Fill([=](float x, float y) { return sdf::Segment(x, y, {cx, cy - h * 0.05f}, {cx, cy + h * 0.42f}, w * 0.012f); },
             Rgb(0.85f, 0.82f, 0.7f));
      for (int k = 0; k < 11; ++k) {
        // With y down, angles between one and two times pi point upwards: the eleven rays fan from
        // 189 to 351 degrees, 16.2 apart.
        const float a = engine::mathf::kPi * (1.05f + 0.9f * static_cast<float>(k) / 10.0f);
        const Vec2 tip{cx + std::cos(a) * w * 0.4f, cy + std::sin(a) * h * 0.4f};
        r.Fill([=](float x, float y) { return sdf::Segment(x, y, {cx, cy - h * 0.05f}, tip, w * 0.01f); }, fluff);
        r.Fill([=](float x, float y) { return sdf::Circle(x, y, tip.x, tip.y, w * 0.025f); }, fluff);
      }
      break;
    }
    case 1: {  // a butterfly
      const Color wing = Rgb(1.0f, 0.62f, 0.2f), spot = Rgb(1.0f, 0.95f, 0.8f);
      // The same three shapes mirrored about the middle. Within a side the order is upper wing,
      // lower wing, spot.
      for (const float side : {-1.0f, 1.0f}) {
        r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, cx + side * w * 0.22f, cy - h * 0.1f, w * 0.22f, h * 0.2f); },
               wing);
        r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, cx + side * w * 0.18f, cy + h * 0.18f, w * 0.15f, h * 0.14f); },
               Shade(wing, -0.15f));
        r.Fill([=](float x, float y) { return sdf::Circle(x, y, cx + side * w * 0.26f, cy - h * 0.14f, w * 0.06f); }, spot);
      }
      // After both sides, so the body covers the seam where the wings meet.
      r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, cx, cy, w * 0.035f, h * 0.3f, w * 0.035f); },
             Rgb(0.3f, 0.2f, 0.15f));
      break;
    }
    default: {  // a petal
      const Color petal = Rgb(1.0f, 0.72f, 0.82f);
      r.Fill(
          [=](float x, float y) {
            // Tilted: rotate the point into the petal's frame.
            const float dx = x - cx, dy = y - cy, c = 0.8f, s = 0.6f;
            // 0.8 and 0.6 are the cosine and sine of one angle, about 37 degrees (their squares
            // add up to 1), so the petal is turned without being resized. Replace them only by
            // another such pair.
            return sdf::Ellipse(dx * c + dy * s + cx, -dx * s + dy * c + cy, cx, cy, w * 0.38f, h * 0.2f);
          },
          [=](float, float y) { return Color::Lerp(Shade(petal, 0.15f), petal, y / h); });
      break;
    }
  }
}

}  // namespace

// The position of a name in its list is the index handed to the painter, so the lists of names and
// the tables here must keep the same order. Names beyond a palette table share its last colours.
std::vector<ArtEntry> BackgroundArt::Entries() {
  std::vector<ArtEntry> out;
  const auto& meadows = GameReferences::kGamePlayBgSprites;
  for (std::size_t k = 0; k < meadows.size(); ++k)
    out.push_back({meadows[k], kMeadowSize, PaintMeadow, static_cast<int>(k), 0, kMeadowPixelsPerUnit});
  const auto& glades = GameReferences::kWorldBgSprites;
  for (std::size_t k = 0; k < glades.size(); ++k)
    out.push_back({glades[k], kGladeSize, PaintGlade, static_cast<int>(k), 0, kGladePixelsPerUnit});
  const auto& decorations = GameReferences::kDecorationSprites;
  // No pixels per unit are given, so decorations are drawn at the default resolution, unlike the
  // two larger kinds.
  for (std::size_t k = 0; k < decorations.size(); ++k)
    out.push_back({decorations[k], kDecorationSize, PaintDecoration, static_cast<int>(k), 0});
  return out;
}

}  // namespace platform
