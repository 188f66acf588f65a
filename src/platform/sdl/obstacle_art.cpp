/*
 * Paints the board's obstacles and their break effects in code, and lists them for the caller as
 * named entries. Entries() pairs a sprite name with a size, a painter and one int, and the painter
 * reads that int as its state: a colour, a hit count, or a variant and a count packed together. A
 * painter lays down shapes with Raster::Fill from back to front, so the order of its calls decides
 * what covers what. Shapes are signed distances, negative inside: min joins two, max keeps their
 * overlap, and max with a negated one cuts it out. Lengths are shares of the raster's width and
 * height, so a picture keeps its look at another resolution. The packing is written in Entries()
 * and undone in the painters, so the two must change together.
 */
#include "platform/sdl/obstacle_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/sdl/raster.h"
#include "platform/sdl/sprite_art.h"

namespace platform {
namespace {

using engine::Color;
using engine::Vec2;

// Indexed by the same colour number that Entries() hands to SpriteArt::ColorName(), so the order
// here must follow those names. CandyJar also draws its sweets from this table with k % 5, so a
// change in its length has to reach that line and the loop in Entries().
constexpr Color kIceTints[] = {
    {0.35f, 0.60f, 1.00f, 0.85f},  // blue
    {0.40f, 0.85f, 0.40f, 0.85f},  // green
    {1.00f, 0.85f, 0.30f, 0.85f},  // yellow
    {1.00f, 0.55f, 0.85f, 0.85f},  // pink
    {0.95f, 0.35f, 0.32f, 0.85f},  // red
};
const Color kWhite = Color::white();
const Color kIce{0.78f, 0.92f, 1.0f, 0.78f};
const Color kWood{0.55f, 0.34f, 0.17f, 1.0f};

// Returns a colour function for Fill. The blend runs over the whole raster, not over the shape
// being filled: at y = h / 4 the colour is a quarter of the way to bottom, and a small shape shows
// just its slice of the range. It captures h and the colours by value, so it does not depend on r
// afterwards.
auto Vertical(const Raster& r, Color top, Color bottom) {
  const float h = H(r);
  return [=](float, float y) { return Color::Lerp(top, bottom, engine::mathf::Clamp01(y / h)); };
}

// A jagged crack from a towards b, kinked at a few fixed points.
void Crack(Raster& r, Vec2 a, Vec2 b, float width, const Color& colour) {
  // n is d turned a quarter turn and cut to 0.18 of its length, which pushes the kinks sideways in
  // proportion to the crack. From (0, 0) to (10, 0), n is (0, 1.8), and the kinks fall at (3, 1.8)
  // and (6, -1.8), one on either side of the straight line.
  const Vec2 d{b.x - a.x, b.y - a.y};
  const Vec2 n{-d.y * 0.18f, d.x * 0.18f};
  const Vec2 points[] = {
      a, {a.x + d.x * 0.3f + n.x, a.y + d.y * 0.3f + n.y}, {a.x + d.x * 0.6f - n.x, a.y + d.y * 0.6f - n.y}, b};
  // Four points make three strokes; k + 1 ends at 3, the last point.
  for (int k = 0; k < 3; ++k)
    r.Fill([=](float x, float y) { return sdf::Segment(x, y, points[k], points[k + 1], width); }, colour);
}

void Highlight(Raster& r, float cx, float cy, float rx, float ry) {
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, cx, cy, rx, ry); }, WithAlpha(kWhite, 0.5f));
}

// --- over-layers ------------------------------------------------------------------

void SpiderDead(Raster& r, int) {
  const float w = W(r), c = w * 0.5f;
  const Color body{0.16f, 0.13f, 0.18f, 1.0f};
  for (int k = 0; k < 4; ++k)
    for (const float side : {-1.0f, 1.0f}) {
      // The four pairs of legs start 0.04 w apart, from 0.05 w below the centre to 0.07 w above
      // it. Knees and feet lie above the hips (y grows downward) and the feet turn back inward,
      // which gives the curled-up legs. The highest foot is at 0.5 - 0.07 - 0.34 = 0.09 w, still
      // inside the picture.
      const float y0 = c + w * 0.05f - w * 0.04f * static_cast<float>(k);
      const Vec2 hip{c + side * w * 0.1f, y0}, knee{c + side * w * 0.28f, y0 - w * 0.2f},
          foot{c + side * w * 0.2f, y0 - w * 0.34f};
      r.Fill(
          [=](float x, float y) {
            return std::min(sdf::Segment(x, y, hip, knee, w * 0.022f), sdf::Segment(x, y, knee, foot, w * 0.018f));
          },
          body);
    }
  // Painted after the legs so that it hides the hips, which all lie inside this ellipse.
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, c + w * 0.06f, w * 0.17f, w * 0.18f); }, body);
  // Crossed-out eyes: it is done for.
  for (const float side : {-1.0f, 1.0f}) {
    const float ex = c + side * w * 0.07f, ey = c + w * 0.02f, s = w * 0.035f;
    r.Fill(
        [=](float x, float y) {
          return std::min(sdf::Segment(x, y, {ex - s, ey - s}, {ex + s, ey + s}, w * 0.01f),
                          sdf::Segment(x, y, {ex - s, ey + s}, {ex + s, ey - s}, w * 0.01f));
        },
        kWhite);
  }
}

