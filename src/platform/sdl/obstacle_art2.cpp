/*
 * Builds a list of named pictures, each pairing a size with a painter function and an integer
 * param. Entries() draws nothing itself; a painter works only once it is handed a Raster, and it
 * reads the param as a colour index, a stage, a direction or an on/off flag, or ignores it.
 * Painters measure in fractions of the raster's width and height, so shapes follow its resolution,
 * and they keep no state between calls. Inside a painter the order of Fill calls is the stacking
 * order, later shapes lying over earlier ones. Shape functions are negative inside the shape, and
 * raster y grows downwards.
 */
#include "platform/sdl/obstacle_art2.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/sdl/obstacle_art.h"
#include "platform/sdl/raster.h"

namespace platform {
namespace {

using engine::Color;
using engine::Vec2;

// The index is the colour number used by Ball, Balloon, Wool and the tree's baubles: 0 blue, 1
// green, 2 yellow, 3 pink, 4 red. balloonColours in Entries() names them in this same order, so
// reordering one list alone would put a picture under the wrong colour name. Lookups are plain
// array reads, so an index must lie in 0 to 4.
constexpr Color kBoxColours[] = {
    {0.25f, 0.55f, 1.00f, 1.0f}, {0.30f, 0.80f, 0.30f, 1.0f}, {1.00f, 0.82f, 0.20f, 1.0f},
    {1.00f, 0.50f, 0.80f, 1.0f}, {0.95f, 0.30f, 0.28f, 1.0f},
};
const Color kWhite = Color::white();
// Shared by the open hydrant's outlets, the jets and the splash, so that the water matches where
// these pictures meet on screen.
const Color kWater{0.45f, 0.75f, 1.0f, 0.75f};

// A round highlight in 55% white. Painters call it as their last step, because a later Fill over
// the same spot would hide it.
void Shine(Raster& r, float cx, float cy, float rad) {
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, cx, cy, rad); }, WithAlpha(kWhite, 0.55f));
}

// Built from the ground up: foot, barrel, dome, top knob, then the side caps. The open picture is
// the same hydrant with water added, so swapping between the two does not shift the outline of the
// hydrant itself.
void Hydrant(Raster& r, int open) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Color red{0.86f, 0.18f, 0.16f, 1.0f};
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, h * 0.9f, w * 0.3f, h * 0.06f, w * 0.02f); },
         Shade(red, -0.3f));
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, h * 0.58f, w * 0.2f, h * 0.3f, w * 0.06f); }, red);
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, h * 0.26f, w * 0.22f, h * 0.12f); }, Shade(red, 0.15f));
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, h * 0.14f, w * 0.06f); }, Shade(red, -0.25f));
  for (const float side : {-1.0f, 1.0f})
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, c + side * w * 0.27f, h * 0.52f, w * 0.08f); },
           Shade(red, -0.15f));
  // The water discs span 0.31w to 0.45w from the centre and the caps 0.19w to 0.35w, so the water
  // overlaps each cap's outer rim and looks as if it comes out of it.
  if (open != 0)
    for (const float side : {-1.0f, 1.0f})
      r.Fill([=](float x, float y) { return sdf::Circle(x, y, c + side * w * 0.38f, h * 0.52f, w * 0.07f); }, kWater);
  Shine(r, c - w * 0.08f, h * 0.45f, w * 0.04f);
}

// A jet: a wide stream from the hydrant's side (param: 0 left, 1 right, 2 up).
void Jet(Raster& r, int direction) {
  const float w = W(r), h = H(r);
  // Direction 2 swaps the roles of the axes: the stream then runs along y and its thickness is
  // measured along x. Anything other than 0 or 2 is treated as rightwards.
  const bool up = direction == 2;
  r.Fill(
      [=](float x, float y) {
        const float across = up ? std::abs(x - w * 0.5f) : std::abs(y - h * 0.5f);
        // Runs from 0 at the hydrant to 1 at the far end. The left jet starts at its right edge
        // and the upward jet at its bottom edge, which is why their entries are pivoted on those
        // edges; direction and pivot have to change together.
        const float along = up ? (h - y) / h : (direction == 0 ? (w - x) / w : x / w);
        // The half-thickness widens from 0.22 to 0.40 of the raster's short side. In a jet 0.8
        // thick that is a full width of about 0.35 at the hydrant and 0.64 at the end.
        return across - (up ? w : h) * (0.22f + 0.18f * along);
      },
      kWater);
  r.Fill(
      [=](float x, float y) {
        // The pale core repeats the thickness measure but keeps a constant half-width of 0.08, so
        // it stays a straight streak while the water around it spreads.
        const float across = up ? std::abs(x - w * 0.5f) : std::abs(y - h * 0.5f);
        return across - (up ? w : h) * 0.08f;
      },
      WithAlpha(kWhite, 0.5f));
}

