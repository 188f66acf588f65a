/*
 * Draws sprites from code by name. A catalogue entry joins a name and a size in units with a
 * drawing function and one int for it; the function fills shapes, given as signed distances that
 * are negative inside, into a Raster, later fills over earlier ones. Measures are fractions of the
 * raster, so one function serves different resolutions. The catalogue is built at its first use
 * from the entries here and those of the other art classes, then sorted for a binary search. Names
 * starting with "border/" go to BorderArt instead. RegisterSizes gives sizes and pivots to the
 * engine without drawing.
 */
#include "platform/sdl/sprite_art.h"

#include <algorithm>
#include <cmath>

#include "board/tile.h"
#include "engine/sprite_info.h"
#include "platform/sdl/art_entry.h"
#include "platform/sdl/background_art.h"
#include "platform/sdl/border_art.h"
#include "platform/sdl/fx_art.h"
#include "platform/sdl/raster.h"
#include "platform/sdl/level_screen_art.h"
#include "platform/sdl/map_art.h"
#include "platform/sdl/menu_art.h"
#include "platform/sdl/rankings_art.h"
#include "platform/sdl/obstacle_art.h"
#include "platform/sdl/reward_art.h"
#include "platform/sdl/tutorial_art.h"
#include "platform/sdl/obstacle_art2.h"
#include "platform/sdl/obstacle_art3.h"
#include "platform/sdl/ui_art.h"

namespace platform {
namespace {

using engine::Color;
using engine::Vec2;

// In the same order as kBoxColours: one colour index picks the name here and the colour there, and
// the code below counts on five of each.
constexpr const char* kColourNames[] = {"blue", "green", "yellow", "pink", "red"};
constexpr Color kBoxColours[] = {
    {0.20f, 0.52f, 0.96f, 1.0f},  // blue
    {0.30f, 0.78f, 0.26f, 1.0f},  // green
    {1.00f, 0.80f, 0.12f, 1.0f},  // yellow
    {0.96f, 0.42f, 0.78f, 1.0f},  // pink
    {0.92f, 0.20f, 0.18f, 1.0f},  // red
};
const Color kWhite = Color::white();


// A vertical gradient from top to bottom across the raster.
auto Vertical(const Raster& r, Color top, Color bottom) {
  // The height is captured by value, so the gradient keeps no reference to the raster. It spans
  // the raster and not the shape: a shape from 0.25 to 0.75 of the height shows only the middle
  // half of the blend.
  const float h = H(r);
  return [=](float, float y) { return Color::Lerp(top, bottom, engine::mathf::Clamp01(y / h)); };
}

// --- boxes ----------------------------------------------------------------------

void Shine(Raster& r) {
  // y runs downwards, so both highlights lie in the upper left: a soft wide ellipse and a smaller,
  // brighter dot beside it.
  const float w = W(r), h = H(r);
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, w * 0.36f, h * 0.25f, w * 0.2f, h * 0.085f); },
         WithAlpha(kWhite, 0.55f));
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, w * 0.2f, h * 0.22f, w * 0.045f); },
         WithAlpha(kWhite, 0.85f));
}

// colour indexes kBoxColours without a check, so it must be 0 to 4.
void PlainBox(Raster& r, int colour) {
  // c is the centre on both axes, which fits the square entries of the catalogue; in a raster that
  // is not square the box would sit off centre vertically.
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Color base = kBoxColours[colour];
  const float half = w * 0.46f, radius = w * 0.17f;
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, c, half, half, radius); }, Shade(base, -0.45f));
  // The inner box is smaller by 3.5% of the width on each side, and what it leaves uncovered of
  // the dark box is the outline.
  const float inner = half - w * 0.035f;
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, c, inner, inner, radius * 0.85f); },
         Vertical(r, Shade(base, 0.18f), Shade(base, -0.18f)));
  // A darker lip along the bottom gives the box some depth.
  r.Fill([=](float x, float y) {
    // The larger of two distances is the intersection: inside the inner box and below 80% of the
    // height. In a raster of 100 pixels the lip runs from y = 80 to the inner box's edge at 92.5.
    return std::max(sdf::RoundedBox(x, y, c, c, inner, inner, radius * 0.85f), h * 0.8f - y);
  }, WithAlpha(Shade(base, -0.35f), 0.6f));
  Shine(r);
}

