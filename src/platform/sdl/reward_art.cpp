/*
 * Each picture is painted by a function that takes a raster and a variant number, and Entries
 * pairs those painters with names, sizes and variants. Measurements are fractions of the raster's
 * width or height, so a picture keeps its look at whatever resolution it is made. A painter lays
 * its shapes from back to front, because each Fill goes over what is already there: swapping two
 * calls can hide a shadow, a highlight or a face. Painters share just the constants below and keep
 * no state between calls.
 */
#include "platform/sdl/reward_art.h"

#include <cmath>
#include <string>

#include "platform/sdl/raster.h"

namespace platform {
namespace {

using engine::Color;
using engine::Vec2;

constexpr float kPi = 3.14159265f;
constexpr int kSegments = 8;  // the shipped wheel
const Color kGold{1.0f, 0.8f, 0.2f, 1.0f};
const Color kInk{0.25f, 0.16f, 0.1f, 1.0f};
// Six tones. Users with more items than that wrap with % 6; AdPicture indexes directly and stays
// below 5.
const Color kTones[] = {{0.25f, 0.55f, 0.95f, 1}, {0.3f, 0.8f, 0.35f, 1},   {1.0f, 0.82f, 0.2f, 1},
                        {0.95f, 0.45f, 0.75f, 1}, {0.92f, 0.27f, 0.25f, 1}, {0.6f, 0.4f, 0.9f, 1}};

// Clockwise angle from the top, in [0, 2 pi): raster y grows downwards.
float AngleFromTop(float dx, float dy) {
  // The swapped arguments put zero at the top and turn clockwise: right of centre (1, 0) gives
  // pi/2, while left (-1, 0) gives -pi/2, which the next line lifts to 3 pi/2.
  const float a = std::atan2(dx, -dy);
  return a < 0.0f ? a + 2.0f * kPi : a;
}

// Segment k is centred k segments clockwise from the top.
void WheelBack(Raster& r, int) {
  const float w = W(r), c = w * 0.5f, radius = w * 0.49f;
  const float step = 2.0f * kPi / kSegments;
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, radius); },
         [=](float x, float y) {
           // Half a step is added so that segment 0 straddles the top instead of starting there.
           const float a = AngleFromTop(x - c, y - c) + step * 0.5f;
           // The remainder closes the circle: at 350 degrees, (350 + 22.5) / 45 is 8.28, so k is 8
           // and wraps to segment 0.
           const int k = static_cast<int>(a / step) % kSegments;
           // Eight segments over six tones: 6 and 7 reuse tones 0 and 1, and the neighbours 7 and
           // 0 still differ.
           const Color base = kTones[k % 6];
           const float d = std::hypot(x - c, y - c) / radius;
           return Color::Lerp(Shade(base, 0.35f), base, d);
         });
  // The dividers lie half a step past each segment's centre, on the colour borders: the first at
  // 22.5 degrees. They are drawn after the disc so that they cover the hard colour change.
  for (int k = 0; k < kSegments; ++k) {
    const float a = step * (static_cast<float>(k) + 0.5f);
    const Vec2 edge{c + std::sin(a) * radius, c - std::cos(a) * radius};
    r.Fill(
        [=](float x, float y) {
          return sdf::Segment(x, y, {c, c}, edge, w * 0.006f);
        },
        WithAlpha(Color::white(), 0.9f));
  }
}

void WheelFrame(Raster& r, int) {
  const float w = W(r), c = w * 0.5f;
  // A dark ring, slightly lower and wider than the gold one, goes first; what the gold leaves
  // uncovered reads as its shadow.
  r.Fill([=](float x, float y) { return sdf::Ring(x, y, c, c + w * 0.008f, w * 0.465f, w * 0.03f); },
         Shade(kGold, -0.45f));
  r.Fill([=](float x, float y) { return sdf::Ring(x, y, c, c, w * 0.465f, w * 0.028f); },
         [=](float, float y) { return Color::Lerp(Shade(kGold, 0.3f), Shade(kGold, -0.15f), y / w); });
}

// Sixteen bulbs around the rim; the two rings light alternate bulbs.
void WheelLights(Raster& r, int variant) {
  const float w = W(r), c = w * 0.5f;
  // Variant 0 takes bulbs 0, 2 .. 14 and variant 1 takes 1, 3 .. 15, so the two pictures never
  // share a bulb.
  for (int k = variant; k < 16; k += 2) {
    const float a = 2.0f * kPi * static_cast<float>(k) / 16.0f;
    // 0.465 is also the ring radius in WheelFrame, and both entries have the same size, so the
    // bulbs sit on the middle of the rim. Change the two together.
    const float bx = c + std::sin(a) * w * 0.465f, by = c - std::cos(a) * w * 0.465f;
    // The translucent glow must come before the smaller solid bulb, or it would tint it.
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, bx, by, w * 0.028f); }, WithAlpha({1, 1, 0.8f, 1}, 0.45f));
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, bx, by, w * 0.016f); }, Color{1, 1, 0.9f, 1});
  }
}