void SpiderThread(Raster& r, int) {
  const float w = W(r), h = H(r);
  r.Fill(
      [=](float x, float y) {
        // Runs from the top edge to the bottom edge, with no margin at either end.
        return sdf::Segment(x, y, {w * 0.5f, 0.0f}, {w * 0.5f, h}, w * 0.06f);
      },
      WithAlpha(kWhite, 0.7f));
}

// small is 1 for the loose leaf of the effect, which is opaque; the leaf lying over a cell gets 0
// and lets a little of what is beneath show through.
void Leaf(Raster& r, int small) {
  const float w = W(r), c = w * 0.5f;
  const Color green{0.35f, 0.72f, 0.25f, small != 0 ? 1.0f : 0.92f};
  const float a = 0.7f, ca = std::cos(a), sa = std::sin(a);
  r.Fill(
      [=](float x, float y) {
        // Turns the point by 0.7 radians about the centre into the leaf's own axes, u along it and
        // v across, so that a plain upright ellipse can be tested. The leaf's tip, 0.44 w from the
        // centre along (ca, sa), comes out as u = 0.44 w, v = 0.
        const float u = (x - c) * ca + (y - c) * sa, v = -(x - c) * sa + (y - c) * ca;
        return sdf::Ellipse(u, v, 0.0f, 0.0f, w * 0.44f, w * 0.24f);
      },
      Vertical(r, Shade(green, 0.2f), Shade(green, -0.2f)));
  // The midrib follows the same direction (ca, sa) in picture coordinates. It reaches 0.3 w each
  // way against the leaf's 0.44 w, so it stops short of both tips. A change of angle moves both,
  // as they share ca and sa.
  r.Fill(
      [=](float x, float y) {
        return sdf::Segment(x, y, {c - w * 0.3f * ca, c - w * 0.3f * sa}, {c + w * 0.3f * ca, c + w * 0.3f * sa},
                            w * 0.012f);
      },
      Shade(green, -0.35f));
}

// --- ice ------------------------------------------------------------------------------

void IceBlock(Raster& r, const Color& tint) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, h * 0.5f, w * 0.46f, h * 0.46f, w * 0.12f); },
         Shade(tint, -0.25f));
  // Smaller than the dark box under it by 0.04 of the size on every side; what stays visible of
  // the dark one is the block's rim.
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, h * 0.5f, w * 0.42f, h * 0.42f, w * 0.1f); },
         Vertical(r, Shade(tint, 0.35f), tint));
  const Vec2 glint[] = {{w * 0.18f, h * 0.3f}, {w * 0.34f, h * 0.14f}, {w * 0.44f, h * 0.14f}, {w * 0.18f, h * 0.42f}};
  // The shape borrows glint by reference, so it must not be kept beyond this function.
  r.Fill([&](float x, float y) { return sdf::Polygon(x, y, glint, 4); }, WithAlpha(kWhite, 0.55f));
}

// Layered ice: one slab per layer left, the outer ones cracked thin.
void Breakable(Raster& r, int layers) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  IceBlock(r, kIce);
  // One layer adds no outline, two add one, three add two, each 0.1 further in: half-widths of
  // 0.32 w and 0.22 w. The inset eats up the 0.42 it starts from, so this suits the one to three
  // layers that Entries() asks for, not a large count.
  for (int k = 1; k < layers; ++k) {
    const float inset = 0.1f * static_cast<float>(k);
    r.Fill(
        [=](float x, float y) {
          // The absolute value of a distance is small on both sides of the edge, so taking 0.018 w
          // from it leaves a line of twice that width along the edge instead of a filled box.
          // IceCube and CandyJar draw their outlines the same way.
          return std::fabs(sdf::RoundedBox(x, y, c, h * 0.5f, w * (0.42f - inset), h * (0.42f - inset), w * 0.08f)) -
                 w * 0.018f;
        },
        WithAlpha(kWhite, 0.75f));
  }
  if (layers == 1) Crack(r, {w * 0.62f, h * 0.12f}, {w * 0.45f, h * 0.8f}, w * 0.012f, WithAlpha(kWhite, 0.9f));
}