// The glow around a box sliding into a power-up: white, faded in by the game.
void BoxOuter(Raster& r, int) {
  const float w = W(r), c = w * 0.5f;
  // The absolute distance minus t turns a filled shape into a line reaching t to both sides of its
  // edge. At 100 pixels the left edge is at 6, so this line spans 2.5 to 9.5, and the fainter one
  // after it reaches from 13 out to the raster's border.
  r.Fill([=](float x, float y) { return std::fabs(sdf::RoundedBox(x, y, c, c, w * 0.44f, w * 0.44f, w * 0.17f)) - w * 0.035f; },
         WithAlpha(kWhite, 0.95f));
  r.Fill([=](float x, float y) { return std::fabs(sdf::RoundedBox(x, y, c, c, w * 0.44f, w * 0.44f, w * 0.17f)) - w * 0.07f; },
         WithAlpha(kWhite, 0.35f));
}

// Hint looks: the plain box with a small sign of what tapping its group makes.
void RocketSign(Raster& r, float cx, float cy, float s, bool vertical);
void BombSign(Raster& r, float cx, float cy, float s);
void RainbowRing(Raster& r, float cx, float cy, float radius, float halfWidth);

void HintBox(Raster& r, int packed) {
  // packed is colour + 8 * sign, which works while there are at most eight colours. 18 gives
  // colour 2 and sign 2: a yellow box with a bomb.
  const int colour = packed % 8, sign = packed / 8;
  PlainBox(r, colour);
  const float w = W(r), c = w * 0.5f;
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.23f); }, WithAlpha(kWhite, 0.85f));
  if (sign == 1) RocketSign(r, c, c, w * 0.36f, false);
  // The fuse and spark rise above the ball that the position refers to, so the ball is set a
  // little below the centre.
  if (sign == 2) BombSign(r, c, c + w * 0.02f, w * 0.3f);
  if (sign == 3) RainbowRing(r, c, c, w * 0.14f, w * 0.045f);
}

// --- power-ups ---------------------------------------------------------------------

void RocketSign(Raster& r, float cx, float cy, float s, bool vertical) {
  // Drawn horizontally; a vertical one swaps the axes around the centre.
  const auto at = [=](float x, float y, float& u, float& v) {
    // The swap mirrors the drawing about a diagonal, it does not turn it: the light upper side of
    // the lying rocket becomes the left side of the upright one.
    u = vertical ? cx + (y - cy) : x;
    v = vertical ? cy + (x - cx) : y;
  };
  // len is half the length and body half the thickness. The tips reach 1.05 * len, so the whole is
  // 1.05 * s long; Rocket passes 0.9 of the width and so fills 0.945 of it.
  const float len = s * 0.5f, body = s * 0.22f;
  const Color red{0.90f, 0.16f, 0.16f, 1.0f}, yellow{1.0f, 0.82f, 0.2f, 1.0f};
  // Fins at both ends, then the body, then the noses.
  for (const float dir : {-1.0f, 1.0f}) {
    const Vec2 fin[] = {{cx + dir * len * 0.45f, cy - body * 0.9f}, {cx + dir * len * 0.85f, cy - body * 2.1f},
                        {cx + dir * len * 0.85f, cy + body * 2.1f}, {cx + dir * len * 0.45f, cy + body * 0.9f}};
    // fin and at are captured by reference, so the shape must be used before this pass of the loop
    // ends.
    r.Fill([&](float x, float y) { float u, v; at(x, y, u, v); return sdf::Polygon(u, v, fin, 4); }, Shade(red, -0.3f));
  }
  r.Fill([&](float x, float y) {
    float u, v; at(x, y, u, v);
    return sdf::Segment(u, v, {cx - len * 0.6f, cy}, {cx + len * 0.6f, cy}, body);
  }, [&](float x, float y) { float u, v; at(x, y, u, v); return Color::Lerp(Shade(red, 0.3f), Shade(red, -0.2f), engine::mathf::Clamp01((v - cy + body) / (2 * body))); });
  r.Fill([&](float x, float y) {
    float u, v; at(x, y, u, v);
    // Two strips intersected make a sharp-edged band around the middle. The factor 1.02 takes it
    // just past the body's sides, so no red rim is left there.
    return std::max(std::fabs(u - cx) - body * 0.35f, std::fabs(v - cy) - body * 1.02f);
  }, kWhite);
  for (const float dir : {-1.0f, 1.0f}) {
    // The body's round end reaches 1.04 * len and this tip 1.05 * len, so the tip just covers it,
    // while some red still shows on both sides of the triangle.
    const Vec2 nose[] = {{cx + dir * len * 0.6f, cy - body}, {cx + dir * len * 1.05f, cy}, {cx + dir * len * 0.6f, cy + body}};
    r.Fill([&](float x, float y) { float u, v; at(x, y, u, v); return sdf::Polygon(u, v, nose, 3); }, yellow);
  }
}

