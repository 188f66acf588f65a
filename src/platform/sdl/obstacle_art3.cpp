/*
 * Paints the cocoon and butterfly, the rice cake, the acorn, the top panel's trims and the
 * companions, and lists them by name. Entries() pairs each painter with a param, and the painters
 * work only when handed a Raster, keeping no state between calls. TopBorderTrim and Critter each
 * serve a whole family of pictures from that one number; the other painters ignore it. Later fills
 * lie over earlier ones. Where a shape must be cut to an outline, std::max of two distances keeps
 * the part inside both, since distances are negative inside.
 */
#include "platform/sdl/obstacle_art3.h"

#include <cmath>
#include <string>

#include "platform/sdl/obstacle_art.h"
#include "platform/sdl/raster.h"

namespace platform {
namespace {

using engine::Color;
using engine::Vec2;

const Color kWhite = Color::white();
const Color kInk{0.18f, 0.14f, 0.16f, 1.0f};

// The cocoon: a striped green pod hanging from a twig, the butterfly's wing
// tips showing through a crack.
void Cocoon(Raster& r, int) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Color twig{0.5f, 0.34f, 0.2f, 1.0f};
  r.Fill([=](float x, float y) { return sdf::Segment(x, y, {w * 0.18f, h * 0.12f}, {w * 0.82f, h * 0.16f}, w * 0.035f); },
         twig);
  r.Fill([=](float x, float y) { return sdf::Segment(x, y, {c, h * 0.14f}, {c, h * 0.26f}, w * 0.02f); }, twig);
  const Color pod{0.55f, 0.78f, 0.35f, 1.0f};
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, h * 0.56f, w * 0.24f, h * 0.34f); }, pod);
  for (int k = 0; k < 4; ++k) {
    const float y0 = h * (0.36f + 0.1f * static_cast<float>(k));
    // Taking the larger of two distances clips the stripe to the pod. Without it the top stripe,
    // reaching 0.22w to each side, would stick out where the pod is only about 0.19w wide from its
    // centre. The clipping ellipse is slightly smaller than the pod, so a thin plain edge remains
    // around the stripes.
    r.Fill([=](float x, float y) {
      return std::max(sdf::Segment(x, y, {c - w * 0.22f, y0}, {c + w * 0.22f, y0 + h * 0.03f}, w * 0.018f),
                      sdf::Ellipse(x, y, c, h * 0.56f, w * 0.23f, h * 0.33f));
    }, Shade(pod, -0.25f));
  }
  // Wing tips through the crack.
  const Color wing{0.98f, 0.6f, 0.2f, 1.0f};
  // Drawn after the stripes, so that the tips cover them and look nearer than the shell.
  for (const float side : {-1.0f, 1.0f})
    r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c + side * w * 0.1f, h * 0.62f, w * 0.07f, h * 0.1f); }, wing);
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c - w * 0.08f, h * 0.44f, w * 0.05f, h * 0.12f); },
         WithAlpha(kWhite, 0.45f));
}

// The butterfly in flight: four wings in orange with dark rims and white dots.
void Butterfly(Raster& r, int) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Color wing{0.98f, 0.58f, 0.16f, 1.0f};
  const Color rim = Shade(wing, -0.55f);
  // Each wing is a dark ellipse with a smaller orange one on top, and the rim is what remains
  // visible: 0.04w at the sides of an upper wing, 0.035w on a lower one.
  for (const float side : {-1.0f, 1.0f}) {
    const float ux = c + side * w * 0.22f, lx = c + side * w * 0.17f;
    r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, ux, h * 0.36f, w * 0.22f, h * 0.2f); }, rim);
    r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, ux, h * 0.36f, w * 0.18f, h * 0.16f); }, wing);
    r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, lx, h * 0.66f, w * 0.15f, h * 0.15f); }, rim);
    r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, lx, h * 0.66f, w * 0.115f, h * 0.115f); }, Shade(wing, 0.15f));
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, c + side * w * 0.33f, h * 0.3f, w * 0.03f); }, kWhite);
    r.Fill([=](float x, float y) { return sdf::Segment(x, y, {c, h * 0.26f}, {c + side * w * 0.12f, h * 0.08f}, w * 0.012f); },
           kInk);
  }
  // The body goes last. It is 0.045w wide to each side and so closes the gap between the lower
  // wings, which begin 0.02w from the centre, and covers the roots of both feelers.
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, h * 0.5f, w * 0.045f, h * 0.26f); }, kInk);
}