// A collectible ball frozen in a cube; cracked at its last hit point.
void IceCube(Raster& r, int cracked) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Color gold{1.0f, 0.7f, 0.2f, 1.0f};
  // Ball and star come first because the ice is a translucent sheet over them. Painted later, they
  // would seem to lie in front of the cube.
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, h * 0.52f, w * 0.24f); },
         Vertical(r, Shade(gold, 0.3f), Shade(gold, -0.2f)));
  r.Fill([=](float x, float y) { return sdf::Star(x, y, c, h * 0.53f, w * 0.14f, w * 0.06f, 5); },
         WithAlpha(kWhite, 0.85f));
  // The cracked cube gets a fainter sheet, 0.35 against 0.55, so the ball shows more clearly once
  // the ice has been hit.
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, h * 0.5f, w * 0.45f, h * 0.45f, w * 0.12f); },
         WithAlpha(kIce, cracked != 0 ? 0.35f : 0.55f));
  r.Fill(
      [=](float x, float y) {
        return std::fabs(sdf::RoundedBox(x, y, c, h * 0.5f, w * 0.45f, h * 0.45f, w * 0.12f)) - w * 0.025f;
      },
      WithAlpha(kWhite, 0.85f));
  Highlight(r, w * 0.3f, h * 0.22f, w * 0.12f, h * 0.05f);
  // The two cracks start near opposite sides and end close to the middle, without meeting.
  if (cracked != 0) {
    Crack(r, {w * 0.1f, h * 0.3f}, {w * 0.55f, h * 0.5f}, w * 0.014f, kWhite);
    Crack(r, {w * 0.9f, h * 0.75f}, {w * 0.5f, h * 0.55f}, w * 0.014f, kWhite);
  }
}

// colour indexes the table directly and has to be 0 to 4.
void ColourIce(Raster& r, int colour) { IceBlock(r, kIceTints[colour]); }

// --- cookies and bamboo -----------------------------------------------------------------

// packed: variant * 4 + bites taken (0..2).
void Cookie(Raster& r, int packed) {
  // Packed 6, for example, is variant 1 with 2 bites. The factor 4 is the one Entries() multiplies
  // the variant by.
  const int variant = packed / 4, bites = packed % 4;
  const float w = W(r), c = w * 0.5f;
  const Color dough[] = {{0.86f, 0.62f, 0.32f, 1.0f}, {0.62f, 0.4f, 0.22f, 1.0f}, {0.93f, 0.78f, 0.5f, 1.0f}};
  const Color base = dough[variant % 3];
  const Vec2 biteAt[] = {{0.9f, 0.18f}, {0.12f, 0.82f}};
  // The outline with the bites already cut out. The rim, the face and the chips all build on it,
  // so a bite goes through every one of them. The k < 2 test keeps the index inside biteAt, since
  // packed % 4 can also give 3.
  const auto shape = [=](float x, float y) {
    float d = sdf::Circle(x, y, c, c, w * 0.43f);
    for (int k = 0; k < bites && k < 2; ++k)
      d = std::max(d, -sdf::Circle(x, y, w * biteAt[k].x, w * biteAt[k].y, w * 0.2f));
    return d;
  };
  r.Fill(shape, Shade(base, -0.3f));
  // Adding to a distance shrinks the shape, here by 0.03 w, so the darker fill beneath is left as
  // a rim that also follows the bitten edges.
  r.Fill([=](float x, float y) { return shape(x, y) + w * 0.03f; }, Vertical(r, Shade(base, 0.2f), base));
  const Vec2 chips[] = {{0.35f, 0.35f}, {0.6f, 0.3f}, {0.5f, 0.55f}, {0.3f, 0.62f}, {0.68f, 0.66f}};
  // Chips are kept 0.05 w inside the outline, so a bite trims those near it. The chip at (0.3,
  // 0.62) is 0.27 w from the second bite's centre; its radius of 0.05 w reaches into the margin,
  // which ends at 0.25 w.
  for (const Vec2 p : chips)
    r.Fill([=](float x,
               float y) { return std::max(sdf::Circle(x, y, w * p.x, w * p.y, w * 0.05f), shape(x, y) + w * 0.05f); },
           Color{0.3f, 0.17f, 0.1f, 1.0f});
}