void Rocket(Raster& r, int vertical) {
  const float w = W(r), c = w * 0.5f;
  RocketSign(r, c, c, w * 0.9f, vertical != 0);
}

// cx and cy are the centre of the ball, not of the whole sign, so a caller has to leave room above
// for the fuse and spark. Bomb puts the ball from 0.28 to 0.92 of the width, measured downwards.
void BombSign(Raster& r, float cx, float cy, float s) {
  const Color navy{0.13f, 0.14f, 0.24f, 1.0f};
  // The fuse goes first: its lower end, 0.45 * s above the centre, lies within the ball's radius
  // of 0.5 * s and is covered by it, so the two join without a gap.
  r.Fill([=](float x, float y) { return sdf::Segment(x, y, {cx, cy - s * 0.45f}, {cx + s * 0.3f, cy - s * 0.78f}, s * 0.06f); },
         Color{0.75f, 0.6f, 0.4f, 1.0f});
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, cx, cy, s * 0.5f); },
         [=](float x, float y) {
           // Measured from a point up and left of the centre and divided by s, so the light spot
           // scales with the ball. The far edge is at about 0.78, so the shading stops short of
           // plain navy.
           const float d = std::hypot(x - (cx - s * 0.2f), y - (cy - s * 0.2f)) / s;
           return Color::Lerp(Shade(navy, 0.45f), navy, engine::mathf::Clamp01(d));
         });
  r.Fill([=](float x, float y) { return sdf::Star(x, y, cx + s * 0.32f, cy - s * 0.8f, s * 0.16f, s * 0.065f, 6); },
         Color{1.0f, 0.85f, 0.2f, 1.0f});
}

void Bomb(Raster& r, int) {
  const float w = W(r);
  BombSign(r, w * 0.47f, w * 0.6f, w * 0.64f);
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, w * 0.38f, w * 0.48f, w * 0.08f, w * 0.045f); },
         WithAlpha(kWhite, 0.6f));
}

void RainbowRing(Raster& r, float cx, float cy, float radius, float halfWidth) {
  r.Fill([=](float x, float y) { return sdf::Ring(x, y, cx, cy, radius, halfWidth); },
         [=](float x, float y) {
           // The angle becomes 0 to 1, and each fifth of the turn takes one colour: straight to
           // the right a is 0.5, which gives index 2, yellow. At an angle of exactly pi a is 1 and
           // the index would be 5, so std::min holds it at 4.
           const float a = std::atan2(y - cy, x - cx) / (2.0f * engine::mathf::kPi) + 0.5f;
           return kBoxColours[std::min(4, static_cast<int>(a * 5.0f))];
         });
}