// The rice cake: a round white mochi with a panda face.
void RiceCake(Raster& r, int) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Color dough{0.98f, 0.97f, 0.94f, 1.0f};
  // The ears come before the dough so that the cake's top edge overlaps them and they seem to sit
  // behind it.
  for (const float side : {-1.0f, 1.0f})
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, c + side * w * 0.27f, h * 0.3f, w * 0.11f); }, kInk);
  // The shaded ellipse reaches down to 0.90h and the bright one to 0.85h, which leaves a soft
  // shadow along the underside.
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, h * 0.6f, w * 0.4f, h * 0.3f); }, Shade(dough, -0.12f));
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, h * 0.57f, w * 0.38f, h * 0.28f); }, dough);
  for (const float side : {-1.0f, 1.0f}) {
    r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c + side * w * 0.14f, h * 0.55f, w * 0.08f, h * 0.065f); },
           kInk);
    // The glint sits 0.01w nearer the centre than its eye patch on both sides, so the face is
    // symmetrical.
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, c + side * w * 0.13f, h * 0.54f, w * 0.025f); }, kWhite);
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, c + side * w * 0.25f, h * 0.66f, w * 0.045f); },
           Color{1.0f, 0.6f, 0.65f, 0.8f});
  }
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, h * 0.63f, w * 0.035f, h * 0.022f); }, kInk);
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c - w * 0.16f, h * 0.4f, w * 0.08f, h * 0.04f); },
         WithAlpha(kWhite, 0.8f));
}

// The acorn: a glossy brown nut under a cross-hatched cap with a stalk.
void Acorn(Raster& r, int) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Color nut{0.78f, 0.5f, 0.24f, 1.0f};
  const Color cap{0.52f, 0.36f, 0.2f, 1.0f};
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, h * 0.6f, w * 0.27f, h * 0.3f); }, Shade(nut, -0.3f));
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, h * 0.58f, w * 0.25f, h * 0.28f); }, nut);
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c - w * 0.09f, h * 0.56f, w * 0.06f, h * 0.13f); },
         WithAlpha(kWhite, 0.45f));
  // The stalk starts at 0.2h, just below the cap's top at 0.19h. It is drawn before the cap, which
  // then covers its foot.
  r.Fill([=](float x, float y) { return sdf::Segment(x, y, {c, h * 0.2f}, {c + w * 0.06f, h * 0.1f}, w * 0.03f); },
         Shade(cap, -0.3f));
  // The second term is positive below 0.42h and so cuts the ellipse flat there. Uncut, the cap
  // would reach down to 0.53h and hide most of the nut's upper half.
  r.Fill([=](float x, float y) { return std::max(sdf::Ellipse(x, y, c, h * 0.36f, w * 0.33f, h * 0.17f), y - h * 0.42f); },
         cap);
  // Five parallel strokes, 0.12w apart. The outermost ones run as far as 0.32w from the centre,
  // beyond the cap's outline at their lower end, so they are clipped to an ellipse just inside the
  // cap.
  for (int k = -2; k <= 2; ++k) {
    const float x0 = c + static_cast<float>(k) * w * 0.12f;
    r.Fill([=](float x, float y) {
      return std::max(sdf::Segment(x, y, {x0 - w * 0.08f, h * 0.24f}, {x0 + w * 0.08f, h * 0.42f}, w * 0.012f),
                      sdf::Ellipse(x, y, c, h * 0.36f, w * 0.32f, h * 0.16f));
    }, Shade(cap, -0.28f));
  }
  // The brim is drawn last, over the flat cut and the lower ends of the strokes, which all finish
  // on this same line at 0.42h.
  r.Fill([=](float x, float y) { return sdf::Segment(x, y, {c - w * 0.3f, h * 0.42f}, {c + w * 0.3f, h * 0.42f}, w * 0.025f); },
         Shade(cap, -0.15f));
}

