/*
 * Paints the tutorial pictures from distance shapes, which are negative inside. Each painter fills
 * a brown silhouette first and a lighter, smaller shape over it, so the brown left showing becomes
 * the rim. Entries pairs each painter with its name and size.
 */
#include "platform/sdl/tutorial_art.h"

#include <algorithm>

#include "platform/sdl/raster.h"

namespace platform {
namespace {

using engine::Color;
using engine::Vec2;

const Color kCream{1.0f, 0.97f, 0.88f, 1.0f};
const Color kBrown{0.45f, 0.27f, 0.14f, 1.0f};
const Color kSkin{1.0f, 0.84f, 0.68f, 1.0f};

// The insets 2 and 8 and the radii 36 and 30 both differ by 6, which keeps the rim 6 pixels wide
// round the corners too.
void Bubble(Raster& r, int) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, h * 0.5f, c - 2.0f, h * 0.5f - 2.0f, 36.0f); },
         kBrown);
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, h * 0.5f, c - 8.0f, h * 0.5f - 8.0f, 30.0f); },
         kCream);
}

void Arrow(Raster& r, int) {
  const float w = W(r), h = H(r), c = w * 0.5f;
  const Vec2 head[] = {{w * 0.08f, h * 0.45f}, {w * 0.92f, h * 0.45f}, {c, h * 0.97f}};
  const auto shape = [=](float x, float y) {
    return std::min(sdf::Polygon(x, y, head, 3), sdf::RoundedBox(x, y, c, h * 0.25f, w * 0.2f, h * 0.24f, 8.0f));
  };
  // Subtracting 4 from the distance grows the joined head and shaft by 4 pixels.
  r.Fill([=](float x, float y) { return shape(x, y) - 4.0f; }, kBrown);
  r.Fill(shape, Color{1.0f, 0.78f, 0.2f, 1.0f});
}

void Hand(Raster& r, int) {
  const float w = W(r), h = H(r);
  const auto shape = [=](float x, float y) {
    const float finger = sdf::Segment(x, y, {w * 0.42f, h * 0.1f}, {w * 0.42f, h * 0.55f}, w * 0.1f);
    const float palm = sdf::RoundedBox(x, y, w * 0.52f, h * 0.7f, w * 0.26f, h * 0.2f, w * 0.12f);
    return std::min(finger, palm);
  };
  r.Fill([=](float x, float y) { return shape(x, y) - 4.0f; }, kBrown);
  r.Fill(shape, kSkin);
}

}  // namespace

// The bubble's corners end 2 + 36 = 38 pixels in, inside its 44 pixel border, so stretching leaves
// them round.
std::vector<ArtEntry> TutorialArt::Entries() {
  return {
      {"tutorial_bubble", {2.4f, 1.6f}, Bubble, 0, 44},
      {"tutorial_arrow", {1.2f, 1.4f}, Arrow, 0, 0},
      {"tutorial_hand", {1.5f, 1.7f}, Hand, 0, 0},
  };
}

}  // namespace platform