// packed: stalks (1..3, 0 lying) * 2 + cracked.
void Bamboo(Raster& r, int packed) {
  // Packed 7 is three cracked stalks and packed 4 is two whole ones. Packed 0 and 1 leave no
  // stalks, which stands for the lying form, drawn as two stalks one above the other.
  const int stalks = packed / 2;
  const bool cracked = packed % 2 != 0;
  const float w = W(r), h = H(r);
  const Color green{0.48f, 0.74f, 0.28f, 1.0f};
  const bool lying = stalks == 0;
  const int count = lying ? 2 : stalks;
  for (int k = 0; k < count; ++k) {
    // Centres of equal shares of the picture: 1/6, 1/2 and 5/6 for three stalks.
    const float at = (static_cast<float>(k) + 0.5f) / static_cast<float>(count);
    // Three stalks get a half-width of 0.4 / 3 + 0.04 = 0.173 w, slightly more than half their
    // spacing, so neighbours overlap and leave no gap. For one or two stalks this gives 0.44 w and
    // 0.24 w, which the min in stalk cuts to 0.22 w.
    const float half = (lying ? h : w) * 0.4f / static_cast<float>(count) + w * 0.04f;
    const auto stalk = [=](float x, float y) {
      return lying ? sdf::RoundedBox(x, y, w * 0.5f, h * at, w * 0.46f, std::min(half, h * 0.22f), w * 0.05f)
                   : sdf::RoundedBox(x, y, w * at, h * 0.5f, std::min(half, w * 0.22f), h * 0.46f, w * 0.05f);
    };
    r.Fill(stalk, Shade(green, -0.3f));
    r.Fill([=](float x, float y) { return stalk(x, y) + w * 0.025f; }, Shade(green, 0.1f));
    for (const float joint : {0.33f, 0.66f})
      r.Fill(
          [=](float x, float y) {
            // A band about the joint's line, endless by itself; the max with stalk clips it to the
            // stalk. It goes across the stalk, so it is measured along x when lying and along y
            // when standing.
            const float d = lying ? std::fabs(x - w * joint) - w * 0.018f : std::fabs(y - h * joint) - h * 0.018f;
            return std::max(d, stalk(x, y));
          },
          Shade(green, -0.35f));
    // The crack runs along the stalk for 0.76 of the picture, and Crack() kinks it sideways by
    // 0.18 of that, 0.137. This stays inside even the thinnest stalk, whose half-width is 0.173.
    if (cracked) {
      const Vec2 a = lying ? Vec2{w * 0.12f, h * at} : Vec2{w * at, h * 0.12f};
      const Vec2 b = lying ? Vec2{w * 0.88f, h * at} : Vec2{w * at, h * 0.88f};
      Crack(r, a, b, w * 0.012f, Color{0.25f, 0.3f, 0.1f, 1.0f});
    }
  }
}

// --- globe, candle, ghost, coconut ----------------------------------------------------------

void Globe(Raster& r, int lit) {
  const float w = W(r), c = w * 0.5f;
  const Color brass{0.75f, 0.58f, 0.25f, 1.0f};
  // The glow goes down first, behind base and glass. Its alpha falls from 0.8 at the centre to 0
  // at 0.48 w, exactly the circle's radius, so it ends without a visible edge. At the rim of the
  // glass, 0.34 w out, about 0.23 is left.
  if (lit != 0)
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, w * 0.42f, w * 0.48f); },
           [=](float x, float y) {
             const float d = engine::mathf::Clamp01(std::hypot(x - c, y - w * 0.42f) / (w * 0.48f));
             return WithAlpha(Color{1.0f, 0.9f, 0.4f, 1.0f}, (1.0f - d) * 0.8f);
           });
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, w * 0.84f, w * 0.22f, w * 0.09f, w * 0.04f); }, brass);
  const Color glass = lit != 0 ? Color{1.0f, 0.92f, 0.55f, 0.95f} : Color{0.7f, 0.8f, 0.9f, 0.7f};
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, w * 0.42f, w * 0.34f); },
         Vertical(r, Shade(glass, 0.2f), glass));
  // This stroke and the next meet at (c, 0.36 w) and form the filament, orange when lit and grey
  // when not.
  r.Fill(
      [=](float x, float y) {
        return sdf::Segment(x, y, {c - w * 0.08f, w * 0.5f}, {c, w * 0.36f}, w * 0.015f);
      },
      lit != 0 ? Color{1.0f, 0.6f, 0.1f, 1.0f} : Color{0.4f, 0.4f, 0.45f, 1.0f});
  r.Fill(
      [=](float x, float y) {
        return sdf::Segment(x, y, {c, w * 0.36f}, {c + w * 0.08f, w * 0.5f}, w * 0.015f);
      },
      lit != 0 ? Color{1.0f, 0.6f, 0.1f, 1.0f} : Color{0.4f, 0.4f, 0.45f, 1.0f});
  Highlight(r, w * 0.38f, w * 0.26f, w * 0.09f, w * 0.05f);
}

