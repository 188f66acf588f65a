/*
 * Paints the loading scenes and the extra moves badge from distance-function shapes, each filled
 * over the ones before, so the order of calls is the depth order. Scene lays down Sky, then Hills,
 * then the details its number selects. Positions are fractions of the raster's width and height,
 * with y growing downward, so a picture keeps its layout at other resolutions.
 */
#include "platform/sdl/level_screen_art.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/raster.h"

namespace platform {
namespace {

using engine::Color;
using engine::Vec2;


const Color kSky{0.55f, 0.8f, 0.98f, 1.0f};
const Color kGrass{0.42f, 0.75f, 0.3f, 1.0f};
const Color kWood{0.55f, 0.36f, 0.2f, 1.0f};
const Color kWater{0.3f, 0.6f, 0.9f, 1.0f};
const Color kGold{1.0f, 0.8f, 0.2f, 1.0f};

void Sky(Raster& r) {
  const float w = W(r), h = H(r);
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, w * 0.5f, h * 0.5f, w * 0.5f - 2, h * 0.5f - 2, w * 0.08f); },
         [=](float, float y) { return Color::Lerp(Shade(kSky, 0.25f), kSky, y / h); });
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, w * 0.78f, h * 0.2f, w * 0.09f); }, kGold);
}

void Hills(Raster& r, float top) {
  const float w = W(r), h = H(r);
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, w * 0.25f, h * (top + 0.25f), w * 0.5f, h * 0.28f); },
         Shade(kGrass, -0.1f));
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, w * 0.8f, h * (top + 0.3f), w * 0.55f, h * 0.3f); },
         [=](float, float y) { return Color::Lerp(Shade(kGrass, 0.2f), kGrass, y / h); });
}

// The loading screen's scenes; every one keeps its rounded frame.
void Scene(Raster& r, int which) {
  const float w = W(r), h = H(r);
  Sky(r);
  if (which == 2) {
    Hills(r, 0.45f);
    r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, w * 0.5f, h * 0.8f, w * 0.36f, h * 0.12f); }, kWater);
    // Three pads at 0.35, 0.5 and 0.65 of the width, the middle one 0.03 lower, all within the
    // water's 0.14 to 0.86.
    for (int k = 0; k < 3; ++k) {
      const float cx = w * (0.35f + 0.15f * static_cast<float>(k)), cy = h * (0.78f + 0.03f * static_cast<float>(k % 2));
      r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, cx, cy, w * 0.05f, h * 0.02f); }, Shade(kGrass, 0.1f));
    }
    return;
  }
  Hills(r, 0.5f);
  const int trees = which == 1 ? 4 : 0;
  // The trunk spans 0.66 to 0.82 of the height; the crown, centred at 0.62, is filled after it and
  // covers its top.
  for (int k = 0; k < trees; ++k) {
    const float cx = w * (0.18f + 0.21f * static_cast<float>(k)), base = h * 0.82f;
    r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, cx, base - h * 0.08f, w * 0.02f, h * 0.08f, 2); }, kWood);
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, cx, base - h * 0.2f, w * 0.08f); }, Shade(kGrass, -0.2f));
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, cx + w * 0.03f, base - h * 0.22f, w * 0.015f); },
           Color{0.9f, 0.2f, 0.2f, 1.0f});
  }
  if (which == 0) {
    // k % 3 staggers the seven stars over the heights 0.78, 0.83 and 0.88, so they do not stand in
    // a line.
    for (int k = 0; k < 7; ++k) {
      const float cx = w * (0.1f + 0.13f * static_cast<float>(k)), cy = h * (0.78f + 0.05f * static_cast<float>(k % 3));
      r.Fill([=](float x, float y) { return sdf::Star(x, y, cx, cy, w * 0.03f, w * 0.012f, 5); },
             k % 2 == 0 ? Color::white() : kGold);
    }
  }
}

// The five extra moves on a round badge.
void FiveMoves(Raster& r, int) {
  const float w = W(r), c = w * 0.5f;
  const Color base{0.3f, 0.75f, 0.4f, 1.0f};
  // The larger disc stays visible as a rim, 0.47 - 0.41 = 0.06 of the width.
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.47f); }, Shade(base, -0.35f));
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.41f); },
         [=](float, float y) { return Color::Lerp(Shade(base, 0.35f), base, y / w); });
  // The smaller of the two distances is the union of both bars, so the plus is one fill with no
  // seam where they cross.
  r.Fill([=](float x, float y) {
    return std::min(sdf::Segment(x, y, {c - w * 0.18f, c}, {c + w * 0.18f, c}, w * 0.06f),
                    sdf::Segment(x, y, {c, c - w * 0.18f}, {c, c + w * 0.18f}, w * 0.06f));
  }, Color::white());
}

}  // namespace

std::vector<ArtEntry> LevelScreenArt::Entries() {
  return {
      {"loading_meadow", {7.0f, 7.0f}, Scene, 0, 0},
      {"loading_orchard", {7.0f, 7.0f}, Scene, 1, 0},
      {"loading_pond", {7.0f, 7.0f}, Scene, 2, 0},
      {"booster_moves", {1.5f, 1.5f}, FiveMoves, 0, 0},
  };
}

}  // namespace platform
