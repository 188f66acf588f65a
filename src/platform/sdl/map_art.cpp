/*
 * Paints the level map's pictures from signed distance functions and lists them by name, size,
 * painter and a number. The number reaches the painter as its second argument, where it picks a
 * theme, a look or a state; painters with a single look ignore it. A painter measures mostly in
 * fractions of the raster's width and height and lays its fills from back to front, so the order
 * of the Fill calls is the order of the layers. Distances are negative inside a shape and y grows
 * downwards, so std::min joins two shapes and std::max keeps their common part.
 */
#include "platform/sdl/map_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/sdl/raster.h"

namespace platform {
namespace {

using engine::Color;
using engine::Vec2;

const Color kWhite = Color::white();
const Color kGold{1.0f, 0.8f, 0.2f, 1.0f};
const Color kBark{0.45f, 0.3f, 0.18f, 1.0f};
const Color kLeaf{0.27f, 0.62f, 0.22f, 1.0f};
const Color kAutumn{0.9f, 0.48f, 0.15f, 1.0f};
const Color kStone{0.6f, 0.6f, 0.64f, 1.0f};
const Color kSnow{0.95f, 0.97f, 1.0f, 1.0f};

// Grounds by theme: the colour at the top and at the bottom, and the tufts'.
struct Ground {
  // GroundArt shows bottom at both the upper and the lower edge of the picture and top halfway
  // down; tuft colours the blades of grass and goes unused for snow.
  Color top, bottom, tuft;
};
// The row is the theme number, so the order must match the ground names in Entries and the test
// for theme 3 in GroundArt.
constexpr Ground kGrounds[] = {
    {{0.55f, 0.82f, 0.38f, 1}, {0.45f, 0.74f, 0.3f, 1}, {0.36f, 0.64f, 0.24f, 1}},    // meadow
    {{0.3f, 0.58f, 0.3f, 1}, {0.24f, 0.5f, 0.26f, 1}, {0.18f, 0.42f, 0.2f, 1}},       // forest
    {{0.78f, 0.7f, 0.36f, 1}, {0.7f, 0.6f, 0.3f, 1}, {0.62f, 0.46f, 0.22f, 1}},       // autumn
    {{0.88f, 0.93f, 0.98f, 1}, {0.8f, 0.87f, 0.95f, 1}, {0.7f, 0.79f, 0.9f, 1}},      // snow
};

// The same speckle on every drawing of a theme: a tiny generator of our own.
float Hash(std::uint32_t& s) {
  // The unsigned product wraps at 32 bits, which is well defined, so a seed gives the same
  // sequence on any platform.
  s = s * 1664525u + 1013904223u;
  // Dropping the low 8 bits leaves 24, which a float holds exactly; divided by 2 to the 24th they
  // give 0 up to but not including 1. The full 32 bits could round up to 1.
  return static_cast<float>(s >> 8) / 16777216.0f;
}

// Fills a shape over its bounding box only: small shapes on a large picture.
template <class Distance>
void FillBox(Raster& r, float cx, float cy, float reach, const Distance& d, const Color& color) {
  // The margins make up for the cast, which cuts off fractions: cx 10.5 with reach 4 gives 5 to 16
  // for a shape from 6.5 to 14.5. A reach smaller than the shape's extent from the centre would
  // clip it.
  r.Fill(d, [color](float, float) { return color; }, static_cast<int>(cx - reach) - 1, static_cast<int>(cy - reach) - 1, static_cast<int>(cx + reach) + 2,
         static_cast<int>(cy + reach) + 2);
}

void GroundArt(Raster& r, int theme) {
  // There is no range check here: theme must be 0 to 3.
  const Ground& g = kGrounds[theme];
  const float w = W(r), h = H(r);
  // Lighter through the middle and alike at both edges, so stacked grounds meet without a seam.
  r.Fill([](float, float) { return -1.0f; },
         [=](float, float y) { return Color::Lerp(g.bottom, g.top, std::sin(engine::mathf::kPi * y / h)); }, 0, 0,
         r.width(), r.height());
  // A seed of its own for each theme keeps the four speckles from being copies of one another.
  std::uint32_t seed = 17u + static_cast<std::uint32_t>(theme);
  for (int k = 0; k < 70; ++k) {
    // Three draws in a fixed order, left to right: place across, place down, and a size from 2 to
    // just under 5.5 pixels. Another draw in between would rearrange the whole picture.
    const float x = Hash(seed) * w, y = Hash(seed) * h, s = 2.0f + Hash(seed) * 3.5f;
    // Snow gets pale flat patches, twice as wide as high, in place of grass; the reach of s * 2 is
    // their half width.
    if (theme == 3) {
      FillBox(r, x, y, s * 2, [=](float px, float py) { return sdf::Ellipse(px, py, x, y, s * 2.0f, s); },
              WithAlpha(kWhite, 0.55f));
      continue;
    }
    // A tuft: three short blades.
    for (int b = -1; b <= 1; ++b) {
      // The tips spread twice as far as the feet, so the blades fan out: with s = 3 the right one
      // runs from 2.1 pixels beside x to 4.2 beside and 7.8 above.
      const Vec2 foot{x + static_cast<float>(b) * s * 0.7f, y}, tip{x + static_cast<float>(b) * s * 1.4f, y - s * 2.6f};
      // The box is centred a little above the feet because the blades rise to 2.6 s over y; it
      // spans from y - 4 s to y + 2 s and so holds the 0.8 thickness too.
      FillBox(r, x, y - s, s * 3, [=](float px, float py) { return sdf::Segment(px, py, foot, tip, 0.8f); },
              WithAlpha(g.tuft, 0.8f));
    }
  }
}

void Road(Raster& r, int) {
  const float w = W(r), h = H(r);
  const Color sand{0.93f, 0.83f, 0.6f, 1.0f};
  // The distance ignores x, so the edge runs straight along the strip and stretching it lengthwise
  // does not bend it. It crosses zero half a pixel inside the upper and lower borders.
  r.Fill([=](float, float y) { return std::fabs(y - h * 0.5f) - h * 0.5f + 0.5f; }, Shade(sand, -0.3f));
  // The lighter band reaches 0.38 h to both sides of the middle, leaving a dark kerb of about 0.12
  // h: for h = 100 it covers 12 to 88.
  r.Fill([=](float, float y) { return std::fabs(y - h * 0.5f) - h * 0.38f; },
         [=](float, float y) { return Color::Lerp(Shade(sand, 0.12f), sand, y / h); });
  // Pebbles along the middle.
  for (int k = 0; k < 4; ++k) {
    // Evenly spaced at 0.15, 0.38, 0.61 and 0.84 of the width, in turn above and below the middle
    // line.
    const float cx = w * (0.15f + 0.23f * static_cast<float>(k)), cy = h * (k % 2 == 0 ? 0.38f : 0.62f);
    r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, cx, cy, w * 0.04f, h * 0.07f); }, Shade(sand, -0.15f));
  }
}