// The trims along the bottom edge of the level screen's top panel, one per
// character's TopIndex: 0 a leafy vine, 1 daisies, 2 berries, 3 bunting.
void TopBorderTrim(Raster& r, int variant) {
  const float w = W(r), h = H(r), mid = h * 0.45f;
  const int beads = 18;
  const float step = w / static_cast<float>(beads);
  const Color vine{0.36f, 0.6f, 0.3f, 1.0f};
  // The cord: a shallow wave made of short segments.
  for (int k = 0; k < beads * 4; ++k) {
    // Four segments for each step, with neighbours sharing an end point so the cord has no breaks.
    // The sine changes sign once a step, so 18 steps make nine full waves and the cord meets both
    // edges of the picture at mid height.
    const float x0 = static_cast<float>(k) * step / 4.0f, x1 = x0 + step / 4.0f;
    const float y0 = mid + h * 0.12f * std::sin(x0 / step * 3.14159f);
    const float y1 = mid + h * 0.12f * std::sin(x1 / step * 3.14159f);
    r.Fill([=](float x, float y) { return sdf::Segment(x, y, {x0, y0}, {x1, y1}, h * 0.05f); },
           variant == 3 ? Color{0.55f, 0.4f, 0.3f, 1.0f} : vine);
  }
  static constexpr Color kBunting[] = {{0.95f, 0.4f, 0.4f, 1.0f}, {0.98f, 0.8f, 0.3f, 1.0f},
                                       {0.4f, 0.7f, 0.95f, 1.0f}, {0.6f, 0.85f, 0.45f, 1.0f}};
  for (int k = 0; k < beads; ++k) {
    const float cx = (static_cast<float>(k) + 0.5f) * step;
    // The cord's own formula, taken at the middle of the step, where the sine is at its peak.
    // Ornaments thus hang alternately at 0.57h and 0.33h, and each centre falls on a joint of the
    // cord. A change to the wave has to be made in both places.
    const float cy = mid + h * 0.12f * std::sin((cx / step) * 3.14159f);
    switch (variant) {
      case 0:  // leaves in pairs
        for (const float side : {-1.0f, 1.0f})
          r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, cx + side * step * 0.18f, cy + h * 0.1f, step * 0.16f, h * 0.14f); },
                 Shade(vine, side > 0 ? 0.15f : -0.05f));
        break;
      case 1:  // daisies
        // Six petals, 1.0472 radians or a sixth of a turn apart. The yellow heart follows them so
        // that it covers their inner edges.
        for (int p = 0; p < 6; ++p) {
          const float a = static_cast<float>(p) * 1.0472f;
          r.Fill([=](float x, float y) {
            return sdf::Circle(x, y, cx + std::cos(a) * h * 0.17f, cy + std::sin(a) * h * 0.17f, h * 0.1f);
          }, kWhite);
        }
        r.Fill([=](float x, float y) { return sdf::Circle(x, y, cx, cy, h * 0.1f); }, Color{0.98f, 0.78f, 0.25f, 1.0f});
        break;
      case 2:  // berries in threes
        for (int b = 0; b < 3; ++b)
          r.Fill([=](float x, float y) {
            // b runs 0, 1, 2 and is shifted to -1, 0, 1, which centres the group; the middle berry
            // hangs 0.1h lower than its neighbours.
            return sdf::Circle(x, y, cx + (static_cast<float>(b) - 1.0f) * h * 0.16f, cy + h * (b == 1 ? 0.22f : 0.12f), h * 0.1f);
          }, Color{0.85f, 0.2f, 0.3f, 1.0f});
        break;
      default: {  // bunting flags
        // k runs to 17, so the remainder is needed to repeat the four colours along the cord.
        const Color flag = kBunting[k % 4];
        r.Fill([=](float x, float y) {
          // A downward triangle: inside both slanted edges and below the cord.
          const float left = (x - (cx - step * 0.32f)) * 0.9f - (y - cy);
          // left and right are positive on the inner side of their edge, so both are negated to
          // fit the negative-inside rule. The flag is 0.64 steps wide at the top, and its edges
          // meet at 0.32 x 0.9 = 0.288 steps below the cord.
          const float right = ((cx + step * 0.32f) - x) * 0.9f - (y - cy);
          return std::max({-left, -right, cy - y});
        }, flag);
      }
    }
  }
}

