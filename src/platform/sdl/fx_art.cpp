#include "platform/sdl/fx_art.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/raster.h"

namespace platform {
namespace {

using engine::Color;

// Picture pixels per world unit of the panel pictures: their border is
// kPanelBorder of these.
constexpr float kPanelPixels = 128.0f;

void Shadow(Raster& r, int) {
  const float w = W(r), c = w * 0.5f, edge = static_cast<float>(FxArt::kPanelBorder);
  // Darkest inside, fading over the border to nothing at the picture's edge.
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x) {
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      const float d = sdf::RoundedBox(px, py, c, c, c - edge * 0.5f, c - edge * 0.5f, edge * 0.5f);
      const float t = std::clamp(0.5f - d / (edge * 0.5f), 0.0f, 1.0f);
      const float a = t * t * (3.0f - 2.0f * t) * 0.45f;
      if (a > 0.0f) r.Blend(x, y, Color{0.05f, 0.08f, 0.04f, a}, 1.0f);
    }
}

void Frame(Raster& r, int) {
  const float w = W(r), c = w * 0.5f, edge = static_cast<float>(FxArt::kPanelBorder);
  const float rim = edge * 0.8f, radius = edge * 0.7f;
  const Color wood{0.93f, 0.80f, 0.58f, 1.0f};
  // The rim, light at the top and darker down its sides.
  r.Fill([=](float x, float y) {
           const float outer = sdf::RoundedBox(x, y, c, c, c - 1.0f, c - 1.0f, radius);
           const float inner = sdf::RoundedBox(x, y, c, c, c - rim, c - rim, radius * 0.4f);
           return std::max(outer, -inner);
         },
         [=](float, float y) { return Shade(wood, 0.18f - 0.3f * (y / w)); });
  // An outline outside and a lip inside, so the rim reads on any background.
  r.Fill([=](float x, float y) { return std::fabs(sdf::RoundedBox(x, y, c, c, c - 1.5f, c - 1.5f, radius)) - 1.2f; },
         Shade(wood, -0.45f));
  r.Fill([=](float x, float y) { return std::fabs(sdf::RoundedBox(x, y, c, c, c - rim, c - rim, radius * 0.4f)) - 1.6f; },
         Shade(wood, -0.35f));
  r.Fill([=](float x, float y) { return std::fabs(sdf::RoundedBox(x, y, c, c, c - rim * 0.45f, c - rim * 0.45f, radius * 0.7f)) - 0.8f; },
         WithAlpha(Color::white(), 0.35f));
}

void Dot(Raster& r, int) {
  const float w = W(r), c = w * 0.5f;
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.42f); }, Color::white());
}

void Streak(Raster& r, int) {
  const float w = W(r), h = H(r), c = h * 0.5f;
  // Bright head on the right, tail fading to the left.
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, w * 0.5f, c, w * 0.48f, h * 0.3f); },
         [=](float x, float) { return WithAlpha(Color::white(), std::clamp(x / w, 0.0f, 1.0f)); });
}

void Beam(Raster& r, int) {
  const float h = H(r), c = h * 0.5f;
  for (int y = 0; y < r.height(); ++y) {
    const float d = std::fabs(static_cast<float>(y) + 0.5f - c) / c;
    const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
    for (int x = 0; x < r.width(); ++x) r.Blend(x, y, WithAlpha(Color::white(), a * a), 1.0f);
  }
}

}  // namespace

std::vector<ArtEntry> FxArt::Entries() {
  const engine::Vec2 panel{kPanelSide, kPanelSide};
  return {
      {"board_shadow", panel, Shadow, 0, kPanelBorder, kPanelPixels},
      {"board_frame", panel, Frame, 0, kPanelBorder, kPanelPixels},
      {"effect_dot", {0.2f, 0.2f}, Dot, 0, 0},
      {"effect_streak", {0.6f, 0.2f}, Streak, 0, 0},
      {"effect_beam", {0.5f, 0.5f}, Beam, 0, 0},
  };
}

}  // namespace platform