void LevelButton(Raster& r, int open) {
  // Heights are taken from the width as well, so the raster has to be square, as both button
  // entries are.
  const float w = W(r), c = w * 0.5f;
  const Color base = open != 0 ? Color{0.98f, 0.55f, 0.2f, 1.0f} : Color{0.55f, 0.58f, 0.66f, 1.0f};
  // A shadow, a dark rim, the face with a gradient and a glossy top.
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, c + w * 0.06f, w * 0.45f, w * 0.42f); },
         WithAlpha(Color{0, 0, 0, 1}, 0.25f));
  // The rim is what the face leaves uncovered: radius 0.45 w under 0.40 w shows a border of 0.05
  // w.
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.45f); }, Shade(base, -0.45f));
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.40f); },
         [=](float, float y) { return Color::Lerp(Shade(base, 0.25f), Shade(base, -0.2f), y / w); });
  // The gloss is weaker on a locked button, which makes it look duller as well as grey.
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, c - w * 0.18f, w * 0.28f, w * 0.13f); },
         WithAlpha(kWhite, open != 0 ? 0.35f : 0.2f));
  if (open == 0) {
    // A small padlock under the number.
    const float ly = c + w * 0.27f;
    // The shackle's centre lies on the upper edge of the body, whose half height is 0.05 w. The
    // lower half of the ring therefore disappears into the body of the same colour, and an arch
    // remains.
    r.Fill([=](float x, float y) { return sdf::Ring(x, y, c, ly - w * 0.05f, w * 0.05f, w * 0.014f); },
           Shade(base, -0.5f));
    r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, ly, w * 0.07f, w * 0.05f, w * 0.015f); },
           Shade(base, -0.5f));
  }
}