void Disc(Raster& r, int colour) {
  const float w = W(r), c = w * 0.5f;
  // A negative colour, -1 in the catalogue, means the rainbow disc; it has to be told apart before
  // kBoxColours is indexed.
  const bool rainbow = colour < 0;
  const Color rim = rainbow ? Color{0.95f, 0.95f, 0.98f, 1.0f} : kBoxColours[colour];
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.45f); }, Shade(rim, -0.45f));
  // The rainbow ring covers 0.25 to 0.43 of the width, so the dark base drawn before it still
  // shows between the ring and the label, which ends at 0.13.
  if (rainbow)
    RainbowRing(r, c, c, w * 0.34f, w * 0.09f);
  else
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.42f); }, Vertical(r, Shade(rim, 0.25f), Shade(rim, -0.2f)));
  // The disc's grooves and label.
  for (const float k : {0.3f, 0.22f})
    r.Fill([=](float x, float y) { return sdf::Ring(x, y, c, c, w * k, w * 0.008f); }, WithAlpha(kWhite, 0.35f));
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.13f); }, Color{0.98f, 0.96f, 0.9f, 1.0f});
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.045f); }, Shade(rim, -0.5f));
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, w * 0.34f, w * 0.24f, w * 0.12f, w * 0.05f); },
         WithAlpha(kWhite, 0.6f));
}

// --- board --------------------------------------------------------------------------

void TileArt(Raster& r, int light) {
  const float w = W(r), h = H(r);
  const Color base = light != 0 ? Color{0.27f, 0.31f, 0.52f, 1.0f} : Color{0.18f, 0.21f, 0.38f, 1.0f};
  // Edge to edge, so neighbouring tiles join; a faint inset square gives the grid.
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, w * 0.5f, h * 0.5f, w * 0.5f, h * 0.5f, 0.0f); }, base);
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, w * 0.5f, h * 0.5f, w * 0.46f, h * 0.46f, w * 0.08f); },
         Shade(base, 0.06f));
}

void Waffle(Raster& r, int) {
  const float w = W(r), h = H(r);
  const Color gold{0.93f, 0.72f, 0.35f, 0.9f};
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, w * 0.5f, h * 0.5f, w * 0.47f, h * 0.47f, w * 0.1f); }, gold);
  // The waffle's grid of pockets.
  const int pockets = 4;
  for (int i = 0; i < pockets; ++i)
    for (int j = 0; j < pockets; ++j) {
      // Centres at 0.2, 0.4, 0.6 and 0.8 with pockets 0.14 wide leave ribs of 0.06. The steps of
      // 0.2 belong to a count of 4, so changing pockets alone would spoil the even margins.
      const float cx = w * (0.2f + 0.2f * static_cast<float>(j)), cy = h * (0.2f + 0.2f * static_cast<float>(i));
      r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, cx, cy, w * 0.07f, h * 0.07f, w * 0.02f); },
             Color{0.72f, 0.48f, 0.2f, 0.9f});
    }
}

void Spider(Raster& r, int) {
  const float w = W(r), c = w * 0.5f;
  const Color body{0.12f, 0.1f, 0.14f, 1.0f};
  for (int k = 0; k < 4; ++k)
    for (const float side : {-1.0f, 1.0f}) {
      const float y0 = c - w * 0.08f + w * 0.06f * static_cast<float>(k);
      // Each pair starts lower than the one before, and its knee drops faster than its hip: from
      // 0.14 above the hip for the first pair to 0.04 below it for the last, so the legs fan out.
      const Vec2 hip{c + side * w * 0.08f, y0}, knee{c + side * w * 0.3f, y0 - w * 0.14f + w * 0.06f * static_cast<float>(k)},
          foot{c + side * w * 0.42f, y0 + w * 0.1f + w * 0.04f * static_cast<float>(k)};
      // The smaller of two distances is the union, so both parts of the leg are filled as one
      // shape.
      r.Fill([=](float x, float y) { return std::min(sdf::Segment(x, y, hip, knee, w * 0.022f), sdf::Segment(x, y, knee, foot, w * 0.018f)); }, body);
    }
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, c + w * 0.08f, w * 0.16f, w * 0.19f); }, body);
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c - w * 0.16f, w * 0.1f); }, body);
  for (const float side : {-1.0f, 1.0f}) {
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, c + side * w * 0.045f, c - w * 0.17f, w * 0.03f); }, kWhite);
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, c + side * w * 0.045f, c - w * 0.165f, w * 0.014f); }, body);
  }
}