void Candle(Raster& r, int) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Color wax{0.96f, 0.9f, 0.78f, 1.0f};
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, h * 0.88f, w * 0.36f, h * 0.07f); },
         Color{0.6f, 0.45f, 0.3f, 1.0f});
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, h * 0.55f, w * 0.2f, h * 0.33f, w * 0.04f); },
         [=](float x, float) {
           // Shades across the candle, not down it: the left side, at c - 0.2 w, gives 0 and the
           // right side, at c + 0.2 w, gives 1.
           return Color::Lerp(Shade(wax, 0.1f), Shade(wax, -0.2f),
                              engine::mathf::Clamp01((x - c + w * 0.2f) / (w * 0.4f)));
         });
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c + w * 0.1f, h * 0.3f, w * 0.05f, h * 0.09f); },
         Shade(wax, 0.15f));
  // The wick stays bare here; the flame is a sprite of its own, candle_flame.
  r.Fill(
      [=](float x, float y) {
        return sdf::Segment(x, y, {c, h * 0.22f}, {c, h * 0.12f}, w * 0.015f);
      },
      Color{0.2f, 0.2f, 0.2f, 1.0f});
}

void Flame(Raster& r, int) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  // A round bottom joined with a triangle for the tip. s scales both, so the inner flame keeps the
  // outline's form: its tip is at 0.62 - 0.55 * 0.55 = 0.32 h, the outer one's at 0.07 h. The
  // temporary array lives until the return expression is done, which covers the Polygon call that
  // reads its data().
  const auto drop = [=](float x, float y, float s) {
    return std::min(
        sdf::Circle(x, y, c, h * 0.65f, w * 0.3f * s),
        sdf::Polygon(x, y,
                     std::array<Vec2, 3>{Vec2{c - w * 0.28f * s, h * 0.62f}, Vec2{c, h * (0.62f - 0.55f * s)},
                                         Vec2{c + w * 0.28f * s, h * 0.62f}}
                         .data(),
                     3));
  };
  r.Fill([=](float x, float y) { return drop(x, y, 1.0f); }, Color{1.0f, 0.55f, 0.1f, 0.95f});
  r.Fill([=](float x, float y) { return drop(x, y, 0.55f); }, Color{1.0f, 0.95f, 0.5f, 1.0f});
}

void Ghost(Raster& r, int) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Color sheet{0.97f, 0.97f, 1.0f, 0.92f};
  const auto shape = [=](float x, float y) {
    float d = std::min(sdf::Circle(x, y, c, h * 0.4f, w * 0.32f),
                       sdf::RoundedBox(x, y, c, h * 0.6f, w * 0.32f, h * 0.22f, 0.0f));
    // The circles sit at 0.29, 0.5 and 0.71 w with their centres below the hem. The body ends at
    // 0.82 h and the circles reach up to 0.79 in a square picture, so they take only shallow
    // notches out of it.
    for (int k = 0; k < 3; ++k)  // the hem's scallops
      d = std::max(d, -sdf::Circle(x, y, w * (0.29f + 0.21f * static_cast<float>(k)), h * 0.86f, w * 0.07f));
    return d;
  };
  r.Fill(shape, Shade(sheet, -0.2f));
  r.Fill([=](float x, float y) { return shape(x, y) + w * 0.025f; }, sheet);
  for (const float side : {-1.0f, 1.0f})
    r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c + side * w * 0.11f, h * 0.38f, w * 0.05f, h * 0.075f); },
           Color{0.15f, 0.15f, 0.25f, 1.0f});
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, h * 0.56f, w * 0.06f, h * 0.04f); },
         Color{0.15f, 0.15f, 0.25f, 1.0f});
}

void Coconut(Raster& r, int) {
  const float w = W(r), c = w * 0.5f;
  const Color shell{0.45f, 0.28f, 0.15f, 1.0f};
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.42f); }, Shade(shell, -0.3f));
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.39f); }, Vertical(r, Shade(shell, 0.25f), shell));
  for (int k = 0; k < 6; ++k) {  // fibres
    // Angles from 0.4 to 2.9 radians begin the fibres in the lower half, as y grows downward, away
    // from the upper two eyes. The outer end is turned 0.3 radians further, so the fibres slant
    // instead of pointing straight out.
    const float a = 0.4f + 0.5f * static_cast<float>(k);
    r.Fill(
        [=](float x, float y) {
          return std::max(
              sdf::Segment(x, y, {c + std::cos(a) * w * 0.18f, c + std::sin(a) * w * 0.18f},
                           {c + std::cos(a + 0.3f) * w * 0.36f, c + std::sin(a + 0.3f) * w * 0.36f}, w * 0.008f),
              sdf::Circle(x, y, c, c, w * 0.38f));
        },
        Shade(shell, -0.35f));
  }
  for (const Vec2 p : {Vec2{0.42f, 0.36f}, Vec2{0.58f, 0.36f}, Vec2{0.5f, 0.5f}})
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, w * p.x, w * p.y, w * 0.045f); },
           Color{0.2f, 0.12f, 0.06f, 1.0f});
}

// --- 2 x 2 items -------------------------------------------------------------------------------