// The cone is identical in both states; the param changes the lava's colour and adds the
// overflowing streams.
void VolcanoArt(Raster& r, int active) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Color rock{0.45f, 0.32f, 0.25f, 1.0f};
  const Vec2 cone[] = {{w * 0.06f, h * 0.92f}, {w * 0.36f, h * 0.22f}, {w * 0.64f, h * 0.22f}, {w * 0.94f, h * 0.92f}};
  // The corner array is captured by reference, so the shape function is only valid while this
  // function's locals are alive. Fill has to finish with it before returning.
  r.Fill([&](float x, float y) { return sdf::Polygon(x, y, cone, 4); }, rock);
  // Chosen once for the crater pool and the streams alike, so that a stream has no visible seam
  // where it leaves the pool.
  const Color lava = active != 0 ? Color{1.0f, 0.45f, 0.1f, 1.0f} : Color{0.7f, 0.3f, 0.15f, 1.0f};
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, h * 0.24f, w * 0.15f, h * 0.05f); }, lava);
  if (active != 0) {
    // The three streams fan out as they descend: the outer ones start 0.06w from the centre and
    // end 0.1w from it, while the middle one falls straight.
    for (const float side : {-1.0f, 0.0f, 1.0f})
      r.Fill(
          [=](float x, float y) {
            return sdf::Segment(x, y, {c + side * w * 0.06f, h * 0.26f}, {c + side * w * 0.1f, h * 0.5f}, w * 0.03f);
          },
          lava);
  }
}

// Two overlapping translucent discs, the upper one shifted right so the puff seems to drift. The
// entry pivots on the bottom edge, which lets the puff be placed by the point it rises from.
void Smoke(Raster& r, int) {
  const float w = W(r), h = H(r);
  const Color grey{0.7f, 0.7f, 0.72f, 0.7f};
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, w * 0.4f, h * 0.6f, w * 0.25f); }, grey);
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, w * 0.6f, h * 0.38f, w * 0.22f); }, grey);
}

// A darker spike with a smaller pale one inside it leaves a rim all round. The rim is thickest at
// the tip, where the outer point reaches 0.95h and the inner one stops at 0.85h.
void Stalactite(Raster& r, int cracked) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Color ice{0.7f, 0.9f, 1.0f, 0.92f};
  const Vec2 spike[] = {{w * 0.12f, h * 0.08f}, {w * 0.88f, h * 0.08f}, {c, h * 0.95f}};
  r.Fill([&](float x, float y) { return sdf::Polygon(x, y, spike, 3); }, Shade(ice, -0.2f));
  const Vec2 inner[] = {{w * 0.2f, h * 0.12f}, {w * 0.8f, h * 0.12f}, {c, h * 0.85f}};
  r.Fill([&](float x, float y) { return sdf::Polygon(x, y, inner, 3); }, ice);
  // The crack is a single dark stroke inside the pale area, so the silhouette is the same before
  // and after the hit.
  if (cracked != 0)
    r.Fill([=](float x, float y) { return sdf::Segment(x, y, {w * 0.35f, h * 0.2f}, {w * 0.55f, h * 0.55f}, w * 0.02f); },
           Shade(ice, -0.5f));
  Shine(r, w * 0.35f, h * 0.2f, w * 0.05f);
}

void Corn(Raster& r, int) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Color kernel{1.0f, 0.85f, 0.25f, 1.0f}, husk{0.45f, 0.7f, 0.25f, 1.0f};
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, h * 0.45f, w * 0.22f, h * 0.38f); }, kernel);
  // Fifteen kernels in five rows from 0.2h to 0.64h, which keeps them within the cob's ellipse of
  // 0.07h to 0.83h.
  for (int row = 0; row < 5; ++row)
    for (int col = -1; col <= 1; ++col)
      r.Fill(
          [=](float x, float y) {
            return sdf::Circle(x, y, c + static_cast<float>(col) * w * 0.1f, h * (0.2f + 0.11f * static_cast<float>(row)),
                               w * 0.04f);
          },
          Shade(kernel, 0.2f));
  // The husk is drawn after the kernels so that it wraps over the foot of the cob. Mirroring by
  // side reverses the order of the corners, so Polygon receives both winding directions here.
  for (const float side : {-1.0f, 1.0f}) {
    const Vec2 leaf[] = {{c, h * 0.95f}, {c + side * w * 0.35f, h * 0.45f}, {c + side * w * 0.1f, h * 0.7f}};
    r.Fill([&](float x, float y) { return sdf::Polygon(x, y, leaf, 3); }, husk);
  }
}