void SpiderWeb(Raster& r, int) {
  const float w = W(r), h = H(r), cx = w * 0.5f, cy = h * 0.5f;
  const Color silk = WithAlpha(Color{0.95f, 0.96f, 1.0f, 1.0f}, 0.8f);
  for (int k = 0; k < 8; ++k) {
    const float a = engine::mathf::kPi * static_cast<float>(k) / 4.0f;
    // The spokes take their reach from both sides and so follow a cell that is not square, while
    // the rings use the width alone and stay circles.
    const Vec2 end{cx + std::cos(a) * w * 0.48f, cy + std::sin(a) * h * 0.48f};
    // Each thread is a fill of its own at 80% opacity, so crossings come out denser, most of all
    // in the centre where the eight spokes meet.
    r.Fill([=](float x, float y) { return sdf::Segment(x, y, {cx, cy}, end, w * 0.008f); }, silk);
  }
  for (const float k : {0.12f, 0.24f, 0.36f, 0.46f})
    r.Fill([=](float x, float y) { return sdf::Ring(x, y, cx, cy, w * k, w * 0.007f); }, silk);
}

void Cage(Raster& r, int) {
  const float w = W(r), h = H(r);
  const Color steel{0.62f, 0.66f, 0.72f, 1.0f};
  const auto metal = Vertical(r, Shade(steel, 0.3f), Shade(steel, -0.3f));
  for (int k = 1; k <= 4; ++k) {
    const float x0 = w * 0.2f * static_cast<float>(k);
    // The round ends of the bars reach to about 0.06 of the height, under the frame filled next,
    // whose inner edge is near 0.08, so the bars appear to be joined to it.
    r.Fill([=](float x, float y) { return sdf::Segment(x, y, {x0, h * 0.08f}, {x0, h * 0.92f}, w * 0.022f); }, metal);
  }
  r.Fill([=](float x, float y) { return std::fabs(sdf::RoundedBox(x, y, w * 0.5f, h * 0.5f, w * 0.45f, h * 0.45f, w * 0.08f)) - w * 0.03f; }, metal);
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, w * 0.5f, h * 0.5f, w * 0.45f, h * 0.035f, w * 0.02f); }, metal);
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, w * 0.5f, h * 0.56f, w * 0.09f, h * 0.08f, w * 0.02f); },
         Color{0.95f, 0.75f, 0.2f, 1.0f});
}

// --- effects -----------------------------------------------------------------------

void Glow(Raster& r, int hard) {
  const float w = W(r), c = w * 0.5f;
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.5f); }, [=](float x, float y) {
    const float d = engine::mathf::Clamp01(std::hypot(x - c, y - c) / (w * 0.5f));
    // Both looks fall with the square of what is left to the rim, the soft one at 70%: halfway out
    // that is 0.25 against 0.175. At the rim both are 0, so the circle shows no edge.
    const float a = hard != 0 ? std::pow(1.0f - d, 2.0f) : (1.0f - d) * (1.0f - d) * 0.7f;
    return WithAlpha(kWhite, a);
  });
}

void StarArt(Raster& r, int) {
  const float w = W(r), c = w * 0.5f;
  const Color gold{1.0f, 0.84f, 0.25f, 1.0f};
  r.Fill([=](float x, float y) { return sdf::Star(x, y, c, c * 1.06f, w * 0.48f, w * 0.2f, 5); }, Shade(gold, -0.3f));
  r.Fill([=](float x, float y) { return sdf::Star(x, y, c, c * 1.06f, w * 0.4f, w * 0.16f, 5); }, Vertical(r, Shade(gold, 0.4f), gold));
}

void RingArt(Raster& r, int) {
  const float w = W(r), c = w * 0.5f;
  r.Fill([=](float x, float y) { return sdf::Ring(x, y, c, c, w * 0.4f, w * 0.06f); }, WithAlpha(kWhite, 0.9f));
}

void Shard(Raster& r, int) {
  const float w = W(r);
  const Vec2 quad[] = {{w * 0.5f, w * 0.08f}, {w * 0.92f, w * 0.5f}, {w * 0.5f, w * 0.92f}, {w * 0.08f, w * 0.5f}};
  r.Fill([&](float x, float y) { return sdf::Polygon(x, y, quad, 4); }, Vertical(r, kWhite, Color{0.85f, 0.85f, 0.9f, 1.0f}));
}