// packed: variant * 3 + hits taken (0..2): fewer candies each hit, a crack at the last.
void CandyJar(Raster& r, int packed) {
  // Packed 5 is variant 1 after 2 hits, the sprite candy2_3. The factor is 3 here, where Cookie
  // uses 4.
  const int variant = packed / 3, hits = packed % 3;
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Color lids[] = {{0.9f, 0.3f, 0.45f, 1.0f}, {0.3f, 0.6f, 0.95f, 1.0f}, {0.55f, 0.8f, 0.3f, 1.0f}};
  const Color lid = lids[variant % 3];
  const auto jar = [=](float x, float y) {
    return sdf::RoundedBox(x, y, c, h * 0.57f, w * 0.4f, h * 0.37f, w * 0.14f);
  };
  // The glass body goes under the candies and its outline over them, so the rim stays unbroken
  // where a candy comes close to it.
  r.Fill(jar, Color{0.75f, 0.88f, 0.95f, 0.45f});
  // 9, 6 or 3 candies. They fill rows of three from the bottom up, so each hit takes away the top
  // row.
  const int candies = 9 - 3 * hits;
  for (int k = 0; k < candies; ++k) {
    const float cx = w * (0.3f + 0.2f * static_cast<float>(k % 3)),
                cy = h * (0.82f - 0.17f * static_cast<float>(k / 3));
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, cx, cy, w * 0.08f); },
           Vertical(r, Shade(kIceTints[k % 5], 0.2f), Shade(kIceTints[k % 5], -0.1f)));
  }
  r.Fill([=](float x, float y) { return std::fabs(jar(x, y)) - w * 0.012f; }, WithAlpha(kWhite, 0.85f));
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, h * 0.16f, w * 0.3f, h * 0.06f, w * 0.03f); },
         Vertical(r, Shade(lid, 0.25f), Shade(lid, -0.25f)));
  Highlight(r, w * 0.25f, h * 0.45f, w * 0.04f, h * 0.16f);
  if (hits == 2) Crack(r, {w * 0.7f, h * 0.25f}, {w * 0.55f, h * 0.7f}, w * 0.008f, kWhite);
}

void Tennis(Raster& r, int) {
  // Taken from the shorter side, so the ball stays round and inside the picture when it is not
  // square.
  const float w = W(r), h = H(r), c = w * 0.5f, m = h * 0.5f, rad = std::min(w, h) * 0.45f;
  const Color felt{0.8f, 0.92f, 0.2f, 1.0f};
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, m, rad); }, Shade(felt, -0.3f));
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, m, rad * 0.95f); },
         [=](float x, float y) {
           // Brightest at a point up and to the left of the centre. The farthest point of the face
           // is about 0.42 + 0.95 = 1.37 rad from there, just short of the 1.4 rad where the shade
           // would be full.
           const float d =
               engine::mathf::Clamp01(std::hypot(x - (c - rad * 0.3f), y - (m - rad * 0.3f)) / (rad * 1.4f));
           return Color::Lerp(Shade(felt, 0.3f), Shade(felt, -0.15f), d);
         });
  for (const float side : {-1.0f, 1.0f})
    r.Fill(
        [=](float x, float y) {
          // Each seam is part of a ring centred outside the ball, 1.25 rad to the side. With a
          // radius of 0.9 rad it crosses the middle height 0.35 rad from the ball's centre, and
          // the max cuts off what lies beyond the face.
          return std::max(sdf::Ring(x, y, c + side * rad * 1.25f, m, rad * 0.9f, rad * 0.035f),
                          sdf::Circle(x, y, c, m, rad * 0.95f));
        },
        kWhite);
}

void MilkCrate(Raster& r, int) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Color red{0.85f, 0.22f, 0.2f, 1.0f};
  // The crate starts at 0.62 - 0.34 = 0.28 h and leaves the space above it clear. The bottles are
  // a separate sprite, milk_bottle.
  const auto crate = [=](float x, float y) {
    return sdf::RoundedBox(x, y, c, h * 0.62f, w * 0.47f, h * 0.34f, w * 0.05f);
  };
  r.Fill(crate, Shade(red, -0.3f));
  r.Fill([=](float x, float y) { return crate(x, y) + w * 0.02f; }, Vertical(r, Shade(red, 0.2f), Shade(red, -0.1f)));
  for (int k = 0; k < 4; ++k)  // the crate's slots
    r.Fill(
        [=](float x, float y) {
          return sdf::RoundedBox(x, y, w * (0.2f + 0.2f * static_cast<float>(k)), h * 0.78f, w * 0.06f, h * 0.1f,
                                 w * 0.02f);
        },
        Shade(red, -0.4f));
}