void Popcorn(Raster& r, int variant) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Color puff{1.0f, 0.97f, 0.88f, 1.0f};
  // Each variant turns the ring of puffs by 0.9 radians. The puffs are 1.256 apart, a fifth of a
  // turn, so a turn of 0.9 or 1.8 does not land them on each other's places and the three pictures
  // differ.
  const float turn = 0.9f * static_cast<float>(variant);
  for (int k = 0; k < 5; ++k) {
    const float a = turn + 1.256f * static_cast<float>(k);
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, c + std::cos(a) * w * 0.16f, h * 0.5f + std::sin(a) * h * 0.16f, w * 0.17f); },
           puff);
  }
  // Drawn last, over the middle where the five puffs meet.
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, h * 0.5f, w * 0.08f); }, Color{1.0f, 0.8f, 0.3f, 1.0f});
}

void Tree(Raster& r, int) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Color green{0.18f, 0.55f, 0.25f, 1.0f};
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, h * 0.9f, w * 0.06f, h * 0.08f, w * 0.01f); },
         Color{0.45f, 0.28f, 0.15f, 1.0f});
  // Each tier starts 0.22h lower and is 0.1w wider to each side than the one above. With a height
  // of 0.38h the tiers overlap by 0.16h: tier 0 spans 0.05h to 0.43h and tier 1 starts at 0.27h.
  // Going top to bottom, each lower tier's point lies over the base of the one before.
  for (int tier = 0; tier < 3; ++tier) {
    const float top = h * (0.05f + 0.22f * static_cast<float>(tier)), base = top + h * 0.38f;
    const float half = w * (0.22f + 0.1f * static_cast<float>(tier));
    const Vec2 tri[] = {{c, top}, {c + half, base}, {c - half, base}};
    r.Fill([&](float x, float y) { return sdf::Polygon(x, y, tri, 3); }, Shade(green, 0.08f * static_cast<float>(tier)));
  }
  // One bauble for each box colour, so the count may not exceed the length of kBoxColours. The
  // sine swings them from side to side as they descend: the first hangs 0.09w right of the trunk,
  // the third 0.12w left.
  for (int k = 0; k < 5; ++k) {
    const float bx = c + w * 0.18f * std::sin(1.7f * static_cast<float>(k) + 0.5f), by = h * (0.32f + 0.11f * static_cast<float>(k));
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, bx, by, w * 0.04f); }, kBoxColours[k]);
  }
  r.Fill([=](float x, float y) { return sdf::Star(x, y, c, h * 0.06f, w * 0.07f, w * 0.03f, 5); },
         Color{1.0f, 0.9f, 0.3f, 1.0f});
}

// Vertical positions are taken from the width too, so this expects a square raster, as its entry's
// 0.85 by 0.85 gives. Splash, Fire and Wool rely on the same thing.
void Ball(Raster& r, int colour) {
  const float w = W(r), c = w * 0.5f;
  const Color body = kBoxColours[colour];
  // The metal cap ends at 0.20w and the ball's top is at 0.19w. Drawing the cap first lets the
  // ball cover the join.
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, w * 0.14f, w * 0.08f, w * 0.06f, w * 0.02f); },
         Color{0.85f, 0.75f, 0.3f, 1.0f});
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, w * 0.55f, w * 0.36f); }, Shade(body, -0.2f));
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, w * 0.55f, w * 0.32f); }, body);
  Shine(r, c - w * 0.12f, w * 0.42f, w * 0.08f);
}

void Splash(Raster& r, int) {
  const float w = W(r), c = w * 0.5f;
  // Six drops spaced 1.047 radians apart, a sixth of a turn, which closes the ring evenly.
  for (int k = 0; k < 6; ++k) {
    const float a = 1.047f * static_cast<float>(k);
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, c + std::cos(a) * w * 0.3f, c + std::sin(a) * w * 0.3f, w * 0.1f); },
           kWater);
  }
}