void StarArt(Raster& r, int look) {
  const float w = W(r), c = w * 0.5f;
  // Look 2 is the gold star, 1 the pale empty one, and any other value the grey locked one.
  const Color base = look == 2 ? kGold : look == 1 ? Color{0.95f, 0.93f, 0.85f, 1.0f} : Color{0.52f, 0.54f, 0.6f, 1.0f};
  r.Fill([=](float x, float y) { return sdf::Star(x, y, c, c * 1.06f, w * 0.48f, w * 0.21f, 5); },
         look == 2 ? Shade(base, -0.4f) : Shade(base, -0.5f));
  // Same centre as the dark star but smaller, 0.38 w against 0.48 w, so the dark one stays visible
  // as an outline.
  r.Fill([=](float x, float y) { return sdf::Star(x, y, c, c * 1.06f, w * 0.38f, w * 0.16f, 5); },
         [=](float, float y) { return Color::Lerp(Shade(base, 0.3f), base, y / w); });
}

void Pin(Raster& r, int) {
  const float w = W(r), h = H(r), c = w * 0.5f, head = w * 0.42f;
  const Color red{0.9f, 0.22f, 0.3f, 1.0f};
  // The upper corners must lie inside the head, or they would stick out as shoulders. They are
  // 0.75 head aside and about 0.5 head below its centre, so about 0.9 head away, within the
  // radius. The point ends 2 pixels above the lower border.
  const Vec2 tri[3] = {{c - head * 0.75f, head * 1.5f}, {c + head * 0.75f, head * 1.5f}, {c, h - 2.0f}};
  // Head and point are joined into one shape with std::min, so they are filled as one silhouette
  // without a seam between them.
  r.Fill([=](float x, float y) { return std::min(sdf::Circle(x, y, c, head + 2.0f, head), sdf::Polygon(x, y, tri, 3)); },
         Shade(red, -0.35f));
  // The smaller disc leaves a dark rim of 0.14 head, and the point below stays in the dark red.
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, head + 2.0f, head * 0.86f); },
         [=](float, float y) { return Color::Lerp(Shade(red, 0.3f), red, y / h); });
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, head + 2.0f, head * 0.45f); }, kWhite);
  r.Fill([=](float x, float y) { return sdf::Star(x, y, c, head + 3.0f, head * 0.38f, head * 0.16f, 5); }, kGold);
}

void Glow(Raster& r, int) {
  const float w = W(r), c = w * 0.5f;
  // The distance is negative everywhere, so each pixel is filled and the shape comes from the
  // alpha alone.
  r.Fill([](float, float) { return -1.0f; }, [=](float x, float y) {
    const float d = std::hypot(x - c, y - c) / c;  // 0 centre .. 1 edge
    // Full at 0.72 of the radius and down to nothing at 0.44 and at 1.0, so the light ends before
    // the border and the corners stay clear. Squaring softens the flanks: d = 0.86 gives 0.5 here
    // and an alpha of 0.25.
    const float ring = std::clamp(1.0f - std::fabs(d - 0.72f) / 0.28f, 0.0f, 1.0f);
    return WithAlpha(Color{1.0f, 0.95f, 0.55f, 1.0f}, ring * ring);
  });
}

void Box(Raster& r, int) {
  const float w = W(r), c = w * 0.5f;
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, c * 1.1f, w * 0.42f, w * 0.32f, w * 0.06f); }, kBark);
  // The ribbon has the same centre and half height as the box, so it runs from its top to its
  // bottom.
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, c * 1.1f, w * 0.08f, w * 0.32f, 2); }, kGold);
}