void WheelHub(Raster& r, int) {
  const float w = W(r), c = w * 0.5f;
  // The shadow disc reaches down to 0.5 + 0.03 + 0.45 = 0.98 of the width, still inside the
  // picture.
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c + w * 0.03f, w * 0.45f); }, Shade(kGold, -0.45f));
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.45f); },
         [=](float, float y) { return Color::Lerp(Shade(kGold, 0.4f), kGold, y / w); });
  r.Fill([=](float x, float y) { return sdf::Star(x, y, c, c, w * 0.28f, w * 0.13f, 5); }, Color::white());
}

// Points down at the segment under it.
void WheelPointer(Raster& r, int) {
  const float w = W(r), h = H(r);
  // The triangle's flat top runs through the centre of the disc drawn next, which rounds it off.
  // The disc's radius follows the width: at the entry's 1.1 by 1.4 its top is at 0.42 - 0.418,
  // just inside the picture.
  const Vec2 tri[] = {{w * 0.1f, h * 0.3f}, {w * 0.9f, h * 0.3f}, {w * 0.5f, h * 0.97f}};
  r.Fill([&](float x, float y) { return sdf::Polygon(x, y, tri, 3); }, Color{0.9f, 0.2f, 0.2f, 1});
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, w * 0.5f, h * 0.3f, w * 0.38f); },
         Color{0.9f, 0.2f, 0.2f, 1});
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, w * 0.5f, h * 0.3f, w * 0.16f); }, Color::white());
}

// A grey cloud: nothing this time.
void NoWin(Raster& r, int) {
  const float w = W(r);
  const Color grey{0.72f, 0.75f, 0.8f, 1};
  r.Fill(
      [=](float x, float y) {
        // The smallest of several signed distances is the distance to their union, so the cloud is
        // filled as one shape without seams where the parts overlap.
        return std::min({sdf::Circle(x, y, w * 0.35f, w * 0.55f, w * 0.2f),
                         sdf::Circle(x, y, w * 0.55f, w * 0.42f, w * 0.25f),
                         sdf::Circle(x, y, w * 0.72f, w * 0.58f, w * 0.18f),
                         sdf::RoundedBox(x, y, w * 0.52f, w * 0.66f, w * 0.34f, w * 0.1f, w * 0.08f)});
      },
      grey);
  for (float ex : {0.45f, 0.62f})
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, w * ex, w * 0.52f, w * 0.035f); }, kInk);
  r.Fill(
      [=](float x, float y) {
        // Adding a whole width above 0.66 pushes those pixels far outside the shape, which cuts
        // the top off the ring and leaves a U.
        return sdf::Ring(x, y, w * 0.535f, w * 0.7f, w * 0.08f, w * 0.015f) + (y < w * 0.66f ? w : 0.0f);
      },
      kInk);
}

// A heart with the endless loop across it.
void Unlimited(Raster& r, int) {
  const float w = W(r);
  const Color red{0.93f, 0.25f, 0.35f, 1};
  // The triangle gives the heart its lower point; the two circles make the lobes, joined to it by
  // the union below.
  const Vec2 tip[] = {{w * 0.12f, w * 0.45f}, {w * 0.88f, w * 0.45f}, {w * 0.5f, w * 0.9f}};
  r.Fill(
      [&](float x, float y) {
        return std::min({sdf::Circle(x, y, w * 0.32f, w * 0.36f, w * 0.21f),
                         sdf::Circle(x, y, w * 0.68f, w * 0.36f, w * 0.21f), sdf::Polygon(x, y, tip, 3)});
      },
      red);
  // Each ring reaches 0.13 from its centre, so the left ends at 0.51 and the right begins at 0.49:
  // they overlap and read as one loop.
  for (float cx : {0.38f, 0.62f})
    r.Fill([=](float x, float y) { return sdf::Ring(x, y, w * cx, w * 0.48f, w * 0.1f, w * 0.03f); }, Color::white());
}

void Bar(Raster& r, int variant) {
  const float w = W(r), h = H(r);
  const Color tone = variant == 0 ? Color{1.0f, 0.82f, 0.2f, 1} : Color{0.3f, 0.6f, 1.0f, 1};
  // A corner radius of half the height turns the box into a bar with round ends.
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, w * 0.5f, h * 0.5f, w * 0.5f, h * 0.5f, h * 0.5f); },
         [=](float, float y) { return Color::Lerp(Shade(tone, 0.3f), tone, y / h); });
}