void Fire(Raster& r, int) {
  const float w = W(r), c = w * 0.5f;
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.45f); }, Color{1.0f, 0.5f, 0.1f, 0.7f});
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.25f); }, Color{1.0f, 0.9f, 0.4f, 0.9f});
}

// A balloon on its string; colour -1 is the all-colour one, striped in every colour.
void Balloon(Raster& r, int colour) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  r.Fill([=](float x, float y) { return sdf::Segment(x, y, {c, h * 0.7f}, {c + w * 0.05f, h * 0.97f}, w * 0.012f); },
         Color{0.4f, 0.4f, 0.4f, 1.0f});
  // A negative colour must be caught here, before it could reach the array lookup below.
  if (colour < 0) {
    r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, h * 0.4f, w * 0.3f, h * 0.33f); },
           [=](float x, float) {
             // The balloon is 0.6w wide, so five bands of 0.12w fill it. At the centre the sum is
             // 0.3 / 0.12 = 2.5, which truncates to band 2, yellow. The clamp is needed at the
             // right edge, where the quotient can reach 5, one past the last colour.
             const int band = std::clamp(static_cast<int>((x - c + w * 0.3f) / (w * 0.12f)), 0, 4);
             return kBoxColours[band];
           });
  } else {
    r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, h * 0.4f, w * 0.3f, h * 0.33f); }, kBoxColours[colour]);
  }
  Shine(r, c - w * 0.1f, h * 0.28f, w * 0.06f);
}

void Jam(Raster& r, int) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Color pink{0.92f, 0.35f, 0.6f, 1.0f};
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, h * 0.6f, w * 0.42f, h * 0.3f); }, Shade(pink, -0.2f));
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, h * 0.55f, w * 0.38f, h * 0.26f); }, pink);
  // The drips sit at 0.8h, near the lower edge of the bright layer at 0.81h, so they run down over
  // the dark rim that the first ellipse leaves showing.
  for (const float dx : {-0.2f, 0.1f, 0.25f})
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, c + dx * w, h * 0.8f, w * 0.05f); }, pink);
  Shine(r, c - w * 0.15f, h * 0.45f, w * 0.06f);
}

// A ball of yarn with its wound strands; colour 5 is the plain undyed roll.
void Wool(Raster& r, int colour) {
  const float w = W(r), c = w * 0.5f;
  // The test keeps 5 away from the five-entry colour table; 0 to 4 are dyed rolls in the same
  // colours as the balloons.
  const Color body = colour < 5 ? kBoxColours[colour] : Color{0.93f, 0.9f, 0.82f, 1.0f};
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.4f); }, Shade(body, -0.15f));
  for (int k = 0; k < 4; ++k) {
    // Strands are 0.13w apart, from 0.2w above the centre to 0.19w below, all with the same slant
    // so they read as one winding.
    const float off = w * (-0.2f + 0.13f * static_cast<float>(k));
    r.Fill([=](float x, float y) { return sdf::Segment(x, y, {c - w * 0.3f, c + off - w * 0.1f}, {c + w * 0.3f, c + off + w * 0.1f}, w * 0.02f); },
           Shade(body, 0.2f));
  }
  r.Fill([=](float x, float y) { return sdf::Ring(x, y, c, c, w * 0.4f, w * 0.015f); }, Shade(body, -0.35f));
}

// A flower: stage 0 a closed bud, 1 half open, 2 about to bloom.
void Flower(Raster& r, int stage) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Color petal{1.0f, 0.55f, 0.75f, 1.0f};
  r.Fill([=](float x, float y) { return sdf::Segment(x, y, {c, h * 0.5f}, {c, h * 0.95f}, w * 0.03f); },
         Color{0.3f, 0.65f, 0.25f, 1.0f});
  // The distance of the petals from the heart: 0.12, 0.20 and 0.28 for stages 0, 1 and 2. The
  // petals keep their size, so at stage 0 they crowd together as a bud. Their shade lightens along
  // with it, from -0.2 through -0.1 to the plain petal colour.
  const float open = 0.12f + 0.08f * static_cast<float>(stage);
  for (int k = 0; k < 5; ++k) {
    // Starting at -1.57, a quarter turn back, puts the first petal straight up, since y grows
    // downwards.
    const float a = 1.256f * static_cast<float>(k) - 1.57f;
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, c + std::cos(a) * w * open, h * 0.4f + std::sin(a) * h * open, w * 0.14f); },
           Shade(petal, -0.1f * static_cast<float>(2 - stage)));
  }
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, h * 0.4f, w * 0.1f); }, Color{1.0f, 0.85f, 0.3f, 1.0f});
}