void Avatar(Raster& r, int) {
  const float w = W(r), c = w * 0.5f;
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.48f); }, Color{0.4f, 0.6f, 0.9f, 1.0f});
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c * 0.8f, w * 0.2f); }, kWhite);
  // The shoulders are a circle reaching below the disc; std::max cuts them to the disc's outline.
  // They start at 0.62 w, just under the head, which ends at 0.60 w, so a thin blue line parts the
  // two.
  r.Fill([=](float x, float y) { return std::max(sdf::Circle(x, y, c, w * 0.95f, w * 0.33f), sdf::Circle(x, y, c, c, w * 0.48f)); },
         kWhite);
}

// A round tree: trunk and three blobs of leaves.
void Tree(Raster& r, int autumn) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Color leaf = autumn != 0 ? kAutumn : kLeaf;
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, h * 0.94f, w * 0.3f, h * 0.05f); },
         WithAlpha(Color{0, 0, 0, 1}, 0.2f));
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, h * 0.78f, w * 0.07f, h * 0.17f, 3); }, kBark);
  // Columns: centre across as a share of the width, centre down as a share of the height, radius
  // as a share of the width.
  const float blobs[3][3] = {{0.32f, 0.5f, 0.24f}, {0.68f, 0.5f, 0.24f}, {0.5f, 0.32f, 0.3f}};
  // The dark discs are all laid before the light ones. In a single loop the dark edge of a later
  // blob would cut across the face of an earlier one, and the crown would fall apart into balls.
  for (const auto& b : blobs)
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, w * b[0], h * b[1], w * b[2]); }, Shade(leaf, -0.2f));
  // Smaller and moved 2 pixels left and 3 up, so the dark disc shows mostly at the lower right, as
  // shade.
  for (const auto& b : blobs)
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, w * b[0] - 2, h * b[1] - 3, w * b[2] * 0.85f); },
           [=](float, float y) { return Color::Lerp(Shade(leaf, 0.2f), leaf, y / h); });
}

// A fir: trunk and three stacked triangles, snowy tips for the snow theme.
void Pine(Raster& r, int snowy) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Color leaf = Shade(kLeaf, -0.2f);
  // The trunk spans 0.82 h to 0.98 h and so begins just where the lowest tier ends; move one and
  // the other must follow.
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, h * 0.9f, w * 0.07f, h * 0.08f, 2); }, kBark);
  for (int k = 0; k < 3; ++k) {
    // A tier starts above the end of the one before it, so no gap opens: 0.04 to 0.42, 0.26 to
    // 0.62 and 0.48 to 0.82 of the height. Going down, the later and wider tier covers the foot of
    // the earlier.
    const float top = h * (0.04f + 0.22f * static_cast<float>(k)), bottom = h * (0.42f + 0.2f * static_cast<float>(k));
    const float half = w * (0.26f + 0.11f * static_cast<float>(k));
    const Vec2 tri[3] = {{c, top}, {c + half, bottom}, {c - half, bottom}};
    r.Fill([=](float x, float y) { return sdf::Polygon(x, y, tri, 3); },
           [=](float, float y) { return Color::Lerp(Shade(leaf, 0.15f), leaf, y / h); });
    if (snowy != 0) {
      // Taking 0.45 of both the height and the half width keeps the cap's sides on the slanted
      // edges of the tier. The first cap ends at about 0.21 h, above the next tier's top at 0.26
      // h, so it is not painted over.
      const Vec2 cap[3] = {{c, top}, {c + half * 0.45f, top + (bottom - top) * 0.45f}, {c - half * 0.45f, top + (bottom - top) * 0.45f}};
      r.Fill([=](float x, float y) { return sdf::Polygon(x, y, cap, 3); }, kSnow);
    }
  }
}