void Smoke(Raster& r, int) {
  const float w = W(r);
  const Color grey{0.92f, 0.92f, 0.95f, 0.75f};
  // The puffs are blended one at a time, so the cloud thickens where they overlap: two layers of
  // 75% make about 94%.
  for (const Vec2 p : {Vec2{0.38f, 0.55f}, Vec2{0.6f, 0.5f}, Vec2{0.5f, 0.36f}})
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, w * p.x, w * p.y, w * 0.24f); }, grey);
}

// --- the catalogue -------------------------------------------------------------------------

std::vector<ArtEntry> BuildCatalogue() {
  // An entry starts with its name, its size in units, the drawing function and the int passed to
  // it.
  std::vector<ArtEntry> out;
  const Vec2 item{1.0f, 1.0f};
  for (int c = 0; c < 5; ++c) {
    const std::string box = std::string("box_") + kColourNames[c];
    out.push_back({box, item, PlainBox, c, 0});
    out.push_back({box + "_rocket", item, HintBox, c + 8, 0});
    out.push_back({box + "_bomb", item, HintBox, c + 16, 0});
    out.push_back({box + "_disc", item, HintBox, c + 24, 0});
    out.push_back({std::string("disc_") + kColourNames[c], item, Disc, c, 0});
  }
  // At this size the ring's line lies 0.44 * 1.08 = 0.475 units from the centre, just outside the
  // edge of a box at 0.46.
  out.push_back({"box_outer", {1.08f, 1.08f}, BoxOuter, 0, 0});
  // The colour disc; "disc_color" is the name the item templates use.
  out.push_back({"disc_rainbow", item, Disc, -1, 0});
  out.push_back({"disc_color", item, Disc, -1, 0});
  out.push_back({"rocket_row", item, Rocket, 0, 0});
  out.push_back({"rocket_column", item, Rocket, 1, 0});
  out.push_back({"bomb", item, Bomb, 0, 0});
  const Vec2 cell{BorderArt::kCellWidth, BorderArt::kCellHeight};
  // Tiles reach a little into their neighbours: edge to edge, scaled edges
  // would leave hairline seams.
  const Vec2 tile = cell + Vec2{0.03f, 0.03f};
  out.push_back({"tile_dark", tile, TileArt, 0, 0});
  out.push_back({"tile_light", tile, TileArt, 1, 0});
  out.push_back({"waffle", cell, Waffle, 0, 0});
  out.push_back({"spider", {0.9f, 0.9f}, Spider, 0, 0});
  out.push_back({"spider_web", cell, SpiderWeb, 0, 0});
  out.push_back({"cage", {1.1f, 1.15f}, Cage, 0, 0});
  out.push_back({"effect_spark", {0.5f, 0.5f}, Glow, 1, 0});
  out.push_back({"effect_glow", {1.2f, 1.2f}, Glow, 0, 0});
  out.push_back({"effect_star", {0.5f, 0.5f}, StarArt, 0, 0});
  out.push_back({"effect_ring", {1.0f, 1.0f}, RingArt, 0, 0});
  out.push_back({"effect_shard", {0.25f, 0.25f}, Shard, 0, 0});
  out.push_back({"effect_smoke", {0.8f, 0.8f}, Smoke, 0, 0});
  // The power-ups' own effects: the flying rocket, the disc's beams, the combo
  // glow and the double-disc ring.
  out.push_back({"effect_rocket", item, Rocket, 0, 0});
  out.push_back({"effect_line", {0.3f, 0.3f}, Glow, 1, 0});
  out.push_back({"effect_combo", {1.6f, 1.6f}, Glow, 0, 0});
  out.push_back({"effect_double_disc", {1.6f, 1.6f}, RingArt, 0, 0});
  // The entries are moved out of the lists, which are spent afterwards. Art from another class has
  // to be appended here before the sort, or neither Names nor FindEntry will know it.
  for (ArtEntry& e : UiArt::Entries()) out.push_back(std::move(e));
  for (ArtEntry& e : LevelScreenArt::Entries()) out.push_back(std::move(e));
  for (ArtEntry& e : MapArt::Entries()) out.push_back(std::move(e));
  for (ArtEntry& e : MenuArt::Entries()) out.push_back(std::move(e));
  for (ArtEntry& e : RankingsArt::Entries()) out.push_back(std::move(e));
  for (ArtEntry& e : ObstacleArt::Entries()) out.push_back(std::move(e));
  for (ArtEntry& e : RewardArt::Entries()) out.push_back(std::move(e));
  for (ArtEntry& e : BackgroundArt::Entries()) out.push_back(std::move(e));
  for (ArtEntry& e : TutorialArt::Entries()) out.push_back(std::move(e));
  for (ArtEntry& e : ObstacleArt2::Entries()) out.push_back(std::move(e));
  for (ArtEntry& e : ObstacleArt3::Entries()) out.push_back(std::move(e));
  for (ArtEntry& e : FxArt::Entries()) out.push_back(std::move(e));
  // FindEntry's binary search needs this order. Names must also be unique: std::sort does not keep
  // equal elements in their order, so either of two entries with one name could be found.
  std::sort(out.begin(), out.end(), [](const ArtEntry& a, const ArtEntry& b) { return a.name < b.name; });
  return out;
}