void MilkBottle(Raster& r, int) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  // Body and neck overlap between 0.28 h and 0.36 h, so their union has one outline and the inset
  // white fill below shows no seam between them.
  const auto bottle = [=](float x, float y) {
    return std::min(sdf::RoundedBox(x, y, c, h * 0.62f, w * 0.4f, h * 0.34f, w * 0.14f),
                    sdf::RoundedBox(x, y, c, h * 0.22f, w * 0.18f, h * 0.14f, w * 0.04f));
  };
  r.Fill(bottle, Color{0.7f, 0.75f, 0.8f, 1.0f});
  r.Fill([=](float x, float y) { return bottle(x, y) + w * 0.04f; }, kWhite);
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, h * 0.08f, w * 0.2f, h * 0.05f, w * 0.03f); },
         Color{0.3f, 0.55f, 0.9f, 1.0f});
  // The label's half-width of 0.36 w equals the body's 0.4 w less the 0.04 w rim, so it spans the
  // white and leaves the rim showing.
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, h * 0.64f, w * 0.36f, h * 0.1f, 0.0f); },
         Color{0.3f, 0.55f, 0.9f, 0.9f});
}

void Bookshelf(Raster& r, int) {
  const float w = W(r), h = H(r);
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, w * 0.5f, h * 0.5f, w * 0.47f, h * 0.47f, w * 0.03f); },
         Shade(kWood, -0.25f));
  // The dark recess must come before the boards. They are a little wider, 0.45 w against 0.42 w,
  // so their ends run into the frame.
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, w * 0.5f, h * 0.5f, w * 0.42f, h * 0.43f, 0.0f); },
         Shade(kWood, -0.5f));
  // The two boards the books stand on (under the books' positions).
  for (const float board : {0.453f, 0.83f})
    r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, w * 0.5f, h * board, w * 0.45f, h * 0.025f, 0.0f); },
           Vertical(r, Shade(kWood, 0.25f), kWood));
}

void Book(Raster& r, int k) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Color covers[] = {
      {0.8f, 0.25f, 0.25f, 1.0f}, {0.25f, 0.45f, 0.85f, 1.0f}, {0.3f, 0.7f, 0.35f, 1.0f}, {0.9f, 0.7f, 0.2f, 1.0f}};
  // The remainder keeps a larger k within the four covers. The effect_book entry passes 0 and so
  // looks the same as book_0.
  const Color cover = covers[k % 4];
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, h * 0.5f, w * 0.4f, h * 0.46f, w * 0.04f); },
         Shade(cover, -0.3f));
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, h * 0.5f, w * 0.34f, h * 0.42f, w * 0.03f); }, cover);
  for (const float band : {0.25f, 0.75f})
    r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, h * band, w * 0.34f, h * 0.03f, 0.0f); },
           Color{1.0f, 0.88f, 0.4f, 1.0f});
}

// --- effects ------------------------------------------------------------------------------------

void Crumb(Raster& r, int) {
  const float w = W(r);
  for (const Vec2 p : {Vec2{0.3f, 0.4f}, Vec2{0.62f, 0.3f}, Vec2{0.55f, 0.68f}})
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, w * p.x, w * p.y, w * 0.14f); },
           Color{0.93f, 0.72f, 0.35f, 1.0f});
}

void Thread(Raster& r, int) {
  const float w = W(r);
  for (int k = 0; k < 3; ++k) {
    // Angles of 0, 1 and 2 radians: each strand runs 0.4 w both ways through the centre, and
    // together they make a loose six-pointed star.
    const float a = 1.0f * static_cast<float>(k);
    r.Fill(
        [=](float x, float y) {
          return sdf::Segment(x, y, {w * 0.5f - std::cos(a) * w * 0.4f, w * 0.5f - std::sin(a) * w * 0.4f},
                              {w * 0.5f + std::cos(a) * w * 0.4f, w * 0.5f + std::sin(a) * w * 0.4f}, w * 0.03f);
        },
        WithAlpha(kWhite, 0.85f));
  }
}

void Splinter(Raster& r, int) {
  const float w = W(r);
  const Vec2 sliver[] = {{w * 0.1f, w * 0.62f}, {w * 0.85f, w * 0.2f}, {w * 0.92f, w * 0.32f}, {w * 0.2f, w * 0.8f}};
  // Borrows sliver by reference, so as in IceBlock the shape must not outlive this call.
  r.Fill([&](float x, float y) { return sdf::Polygon(x, y, sliver, 4); }, Color{0.72f, 0.55f, 0.28f, 1.0f});
}

void MilkSplash(Raster& r, int) {
  const float w = W(r);
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, w * 0.5f, w * 0.58f, w * 0.3f); }, WithAlpha(kWhite, 0.95f));
  for (const Vec2 p : {Vec2{0.2f, 0.3f}, Vec2{0.8f, 0.28f}, Vec2{0.5f, 0.12f}})
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, w * p.x, w * p.y, w * 0.08f); }, WithAlpha(kWhite, 0.9f));
}

}  // namespace