void Seed(Raster& r, int) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Color bean{0.55f, 0.35f, 0.2f, 1.0f};
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, h * 0.6f, w * 0.3f, h * 0.22f); }, bean);
  // The sprout begins at 0.4h, just inside the bean's top at 0.38h, so no gap shows between them.
  r.Fill([=](float x, float y) { return sdf::Segment(x, y, {c, h * 0.4f}, {c + w * 0.1f, h * 0.15f}, w * 0.03f); },
         Color{0.35f, 0.72f, 0.25f, 1.0f});
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c + w * 0.17f, h * 0.15f, w * 0.1f, h * 0.05f); },
         Color{0.35f, 0.72f, 0.25f, 1.0f});
  Shine(r, c - w * 0.12f, h * 0.54f, w * 0.05f);
}

// A wind-up mouse facing left, its key on its back.
void MouseArt(Raster& r, int) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Color grey{0.62f, 0.62f, 0.68f, 1.0f};
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c + w * 0.05f, h * 0.6f, w * 0.33f, h * 0.22f); }, grey);
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c - w * 0.22f, h * 0.42f, w * 0.1f); }, Shade(grey, 0.15f));
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c - w * 0.33f, h * 0.58f, w * 0.03f); }, Color{0.1f, 0.1f, 0.1f, 1.0f});
  // The key's shaft starts inside the body and ends within the ring's lower rim, joining the two.
  // It is drawn after the body so that it stands on the near side.
  r.Fill([=](float x, float y) { return sdf::Segment(x, y, {c + w * 0.1f, h * 0.4f}, {c + w * 0.1f, h * 0.22f}, w * 0.025f); },
         Color{0.85f, 0.7f, 0.3f, 1.0f});
  r.Fill([=](float x, float y) { return sdf::Ring(x, y, c + w * 0.1f, h * 0.16f, w * 0.07f, w * 0.02f); },
         Color{0.85f, 0.7f, 0.3f, 1.0f});
  r.Fill([=](float x, float y) { return sdf::Segment(x, y, {c + w * 0.38f, h * 0.62f}, {c + w * 0.46f, h * 0.45f}, w * 0.015f); },
         Shade(grey, -0.3f));
}

void Hat(Raster& r, int) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Color black{0.15f, 0.14f, 0.2f, 1.0f};
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, h * 0.78f, w * 0.44f, h * 0.1f); }, black);
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, h * 0.48f, w * 0.27f, h * 0.3f, w * 0.04f); }, Shade(black, 0.1f));
  // The band has the crown's exact half-width and no corner radius, so its ends lie flush with the
  // crown's sides.
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, h * 0.66f, w * 0.27f, h * 0.05f, 0.0f); },
         Color{0.8f, 0.2f, 0.3f, 1.0f});
}

void Carrot(Raster& r, int) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Vec2 root[] = {{c - w * 0.16f, h * 0.3f}, {c + w * 0.16f, h * 0.3f}, {c, h * 0.95f}};
  r.Fill([&](float x, float y) { return sdf::Polygon(x, y, root, 3); }, Color{1.0f, 0.55f, 0.15f, 1.0f});
  // The three stalks share one root point at the top of the carrot and spread to 0.15w on either
  // side.
  for (const float dx : {-0.1f, 0.0f, 0.1f})
    r.Fill([=](float x, float y) { return sdf::Segment(x, y, {c, h * 0.3f}, {c + dx * w * 1.5f, h * 0.05f}, w * 0.04f); },
           Color{0.35f, 0.72f, 0.25f, 1.0f});
}

void Bat(Raster& r, int) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Color body{0.35f, 0.25f, 0.45f, 1.0f};
  // Both wings start from the centre line and are drawn before the body, which hides their inner
  // corners.
  for (const float side : {-1.0f, 1.0f}) {
    const Vec2 wing[] = {{c, h * 0.45f}, {c + side * w * 0.45f, h * 0.3f}, {c + side * w * 0.35f, h * 0.62f}};
    r.Fill([&](float x, float y) { return sdf::Polygon(x, y, wing, 3); }, Shade(body, -0.1f));
  }
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, h * 0.5f, w * 0.17f); }, body);
  for (const float side : {-1.0f, 1.0f})
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, c + side * w * 0.06f, h * 0.46f, w * 0.03f); }, kWhite);
}