const std::vector<ArtEntry>& Catalogue() {
  // Built once and not changed afterwards, so the pointers FindEntry returns into it stay valid
  // while the program runs.
  static const std::vector<ArtEntry> catalogue = BuildCatalogue();
  return catalogue;
}

const ArtEntry* FindEntry(std::string_view name) {
  const auto& all = Catalogue();
  // Gives the first entry not less than name, which for an unknown name is its successor or the
  // end; hence both tests in the return.
  const auto it = std::lower_bound(all.begin(), all.end(), name, [](const ArtEntry& e, std::string_view n) { return e.name < n; });
  return it != all.end() && it->name == name ? &*it : nullptr;
}

std::vector<std::string> BorderSpriteNames() {
  // What the border templates name: "border/" + the piece without its variant.
  std::vector<std::string> out;
  for (const std::string& piece : Tile::AllBorderNames()) {
    const std::string path = Tile::TemplatePath("", piece);
    out.push_back("border/" + path);
  }
  // Pieces that differ only in their variant share a path, and std::unique drops only neighbours,
  // so equal names must be brought together first.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// Does not set the pivot: callers that have an entry copy its pivot afterwards, and Placeholder
// keeps the default.
ArtImage Finish(std::string_view name, const Raster& r, Vec2 size, int border) {
  ArtImage image;
  image.name = std::string(name);
  image.width = r.width();
  image.height = r.height();
  image.rgba = r.ToRgba8();
  image.size = size;
  image.border = border;
  return image;
}

}  // namespace

std::vector<std::string> SpriteArt::Names() {
  std::vector<std::string> out;
  for (const ArtEntry& e : Catalogue()) out.push_back(e.name);
  for (std::string& b : BorderSpriteNames()) out.push_back(std::move(b));
  // The catalogue part is sorted already, but the border names were appended behind it.
  std::sort(out.begin(), out.end());
  return out;
}

bool SpriteArt::Has(std::string_view name) {
  if (FindEntry(name) != nullptr) return true;
  // The prefix is 7 characters long. substr(0, 7) accepts a shorter name, while substr(7) would
  // throw on one, so the comparison has to come first.
  return name.substr(0, 7) == "border/" && BorderArt::Parse(name.substr(7)).has_value();
}

std::optional<ArtImage> SpriteArt::Draw(std::string_view name) { return Draw(name, 1.0f); }