void AdBack(Raster& r, int) {
  const float h = H(r);
  // A constant distance of -1 gives every pixel full coverage, so the gradient fills the picture
  // to its borders with no soft edge.
  r.Fill([](float, float) { return -1.0f; },
         [=](float, float y) {
           return Color::Lerp({0.35f, 0.2f, 0.6f, 1}, {0.95f, 0.5f, 0.6f, 1}, y / h);
         });
}

// The game's own crest for its own advertisement: boxes round a star.
void AdPicture(Raster& r, int) {
  const float w = W(r), c = w * 0.5f;
  r.Fill([=](float x, float y) { return sdf::Star(x, y, c, c, w * 0.3f, w * 0.14f, 5); }, kGold);
  for (int k = 0; k < 5; ++k) {
    // Steps of 72 degrees from the top match the star's five tips, so a box sits beyond each tip.
    const float a = 2.0f * kPi * static_cast<float>(k) / 5.0f;
    const float bx = c + std::sin(a) * w * 0.38f, by = c - std::cos(a) * w * 0.38f, s = w * 0.07f;
    r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, bx, by, s, s, s * 0.3f); }, kTones[k]);
  }
}

// A round friend: the colour, the ears and the cheeks change with the number.
void Character(Raster& r, int n) {
  const float w = W(r), c = w * 0.5f;
  // The number picks the tone, the shade and the ears: 7 gives tone 1, the darker shade (7 / 6 is
  // odd) and long ears (7 % 3 is 1).
  const Color fur = Shade(kTones[n % 6], (n / 6) % 2 == 0 ? 0.1f : -0.2f);
  const bool longEars = n % 3 == 1, roundEars = n % 3 == 0;
  // Ears come before the head, whose disc covers their lower ends.
  for (float side : {-1.0f, 1.0f}) {
    const float ex = c + side * w * (longEars ? 0.17f : 0.27f);
    if (longEars)
      r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, ex, w * 0.2f, w * 0.07f, w * 0.18f); }, fur);
    else if (roundEars)
      r.Fill([=](float x, float y) { return sdf::Circle(x, y, ex, w * 0.27f, w * 0.1f); }, fur);
    else {
      const Vec2 ear[] = {{ex - w * 0.1f, w * 0.38f}, {ex + w * 0.1f, w * 0.38f}, {ex, w * 0.12f}};
      // Capturing the local array by reference works because Fill calls the function before it
      // returns and keeps no copy.
      r.Fill([&](float x, float y) { return sdf::Polygon(x, y, ear, 3); }, fur);
    }
  }
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, w * 0.56f, w * 0.32f); },
         [=](float, float y) { return Color::Lerp(Shade(fur, 0.25f), fur, y / w); });
  // The light muzzle goes over the head and under the nose, which is drawn last.
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, w * 0.68f, w * 0.16f, w * 0.11f); }, Shade(fur, 0.5f));
  for (float side : {-1.0f, 1.0f}) {
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, c + side * w * 0.12f, w * 0.5f, w * 0.04f); }, kInk);
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, c + side * w * 0.2f, w * 0.64f, w * 0.045f); },
           WithAlpha({1, 0.5f, 0.6f, 1}, 0.6f));
  }
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, w * 0.63f, w * 0.04f, w * 0.03f); }, kInk);
}

}  // namespace

// Nothing is drawn here: an entry carries its painter and the variant to call it with, which is
// how one painter serves both light rings or both bars.
std::vector<ArtEntry> RewardArt::Entries() {
  std::vector<ArtEntry> out = {
      {"wheel_back", {4.1f, 4.1f}, WheelBack, 0, 0},       {"wheel_frame", {4.5f, 4.5f}, WheelFrame, 0, 0},
      {"wheel_lights_a", {4.5f, 4.5f}, WheelLights, 0, 0}, {"wheel_lights_b", {4.5f, 4.5f}, WheelLights, 1, 0},
      {"wheel_hub", {1.7f, 1.7f}, WheelHub, 0, 0},         {"wheel_pointer", {1.1f, 1.4f}, WheelPointer, 0, 0},
      {"wheel_nowin", {1.2f, 1.2f}, NoWin, 0, 0},          {"wheel_unlimited", {1.2f, 1.2f}, Unlimited, 0, 0},
      {"wheel_bar_yellow", {1.8f, 0.18f}, Bar, 0, 0},      {"wheel_bar_blue", {1.8f, 0.18f}, Bar, 1, 0},
      {"house_ad_back", {2.7f, 4.8f}, AdBack, 0, 0},       {"house_ad_picture", {3.8f, 3.8f}, AdPicture, 0, 0},
  };
  for (int n = 0; n < 16; ++n) out.push_back({"character_" + std::to_string(n), {2.0f, 2.0f}, Character, n, 0});
  return out;
}

}  // namespace platform