// Nothing: for skeletons that only time an item's states while its sprite draws it.
void Empty(Raster&, int) {}

}  // namespace

// Returns a fresh list on each call. Names are the lookup keys the header documents, so a renamed
// entry no longer matches those who ask for it by the old name.
std::vector<ArtEntry> ObstacleArt2::Entries() {
  std::vector<ArtEntry> out;
  const Vec2 item{1.0f, 1.0f};
  out.push_back({"fire_hydrant", item, Hydrant, 0, 0});
  out.push_back({"fire_hydrant_open", item, Hydrant, 1, 0});
  // Jets reach from the hydrant's centre along a whole half-line of a 9-cell row.
  out.push_back({"fire_hydrant_jet_left", {10.4f, 0.8f}, Jet, 0, 0, 0.0f, {1.0f, 0.5f}});
  out.push_back({"fire_hydrant_jet_right", {10.4f, 0.8f}, Jet, 1, 0, 0.0f, {0.0f, 0.5f}});
  out.push_back({"fire_hydrant_jet_up", {0.8f, 10.0f}, Jet, 2, 0, 0.0f, {0.5f, 0.0f}});
  out.push_back({"volcano", item, VolcanoArt, 0, 0});
  out.push_back({"volcano_active", item, VolcanoArt, 1, 0});
  out.push_back({"volcano_smoke", {0.7f, 0.7f}, Smoke, 0, 0, 0.0f, {0.5f, 0.0f}});
  out.push_back({"ice_stalactite", item, Stalactite, 0, 0});
  out.push_back({"ice_stalactite_cracked", item, Stalactite, 1, 0});
  out.push_back({"corn", item, Corn, 0, 0});
  out.push_back({"popcorn", {0.8f, 0.8f}, Popcorn, 0, 0});
  out.push_back({"popcorn_2", {0.8f, 0.8f}, Popcorn, 1, 0});
  out.push_back({"popcorn_3", {0.8f, 0.8f}, Popcorn, 2, 0});
  // Size and pivot come from ObstacleArt so that the tree lines up with the other 2 x 2 items. The
  // pivot works out at about 0.24 across and 0.76 up: pivot y is measured from the bottom, unlike
  // the y that painters use.
  out.push_back({"pine_tree", ObstacleArt::kBigSize, Tree, 0, 0, 0.0f, ObstacleArt::kBigPivot});
  for (int c = 0; c < 5; ++c) out.push_back({"pine_tree_ball_" + std::to_string(c), {0.85f, 0.85f}, Ball, c, 0});
  out.push_back({"effect_splash", {0.6f, 0.6f}, Splash, 0, 0});
  out.push_back({"effect_fire", {1.2f, 1.2f}, Fire, 0, 0});
  out.push_back({"item_bongbayall", item, Balloon, -1, 0});
  // Must stay in the order of kBoxColours: the loop index picks both the name's ending and the
  // painter's colour, here and for the wool rolls.
  const char* const balloonColours[] = {"blue", "green", "yellow", "pink", "red"};
  for (int c = 0; c < 5; ++c) out.push_back({std::string("item_bongbay") + balloonColours[c], item, Balloon, c, 0});
  out.push_back({"jam_pink", item, Jam, 0, 0});
  out.push_back({"woolroll", item, Wool, 5, 0});
  out.push_back({"seed", item, Seed, 0, 0});
  out.push_back({"hat", item, Hat, 0, 0});
  out.push_back({"coco", item, Bat, 0, 0});
  out.push_back({"carrot", {0.5f, 0.7f}, Carrot, 0, 0});
  out.push_back({"mouse", item, MouseArt, 0, 0});
  out.push_back({"mouse2", item, MouseArt, 1, 0});
  out.push_back({"flower", item, Flower, 0, 0});
  out.push_back({"flower_2", item, Flower, 1, 0});
  out.push_back({"flower_3", item, Flower, 2, 0});
  for (int c = 0; c < 5; ++c) out.push_back({std::string("woolroll_") + balloonColours[c], item, Wool, c, 0});
  for (const char* skeleton : {"PineTree", "Volcano", "IceStalactite", "Mouse", "Coco"}) out.push_back({skeleton, {0.1f, 0.1f}, Empty, 0, 0});
  return out;
}

}  // namespace platform
