#include "platform/sdl/ui_art.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/raster.h"

namespace platform {
namespace {

using engine::Color;
using engine::Vec2;

float W(const Raster& r) { return static_cast<float>(r.width()); }
float H(const Raster& r) { return static_cast<float>(r.height()); }

const Color kPanel{0.99f, 0.95f, 0.86f, 1.0f};
const Color kPanelDark{0.2f, 0.2f, 0.34f, 0.92f};
const Color kGreen{0.36f, 0.78f, 0.28f, 1.0f};
const Color kBlue{0.25f, 0.55f, 0.95f, 1.0f};
const Color kRed{0.9f, 0.26f, 0.24f, 1.0f};
const Color kGold{1.0f, 0.8f, 0.2f, 1.0f};

// A rounded panel with a darker rim; the rim and corners fit in the
// nine-slice border, so stretching keeps them crisp.
void Panel(Raster& r, const Color& base, float radius) {
  const float w = W(r), h = H(r);
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, w * 0.5f, h * 0.5f, w * 0.5f - 1, h * 0.5f - 1, radius); },
         Shade(base, -0.35f));
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, w * 0.5f, h * 0.5f, w * 0.5f - 6, h * 0.5f - 8, radius - 6); },
         [=](float, float y) { return Color::Lerp(Shade(base, 0.2f), Shade(base, -0.08f), std::clamp(y / h, 0.0f, 1.0f)); });
}

void PanelArt(Raster& r, int dark) { Panel(r, dark != 0 ? kPanelDark : kPanel, 28.0f); }

void Button(Raster& r, int which) {
  const Color base = which == 0 ? kGreen : (which == 1 ? kBlue : kRed);
  Panel(r, base, 26.0f);
  const float w = W(r), h = H(r);
  // The glossy upper half.
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, w * 0.5f, h * 0.3f, w * 0.5f - 14, h * 0.14f, 12.0f); },
         WithAlpha(Color::white(), 0.25f));
}

void Bar(Raster& r, int fill) {
  const float w = W(r), h = H(r);
  const Color base = fill != 0 ? kGreen : Color{0.15f, 0.15f, 0.25f, 0.85f};
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, w * 0.5f, h * 0.5f, w * 0.5f - 1, h * 0.5f - 1, h * 0.5f - 1); },
         [=](float, float y) { return Color::Lerp(Shade(base, 0.25f), Shade(base, -0.15f), y / h); });
}

void Star(Raster& r, int empty) {
  const float w = W(r), c = w * 0.5f;
  const Color base = empty != 0 ? Color{0.55f, 0.55f, 0.62f, 1.0f} : kGold;
  r.Fill([=](float x, float y) { return sdf::Star(x, y, c, c * 1.06f, w * 0.48f, w * 0.21f, 5); }, Shade(base, -0.35f));
  r.Fill([=](float x, float y) { return sdf::Star(x, y, c, c * 1.06f, w * 0.4f, w * 0.17f, 5); },
         [=](float, float y) { return Color::Lerp(Shade(base, 0.35f), base, y / w); });
}

void Heart(Raster& r, int) {
  const float w = W(r);
  const auto heart = [=](float x, float y) {
    const float lobes = std::min(sdf::Circle(x, y, w * 0.32f, w * 0.36f, w * 0.2f), sdf::Circle(x, y, w * 0.68f, w * 0.36f, w * 0.2f));
    const Vec2 tip[] = {{w * 0.13f, w * 0.43f}, {w * 0.87f, w * 0.43f}, {w * 0.5f, w * 0.88f}};
    return std::min(lobes, sdf::Polygon(x, y, tip, 3));
  };
  r.Fill(heart, Shade(kRed, -0.3f));
  r.Fill([=](float x, float y) { return heart(x, y) + w * 0.04f; }, [=](float, float y) { return Color::Lerp(Shade(kRed, 0.3f), kRed, y / w); });
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, w * 0.3f, w * 0.3f, w * 0.08f, w * 0.05f); }, WithAlpha(Color::white(), 0.6f));
}

void Coin(Raster& r, int) {
  const float w = W(r), c = w * 0.5f;
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.47f); }, Shade(kGold, -0.35f));
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.4f); }, [=](float, float y) { return Color::Lerp(Shade(kGold, 0.4f), kGold, y / w); });
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, c, w * 0.07f, w * 0.2f, w * 0.05f); }, Shade(kGold, -0.25f));
}

void Close(Raster& r, int) {
  const float w = W(r), c = w * 0.5f;
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.47f); }, Shade(kRed, -0.35f));
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.4f); }, kRed);
  const float k = w * 0.17f;
  r.Fill([=](float x, float y) {
    return std::min(sdf::Segment(x, y, {c - k, c - k}, {c + k, c + k}, w * 0.06f), sdf::Segment(x, y, {c - k, c + k}, {c + k, c - k}, w * 0.06f));
  }, Color::white());
}

void Lock(Raster& r, int) {
  const float w = W(r);
  const Color steel{0.7f, 0.72f, 0.78f, 1.0f};
  r.Fill([=](float x, float y) { return sdf::Ring(x, y, w * 0.5f, w * 0.42f, w * 0.2f, w * 0.06f); }, steel);
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, w * 0.5f, w * 0.66f, w * 0.32f, w * 0.24f, w * 0.06f); }, kGold);
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, w * 0.5f, w * 0.64f, w * 0.06f); }, Shade(kGold, -0.5f));
}

void Circle(Raster& r, int) {
  const float w = W(r), c = w * 0.5f;
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.5f - 1.0f); }, Color::white());
}

}  // namespace

std::vector<ArtEntry> UiArt::Entries() {
  return {
      {"ui_panel", {2.0f, 2.0f}, PanelArt, 0, 40},
      {"ui_panel_dark", {2.0f, 2.0f}, PanelArt, 1, 40},
      {"ui_button_green", {3.0f, 1.2f}, Button, 0, 40},
      {"ui_button_blue", {3.0f, 1.2f}, Button, 1, 40},
      {"ui_button_red", {3.0f, 1.2f}, Button, 2, 40},
      {"ui_bar_back", {3.0f, 0.4f}, Bar, 0, 24},
      {"ui_bar_fill", {3.0f, 0.4f}, Bar, 1, 24},
      {"ui_star", {1.2f, 1.2f}, Star, 0, 0},
      {"ui_star_empty", {1.2f, 1.2f}, Star, 1, 0},
      {"ui_heart", {1.0f, 1.0f}, Heart, 0, 0},
      {"ui_coin", {1.0f, 1.0f}, Coin, 0, 0},
      {"ui_close", {1.0f, 1.0f}, Close, 0, 0},
      {"ui_lock", {1.0f, 1.0f}, Lock, 0, 0},
      {"ui_circle", {1.0f, 1.0f}, Circle, 0, 0},
  };
}

}  // namespace platform