void Bush(Raster& r, int look) {
  const float w = W(r), h = H(r);
  // Look 1 is autumn and 2 snow; any other value gives green leaves, though the berries below need
  // exactly 0.
  const Color leaf = look == 1 ? kAutumn : look == 2 ? kSnow : kLeaf;
  // The third column serves both half axes: times w across, and times h and a factor down.
  const float blobs[3][3] = {{0.3f, 0.6f, 0.26f}, {0.7f, 0.6f, 0.26f}, {0.5f, 0.45f, 0.32f}};
  for (const auto& b : blobs)
    r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, w * b[0], h * b[1], w * b[2], h * b[2] * 1.3f); },
           Shade(leaf, -0.2f));
  // A second pass for the same reason as in Tree: the dark edges must lie under the light faces of
  // all three blobs.
  for (const auto& b : blobs)
    r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, w * b[0], h * b[1] - 2, w * b[2] * 0.85f, h * b[2] * 1.1f); },
           [=](float, float y) { return Color::Lerp(Shade(leaf, 0.2f), leaf, y / h); });
  if (look == 0)
    for (int k = 0; k < 3; ++k) {
      // Across at 0.32, 0.50 and 0.68 of the width, the middle berry 0.1 h lower than its
      // neighbours.
      const float cx = w * (0.32f + 0.18f * static_cast<float>(k)), cy = h * (0.45f + 0.1f * static_cast<float>(k % 2));
      r.Fill([=](float x, float y) { return sdf::Circle(x, y, cx, cy, w * 0.035f); }, Color{0.9f, 0.2f, 0.25f, 1.0f});
    }
}

void Flowers(Raster& r, int) {
  const float w = W(r), h = H(r);
  // One colour for each flower: the loop below indexes this with k, so it needs at least as many
  // colours as the loop has turns.
  const Color petals[] = {{1.0f, 0.85f, 0.2f, 1}, {0.95f, 0.45f, 0.7f, 1}, kWhite, {0.6f, 0.5f, 0.95f, 1}, {1, 0.5f, 0.3f, 1}};
  for (int k = 0; k < 5; ++k) {
    const float cx = w * (0.12f + 0.19f * static_cast<float>(k)), cy = h * (k % 2 == 0 ? 0.55f : 0.35f);
    // The stem goes first, so the petals and the golden centre cover its upper end.
    r.Fill([=](float x, float y) { return sdf::Segment(x, y, {cx, cy}, {cx, h * 0.95f}, 1.2f); }, Shade(kLeaf, -0.1f));
    r.Fill([=](float x, float y) { return sdf::Star(x, y, cx, cy, w * 0.07f, w * 0.04f, 5); }, petals[k]);
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, cx, cy, w * 0.022f); }, kGold);
  }
}

void Rock(Raster& r, int snowy) {
  const float w = W(r), h = H(r);
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, w * 0.5f, h * 0.6f, w * 0.46f, h * 0.36f); }, Shade(kStone, -0.3f));
  // The lit face is smaller and shifted up and to the left, which leaves the dark stone as shade
  // at the lower right.
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, w * 0.47f, h * 0.55f, w * 0.4f, h * 0.3f); },
         [=](float, float y) { return Color::Lerp(Shade(kStone, 0.2f), kStone, y / h); });
  if (snowy != 0)
    r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, w * 0.47f, h * 0.36f, w * 0.33f, h * 0.12f); }, kSnow);
}

void Mushroom(Raster& r, int) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, h * 0.72f, w * 0.13f, h * 0.22f, 4); },
         Color{0.97f, 0.93f, 0.85f, 1.0f});
  // The second term is a half plane: the ellipse would reach down to 0.81 h, but what lies below
  // 0.47 h is cut off, which gives the cap its flat underside.
  r.Fill([=](float x, float y) { return std::max(sdf::Ellipse(x, y, c, h * 0.45f, w * 0.46f, h * 0.36f), y - h * 0.47f); },
         Color{0.88f, 0.2f, 0.2f, 1.0f});
  // The left spot sits lower, at 0.3 h, where the cap curves down; the other two are at 0.24 h.
  for (const float f : {0.3f, 0.55f, 0.72f})
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, w * f, h * (f < 0.5f ? 0.3f : 0.24f), w * 0.06f); }, kWhite);
}

void Pond(Raster& r, int) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, h * 0.5f, w * 0.48f, h * 0.44f); }, Color{0.62f, 0.52f, 0.36f, 1});
  // The water lies 0.02 h lower than the bank, so the rim is wider above than below, 0.10 h
  // against 0.06 h, as if seen at a slant.
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, h * 0.52f, w * 0.43f, h * 0.36f); },
         [=](float, float y) { return Color::Lerp(Color{0.4f, 0.72f, 0.95f, 1}, Color{0.25f, 0.55f, 0.85f, 1}, y / h); });
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, w * 0.36f, h * 0.4f, w * 0.12f, h * 0.05f); }, WithAlpha(kWhite, 0.5f));
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, w * 0.66f, h * 0.6f, w * 0.08f, h * 0.07f); }, Shade(kLeaf, 0.1f));
}