std::optional<ArtImage> SpriteArt::Draw(std::string_view name, float scale) {
  if (name.substr(0, 7) == "border/") {
    const auto piece = BorderArt::Parse(name.substr(7));
    if (!piece) return std::nullopt;
    ArtImage image = BorderArt::Draw(*piece, kPixelsPerUnit * scale);
    // The image must carry the name that was asked for, prefix included, while BorderArt was given
    // only the parsed piece.
    image.name = std::string(name);
    return image;
  }
  const ArtEntry* entry = FindEntry(name);
  if (entry == nullptr) return std::nullopt;
  // An entry's own resolution wins, and 0 or less means the default. scale changes the pixels and
  // not the size in units: at 2 the image has twice as many pixels each way and still reports
  // entry->size.
  const float ppu = (entry->pixelsPerUnit > 0.0f ? entry->pixelsPerUnit : kPixelsPerUnit) * scale;
  Raster r(std::max(1, static_cast<int>(std::lround(entry->size.x * ppu))),
           std::max(1, static_cast<int>(std::lround(entry->size.y * ppu))));
  entry->draw(r, entry->param);
  ArtImage image = Finish(name, r, entry->size, entry->border);
  image.pivot = entry->pivot;
  return image;
}

std::optional<ArtImage> SpriteArt::DrawAt(std::string_view name, int width, int height) {
  const ArtEntry* entry = FindEntry(name);
  if (entry == nullptr) {
    // What is not in the catalogue is a border piece or unknown. A border is drawn once at scale 1
    // to learn its height, then again to fit: 40 pixels high and 60 wanted gives a scale of 1.5.
    // Its width follows from that, and the width asked for is not used.
    const auto image = Draw(name);
    if (!image || image->height <= 0) return std::nullopt;
    return Draw(name, static_cast<float>(height) / static_cast<float>(image->height));
  }
  // Drawn straight at the pixels asked for, so the proportions may differ from those of
  // entry->size, which the image still reports.
  Raster r(std::max(1, width), std::max(1, height));
  entry->draw(r, entry->param);
  ArtImage image = Finish(name, r, entry->size, entry->border);
  image.pivot = entry->pivot;
  return image;
}

ArtImage SpriteArt::Placeholder(std::string_view name, Vec2 size) {
  // At least 8 pixels each way, so even a size of zero gives an image to show.
  const int w = std::max(8, static_cast<int>(std::lround(size.x * kPixelsPerUnit)));
  const int h = std::max(8, static_cast<int>(std::lround(size.y * kPixelsPerUnit)));
  Raster r(w, h);
  const int cellPx = 16;
  const Color magenta{1.0f, 0.0f, 1.0f, 1.0f}, grey{0.5f, 0.5f, 0.5f, 1.0f};
  // Dividing by cellPx gives the checker's column and row, and an even sum is magenta: pixel (20,
  // 5) is in column 1, row 0, so it is grey. An image of at most 16 pixels each way is plain
  // magenta.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) r.Blend(x, y, ((x / cellPx + y / cellPx) % 2 == 0) ? magenta : grey, 1.0f);
  return Finish(name, r, size, 0);
}

void SpriteArt::RegisterSizes() {
  for (const std::string& name : Names()) {
    // A sprite registered earlier keeps its size and pivot, so calling this again changes nothing.
    if (engine::SpriteRegistry::Has(name)) continue;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    if (name.substr(0, 7) == "border/") {
      // The results of Parse and FindEntry are used without a test because the names come from
      // Names(): a catalogue name is bound to be found, and a border name has to be one that Parse
      // accepts.
      size = BorderArt::Size(BorderArt::Parse(std::string_view(name).substr(7))->side);
    } else {
      size = FindEntry(name)->size;
      pivot = FindEntry(name)->pivot;
    }
    engine::SpriteRegistry::Register(name, {.size = size, .pivot = pivot});
  }
}

// An index outside 0 to 4 gives a mid grey, so callers need not check it first.
Color SpriteArt::BoxColor(int colorIndex) {
  return colorIndex >= 0 && colorIndex < 5 ? kBoxColours[colorIndex] : Color{0.5f, 0.5f, 0.5f, 1.0f};
}

// Returns a string literal for any index, never null, so there is nothing to free.
const char* SpriteArt::ColorName(int colorIndex) {
  return colorIndex >= 0 && colorIndex < 5 ? kColourNames[colorIndex] : "";
}

}  // namespace platform