// One hue per character, in the order they are met.
constexpr Color kCharacterColours[ObstacleArt3::kCharacters] = {
    {0.98f, 0.72f, 0.35f, 1.0f}, {0.55f, 0.78f, 0.98f, 1.0f}, {0.98f, 0.62f, 0.72f, 1.0f},
    {0.62f, 0.85f, 0.5f, 1.0f},  {0.78f, 0.66f, 0.95f, 1.0f}, {0.98f, 0.88f, 0.4f, 1.0f},
    {0.62f, 0.52f, 0.42f, 1.0f}, {0.92f, 0.92f, 0.95f, 1.0f}, {0.45f, 0.8f, 0.78f, 1.0f},
    {0.95f, 0.5f, 0.38f, 1.0f},  {0.6f, 0.62f, 0.7f, 1.0f},   {0.98f, 0.78f, 0.58f, 1.0f},
    {0.5f, 0.6f, 0.95f, 1.0f},
};

// The companion: param = character x 3 + pose (0 idle, 1 collect, 2 lose).
// Ears go round, pointed or long by character; the pose sets the face and arms.
void Critter(Raster& r, int param) {
  // Undoes the packing done in Entries(): param 7 gives character 2 and pose 1, the long-eared
  // third character cheering.
  const int who = param / 3, pose = param % 3;
  const float w = W(r), h = H(r), c = w * 0.5f;
  // The remainder keeps the lookup inside the table for any character number from 0 up. The
  // table's length is kCharacters, and an array with too few initialisers still compiles, so a new
  // character needs its colour added by hand.
  const Color fur = kCharacterColours[who % ObstacleArt3::kCharacters];
  const Color dark = Shade(fur, -0.3f), belly = Shade(fur, 0.45f);
  const float cy = h * 0.58f;  // body centre
  // Ear shapes repeat every three characters: 0, 3, 6 and so on have round ears, 1, 4, 7 pointed
  // and 2, 5, 8 long ones.
  const int ears = who % 3;
  for (const float side : {-1.0f, 1.0f}) {
    const float ex = c + side * w * 0.22f;
    if (ears == 0) {
      r.Fill([=](float x, float y) { return sdf::Circle(x, y, ex, h * 0.24f, w * 0.1f); }, dark);
      r.Fill([=](float x, float y) { return sdf::Circle(x, y, ex, h * 0.24f, w * 0.05f); }, belly);
    } else if (ears == 1) {
      const Vec2 ear[] = {{ex - w * 0.1f, h * 0.34f}, {ex + side * w * 0.04f, h * 0.08f}, {ex + w * 0.1f, h * 0.34f}};
      r.Fill([&](float x, float y) { return sdf::Polygon(x, y, ear, 3); }, dark);
    } else {
      // Only the sideways lean of the tip changes, from 0.03w to 0.12w outwards; its height stays
      // the same.
      const float tilt = pose == 2 ? side * w * 0.12f : side * w * 0.03f;  // long ears droop when sad
      r.Fill([=](float x, float y) { return sdf::Segment(x, y, {ex, h * 0.32f}, {ex + tilt, h * 0.07f}, w * 0.06f); }, dark);
      r.Fill([=](float x, float y) { return sdf::Segment(x, y, {ex, h * 0.3f}, {ex + tilt, h * 0.1f}, w * 0.025f); }, belly);
    }
  }
  // Arms: up in a cheer, down otherwise.
  for (const float side : {-1.0f, 1.0f}) {
    const Vec2 shoulder{c + side * w * 0.26f, cy + h * 0.02f};
    // With the body's centre at 0.58h, the hands end at 0.32h when cheering, 0.72h when idle and
    // 0.78h when losing.
    const Vec2 hand = pose == 1 ? Vec2{c + side * w * 0.42f, cy - h * 0.26f}
                                : Vec2{c + side * w * 0.36f, cy + h * (pose == 2 ? 0.2f : 0.14f)};
    r.Fill([=](float x, float y) { return sdf::Segment(x, y, shoulder, hand, w * 0.055f); }, dark);
  }
  // The body follows the arms so that it covers the shoulder ends, which lie inside its outline;
  // the belly, feet and face then go on top.
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, cy, w * 0.32f, h * 0.3f); }, fur);
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, cy + h * 0.1f, w * 0.19f, h * 0.15f); }, belly);
  for (const float side : {-1.0f, 1.0f})
    r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c + side * w * 0.14f, h * 0.9f, w * 0.09f, h * 0.04f); }, dark);
  // Face.
  const float eyeY = cy - h * 0.1f;
  for (const float side : {-1.0f, 1.0f}) {
    const float ex = c + side * w * 0.11f;
    if (pose == 1) {  // happy closed eyes: little arches
      // The ring's centre is at eyeY + 0.02h and the second term drops everything below eyeY +
      // 0.015h. What remains is the upper part of the ring, an arch.
      r.Fill([=](float x, float y) {
        return std::max(sdf::Ring(x, y, ex, eyeY + h * 0.02f, w * 0.045f, w * 0.012f), y - (eyeY + h * 0.015f));
      }, kInk);
    } else {
      r.Fill([=](float x, float y) { return sdf::Circle(x, y, ex, eyeY, w * 0.04f); }, kInk);
      r.Fill([=](float x, float y) { return sdf::Circle(x, y, ex - w * 0.012f, eyeY - h * 0.012f, w * 0.013f); }, kWhite);
    }
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, c + side * w * 0.2f, eyeY + h * 0.07f, w * 0.035f); },
           Color{1.0f, 0.5f, 0.55f, 0.55f});
  }
  const float mouthY = eyeY + h * 0.09f;
  if (pose == 2) {  // a frown and a tear
    r.Fill([=](float x, float y) {
      return std::max(sdf::Ring(x, y, c, mouthY + h * 0.05f, w * 0.05f, w * 0.011f), (mouthY + h * 0.035f) - y);
    }, kInk);
    r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c + w * 0.13f, eyeY + h * 0.07f, w * 0.02f, h * 0.035f); },
           Color{0.45f, 0.75f, 1.0f, 0.9f});
  } else {
    // Half a disc, cut flat along its top and wider for the cheer. The cheer also turns it red, so
    // it reads as an open mouth instead of a small dark smile.
    const float open = pose == 1 ? w * 0.06f : w * 0.045f;
    r.Fill([=](float x, float y) {
      return std::max(sdf::Circle(x, y, c, mouthY - h * 0.01f, open), mouthY - h * 0.01f - y);
    }, pose == 1 ? Color{0.75f, 0.2f, 0.25f, 1.0f} : kInk);
  }
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, mouthY - h * 0.035f, w * 0.025f, h * 0.015f); }, kInk);
}