void Snowman(Raster& r, int) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, h * 0.7f, w * 0.36f); }, Shade(kSnow, -0.12f));
  // The snow disc is 0.04 w smaller than the grey one under it, which remains as an outline; the
  // head does the same.
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, h * 0.7f, w * 0.32f); }, kSnow);
  // The head follows the finished body because they overlap, and its outline must lie on top.
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, h * 0.33f, w * 0.25f); }, Shade(kSnow, -0.12f));
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, h * 0.33f, w * 0.21f); }, kSnow);
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, h * 0.1f, w * 0.18f, h * 0.07f, 2); }, Color{0.15f, 0.15f, 0.2f, 1});
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c + w * 0.06f, h * 0.36f, w * 0.05f); }, kAutumn);
}

}  // namespace

std::vector<ArtEntry> MapArt::Entries() {
  std::vector<ArtEntry> out;
  // Grounds: 1080 x 1280 canvas units, drawn at a quarter.
  const Vec2 ground{2.7f, 3.2f};
  const char* grounds[] = {"map_ground_meadow", "map_ground_forest", "map_ground_autumn", "map_ground_snow"};
  // k picks the name here and the theme in GroundArt, so both lists must keep the same order. 10.8
  // x 12.8 units at full size come to 2.7 x 3.2 at a quarter.
  for (int k = 0; k < 4; ++k) out.push_back({grounds[k], ground, GroundArt, k, 0});
  out.push_back({"map_road", {0.8f, 0.42f}, Road, 0, 0});
  out.push_back({"map_level_open", {1.3f, 1.3f}, LevelButton, 1, 0});
  // Same painter and size as the open button, so one can take the place of the other without a
  // shift.
  out.push_back({"map_level_locked", {1.3f, 1.3f}, LevelButton, 0, 0});
  out.push_back({"map_star", {0.45f, 0.45f}, StarArt, 2, 0});
  out.push_back({"map_star_empty", {0.45f, 0.45f}, StarArt, 1, 0});
  out.push_back({"map_star_locked", {0.45f, 0.45f}, StarArt, 0, 0});
  out.push_back({"map_box", {0.5f, 0.5f}, Box, 0, 0});
  out.push_back({"map_indicator", {0.9f, 1.12f}, Pin, 0, 0});
  out.push_back({"map_glow", {1.3f, 1.3f}, Glow, 0, 0});
  out.push_back({"map_avatar", {0.6f, 0.6f}, Avatar, 0, 0});
  out.push_back({"map_tree", {1.15f, 1.35f}, Tree, 0, 0});
  out.push_back({"map_tree_autumn", {1.15f, 1.35f}, Tree, 1, 0});
  out.push_back({"map_pine", {0.95f, 1.45f}, Pine, 0, 0});
  out.push_back({"map_pine_snow", {0.95f, 1.45f}, Pine, 1, 0});
  // Here the number is Bush's look, 0 to 2, whereas for the tree, the pine and the rock it is a
  // plain yes or no.
  out.push_back({"map_bush", {0.85f, 0.58f}, Bush, 0, 0});
  out.push_back({"map_bush_autumn", {0.85f, 0.58f}, Bush, 1, 0});
  out.push_back({"map_bush_snow", {0.85f, 0.58f}, Bush, 2, 0});
  out.push_back({"map_flowers", {0.8f, 0.48f}, Flowers, 0, 0});
  out.push_back({"map_rock", {0.65f, 0.45f}, Rock, 0, 0});
  out.push_back({"map_rock_snow", {0.65f, 0.45f}, Rock, 1, 0});
  out.push_back({"map_mushroom", {0.48f, 0.52f}, Mushroom, 0, 0});
  out.push_back({"map_pond", {1.6f, 0.85f}, Pond, 0, 0});
  out.push_back({"map_snowman", {0.75f, 1.0f}, Snowman, 0, 0});
  return out;
}

}  // namespace platform