// Builds the list afresh on each call. The fourth field of an entry is the int given to its
// painter; painters that need no state take it unnamed, to share one signature.
std::vector<ArtEntry> ObstacleArt::Entries() {
  std::vector<ArtEntry> out;
  const Vec2 item{1.0f, 1.0f};
  // Slightly larger than an item, so the leaf covers the edges of what it lies over.
  const Vec2 cell{1.16f, 1.1f};
  out.push_back({"spider_dead", {0.9f, 0.9f}, SpiderDead, 0, 0});
  out.push_back({"spider_thread", {0.06f, 0.6f}, SpiderThread, 0, 0});
  out.push_back({"leaf", cell, Leaf, 0, 0});
  // The int is the number of layers left, so the plain name is the last stage and not the first.
  out.push_back({"breakable", item, Breakable, 1, 0});
  out.push_back({"breakable_layer2", item, Breakable, 2, 0});
  out.push_back({"breakable_layer3", item, Breakable, 3, 0});
  out.push_back({"ice_cube", item, IceCube, 0, 0});
  out.push_back({"ice_cube_cracked", item, IceCube, 1, 0});
  for (int c = 0; c < 5; ++c) out.push_back({std::string("ice") + SpriteArt::ColorName(c), item, ColourIce, c, 0});
  for (int v = 0; v < 3; ++v) {
    const std::string base = "cookies" + std::to_string(v + 1);
    // The suffix counts stages, not bites: for v = 1, cookies2, cookies2_2 and cookies2_3 pack to
    // 4, 5 and 6, with 0, 1 and 2 bites.
    out.push_back({base, item, Cookie, v * 4, 0});
    out.push_back({base + "_2", item, Cookie, v * 4 + 1, 0});
    out.push_back({base + "_3", item, Cookie, v * 4 + 2, 0});
  }
  for (int s = 1; s <= 3; ++s) {
    const std::string base = "bamboo" + std::to_string(s);
    out.push_back({base, item, Bamboo, s * 2, 0});
    out.push_back({base + "_cracked", item, Bamboo, s * 2 + 1, 0});
  }
  // No stalks, the code Bamboo() reads as lying; the cracked form adds 1 as for the standing ones.
  out.push_back({"bamboo_horizontal", item, Bamboo, 0, 0});
  out.push_back({"bamboo_horizontal_cracked", item, Bamboo, 1, 0});
  out.push_back({"global_light", item, Globe, 0, 0});
  out.push_back({"global_light_on", item, Globe, 1, 0});
  out.push_back({"item_candle", item, Candle, 0, 0});
  out.push_back({"candle_flame", {0.3f, 0.4f}, Flame, 0, 0});
  out.push_back({"item_ghost", item, Ghost, 0, 0});
  out.push_back({"item_coconut", item, Coconut, 0, 0});
  const char* const jars[] = {"candy", "candy2", "candy3"};
  for (int v = 0; v < 3; ++v) {
    // The 2 x 2 items also give kBigPivot; the smaller entries leave out the last two fields and
    // take their defaults.
    out.push_back({jars[v], kBigSize, CandyJar, v * 3, 0, 0.0f, kBigPivot});
    out.push_back({std::string(jars[v]) + "_2", kBigSize, CandyJar, v * 3 + 1, 0, 0.0f, kBigPivot});
    out.push_back({std::string(jars[v]) + "_3", kBigSize, CandyJar, v * 3 + 2, 0, 0.0f, kBigPivot});
  }
  out.push_back({"item_bigtennis", kBigSize, Tennis, 0, 0, 0.0f, kBigPivot});
  out.push_back({"milk", kBigSize, MilkCrate, 0, 0, 0.0f, kBigPivot});
  out.push_back({"milk_bottle", {0.36f, 0.72f}, MilkBottle, 0, 0});
  out.push_back({"bookshelf", kBigSize, Bookshelf, 0, 0, 0.0f, kBigPivot});
  for (int k = 0; k < 4; ++k) out.push_back({"book_" + std::to_string(k), {0.5f, 0.68f}, Book, k, 0});
  out.push_back({"effect_crumb", {0.4f, 0.4f}, Crumb, 0, 0});
  out.push_back({"effect_leaf", {0.4f, 0.4f}, Leaf, 1, 0});
  out.push_back({"effect_thread", {0.5f, 0.5f}, Thread, 0, 0});
  out.push_back({"effect_splinter", {0.35f, 0.35f}, Splinter, 0, 0});
  out.push_back({"effect_milk", {0.5f, 0.5f}, MilkSplash, 0, 0});
  out.push_back({"effect_book", {0.5f, 0.68f}, Book, 0, 0});
  return out;
}

}  // namespace platform