// Stands in as the painter for the skeleton entries, which need a function but have nothing to
// show.
void Empty(Raster&, int) {}

}  // namespace

std::vector<ArtEntry> ObstacleArt3::Entries() {
  std::vector<ArtEntry> out;
  const Vec2 item{1.0f, 1.0f};
  out.push_back({"butter_fly", item, Cocoon, 0, 0});
  out.push_back({"butter_fly_open", item, Butterfly, 0, 0});
  out.push_back({"panda_cake", item, RiceCake, 0, 0});
  out.push_back({"collectible_1", item, Acorn, 0, 0});
  // The name's number is also the painter's variant, so kTopBorders has to match the cases
  // TopBorderTrim handles: from 3 upwards it draws bunting.
  for (int k = 0; k < kTopBorders; ++k)
    out.push_back({"top_border_" + std::to_string(k), {10.0f, 0.7f}, TopBorderTrim, k, 0, 48.0f});
  // The order is the pose number Critter decodes; the same index selects the name and goes into
  // the param.
  static const char* const kPoses[] = {"idle", "collect", "lose"};
  for (int k = 0; k < kCharacters; ++k) {
    for (int pose = 0; pose < 3; ++pose)
      out.push_back({"char_" + std::to_string(k) + "_" + kPoses[pose], {1.6f, 1.6f}, Critter, k * 3 + pose, 0});
    // Differs from the picture names by its capital letter and missing underscore, as in "Char7"
    // beside "char_7_idle", so lookups need the exact case.
    out.push_back({"Char" + std::to_string(k), {0.1f, 0.1f}, Empty, 0, 0});
  }
  for (const char* skeleton : {"ButterFly", "PandaCake"}) out.push_back({skeleton, {0.1f, 0.1f}, Empty, 0, 0});
  return out;
}

}  // namespace platform
