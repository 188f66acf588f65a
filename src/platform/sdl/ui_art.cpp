/*
 * Paints the interface pictures in code and lists them for the art table. Each painter works in
 * fractions of its canvas and layers fills from back to front, usually a dark silhouette, a
 * lighter body and then highlights or symbols. Shapes are distances, negative inside: min joins
 * two, max with a negated one cuts it out, and adding or subtracting a constant shrinks or grows
 * the shape. The int argument picks a variant, so one painter can serve several entries.
 * UiArt::Entries returns the general pictures followed by those of DisplayEntries.
 */
#include "platform/sdl/ui_art.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/sdl/raster.h"

namespace platform {
namespace {

using engine::Color;
using engine::Vec2;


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
  // The corner ends 1 + radius pixels in, which must stay below the border given in the entry: 29
  // of 40 for PanelArt, 31 of 44 for HudPanel, 23 of 32 for HudSlot.
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, w * 0.5f, h * 0.5f, w * 0.5f - 1, h * 0.5f - 1, radius); },
         Shade(base, -0.35f));
  // Inset 6 at the sides and 8 at top and bottom against the rim's 1, so the rim shows 5 and 7
  // pixels wide. The radius shrinks as well, so it has to be above 6.
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, w * 0.5f, h * 0.5f, w * 0.5f - 6, h * 0.5f - 8, radius - 6); },
         [=](float, float y) { return Color::Lerp(Shade(base, 0.2f), Shade(base, -0.08f), std::clamp(y / h, 0.0f, 1.0f)); });
}

void PanelArt(Raster& r, int dark) { Panel(r, dark != 0 ? kPanelDark : kPanel, 28.0f); }

// Any value other than 0 or 1 gives the red button. On the 120 pixel high canvas the gloss runs
// from about 19 to 53, so it stays above the middle.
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
  // The radius equals the half height, which makes the ends half circles. At 40 pixels high they
  // end 20 pixels in, within the 24 pixel border.
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, w * 0.5f, h * 0.5f, w * 0.5f - 1, h * 0.5f - 1, h * 0.5f - 1); },
         [=](float, float y) { return Color::Lerp(Shade(base, 0.25f), Shade(base, -0.15f), y / h); });
}

// Both layers share a centre a little below the middle, at y 63.6 on the 120 pixel canvas, so the
// rim stays even. Moving one means moving the other.
void Star(Raster& r, int empty) {
  const float w = W(r), c = w * 0.5f;
  const Color base = empty != 0 ? Color{0.55f, 0.55f, 0.62f, 1.0f} : kGold;
  r.Fill([=](float x, float y) { return sdf::Star(x, y, c, c * 1.06f, w * 0.48f, w * 0.21f, 5); }, Shade(base, -0.35f));
  r.Fill([=](float x, float y) { return sdf::Star(x, y, c, c * 1.06f, w * 0.4f, w * 0.17f, 5); },
         [=](float, float y) { return Color::Lerp(Shade(base, 0.35f), base, y / w); });
}

// Two circles make the lobes and a triangle the point. Everything scales with the width alone, so
// the canvas must be square.
void Heart(Raster& r, int) {
  const float w = W(r);
  const auto heart = [=](float x, float y) {
    const float lobes = std::min(sdf::Circle(x, y, w * 0.32f, w * 0.36f, w * 0.2f), sdf::Circle(x, y, w * 0.68f, w * 0.36f, w * 0.2f));
    const Vec2 tip[] = {{w * 0.13f, w * 0.43f}, {w * 0.87f, w * 0.43f}, {w * 0.5f, w * 0.88f}};
    return std::min(lobes, sdf::Polygon(x, y, tip, 3));
  };
  r.Fill(heart, Shade(kRed, -0.3f));
  // Adding 0.04 of the width shrinks the same heart, which leaves a 4 pixel rim on the 100 pixel
  // canvas.
  r.Fill([=](float x, float y) { return heart(x, y) + w * 0.04f; }, [=](float, float y) { return Color::Lerp(Shade(kRed, 0.3f), kRed, y / w); });
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, w * 0.3f, w * 0.3f, w * 0.08f, w * 0.05f); }, WithAlpha(Color::white(), 0.6f));
}

// The radii 0.47 and 0.4 leave a 7 pixel rim on the 100 pixel canvas; the upright bar in the
// middle is the coin's mark.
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
  // The cross reaches k from the centre both ways: on 100 pixels its strokes run between 33 and
  // 67, well inside the red disc.
  const float k = w * 0.17f;
  r.Fill([=](float x, float y) {
    return std::min(sdf::Segment(x, y, {c - k, c - k}, {c + k, c + k}, w * 0.06f), sdf::Segment(x, y, {c - k, c + k}, {c + k, c - k}, w * 0.06f));
  }, Color::white());
}

void Lock(Raster& r, int) {
  const float w = W(r);
  const Color steel{0.7f, 0.72f, 0.78f, 1.0f};
  // The ring goes first because the body covers its lower half: the body's top edge, 0.66 - 0.24 =
  // 0.42, is level with the ring's centre, so only the arch shows.
  r.Fill([=](float x, float y) { return sdf::Ring(x, y, w * 0.5f, w * 0.42f, w * 0.2f, w * 0.06f); }, steel);
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, w * 0.5f, w * 0.66f, w * 0.32f, w * 0.24f, w * 0.06f); }, kGold);
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, w * 0.5f, w * 0.64f, w * 0.06f); }, Shade(kGold, -0.5f));
}

void Circle(Raster& r, int) {
  const float w = W(r), c = w * 0.5f;
  // White, so a tint multiplied over it comes out as the tint's own colour.
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.5f - 1.0f); }, Color::white());
}


// --- in-level display ------------------------------------------------------------
// The display's panels, goal slot, moves badge, score marker, tick, settings
// gear, booster buttons with their icons (normal and "_on", the armed look)
// and the banner's backdrop.

const Color kHudPanel{0.99f, 0.93f, 0.78f, 1.0f};
const Color kBoosterBlue{0.55f, 0.8f, 1.0f, 1.0f};

void HudPanel(Raster& r, int bar) { Panel(r, bar != 0 ? Shade(kHudPanel, -0.04f) : kHudPanel, 30.0f); }

void HudSlot(Raster& r, int) { Panel(r, Color{1.0f, 0.98f, 0.94f, 1.0f}, 22.0f); }

// A round badge with a rim and a glossy top.
void Badge(Raster& r, const Color& base) {
  // Only the width is used, so the badges need square canvases, as all their entries have.
  const float w = W(r), c = w * 0.5f;
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.48f); }, Shade(base, -0.4f));
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.43f); },
         [=](float, float y) {
           return Color::Lerp(Shade(base, 0.25f), Shade(base, -0.1f), std::clamp(y / w, 0.0f, 1.0f));
         });
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, w * 0.27f, w * 0.26f, w * 0.1f); },
         WithAlpha(Color::white(), 0.22f));
}

void MovesBadge(Raster& r, int) { Badge(r, Color{0.38f, 0.3f, 0.66f, 1.0f}); }

// The two boxes differ by about 5 pixels on every side of the 28 by 60 canvas, which gives an even
// dark rim around the white.
void ScoreMarker(Raster& r, int) {
  const float w = W(r), h = H(r);
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, w * 0.5f, h * 0.5f, w * 0.46f, h * 0.47f, w * 0.4f); },
         Shade(kPanelDark, -0.2f));
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, w * 0.5f, h * 0.5f, w * 0.28f, h * 0.38f, w * 0.25f); },
         Color::white());
}

void Tick(Raster& r, int) {
  const float w = W(r);
  Badge(r, kGreen);
  // The strokes share the point (0.44, 0.68), so the tick has no gap at its bend.
  r.Fill([=](float x, float y) {
    return std::min(sdf::Segment(x, y, {w * 0.28f, w * 0.52f}, {w * 0.44f, w * 0.68f}, w * 0.07f),
                    sdf::Segment(x, y, {w * 0.44f, w * 0.68f}, {w * 0.74f, w * 0.34f}, w * 0.07f));
  }, Color::white());
}

void Gear(Raster& r, int) {
  const float w = W(r), c = w * 0.5f;
  Badge(r, kBlue);
  const auto gear = [=](float x, float y) {
    float d = sdf::Circle(x, y, c, c, w * 0.24f);
    // Eight teeth, 45 degrees apart. Each starts at 0.2 of the width, inside the disc's 0.24, so
    // it joins the disc without a gap, and the max below cuts the hole after all are joined.
    for (int k = 0; k < 8; ++k) {
      const float a = engine::mathf::kPi * 0.25f * static_cast<float>(k);
      const Vec2 in{c + std::cos(a) * w * 0.2f, c + std::sin(a) * w * 0.2f};
      const Vec2 out{c + std::cos(a) * w * 0.31f, c + std::sin(a) * w * 0.31f};
      d = std::min(d, sdf::Segment(x, y, in, out, w * 0.055f));
    }
    return std::max(d, -sdf::Circle(x, y, c, c, w * 0.1f));  // the hole
  };
  r.Fill(gear, Color::white());
}

void BoosterBack(Raster& r, int) { Badge(r, kBoosterBlue); }

void BoosterGlow(Raster& r, int) {
  const float w = W(r), c = w * 0.5f;
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.5f); }, [=](float x, float y) {
    // A soft ring: alpha peaks where the distance from the centre is 0.37 of the width and falls
    // off as a bell curve. At the centre d is -3.7 and nothing shows; at the circle's edge d is
    // 1.3 and alpha is still about 0.18.
    const float d = (std::hypot(x - c, y - c) - w * 0.37f) / (w * 0.1f);
    return WithAlpha(Color{1.0f, 0.92f, 0.35f, 1.0f}, std::exp(-d * d));
  });
}

void Hammer(Raster& r) {
  const float w = W(r);
  const Vec2 grip{w * 0.26f, w * 0.8f}, neck{w * 0.6f, w * 0.4f};
  r.Fill([=](float x, float y) { return sdf::Segment(x, y, grip, neck, w * 0.06f); }, Color{0.45f, 0.27f, 0.12f, 1.0f});
  r.Fill([=](float x, float y) { return sdf::Segment(x, y, grip, neck, w * 0.04f); }, Color{0.72f, 0.47f, 0.24f, 1.0f});
  const Vec2 along = neck - grip;
  // d is the unit vector along the handle and p is square to it, so the head follows the handle's
  // slant if grip or neck moves. The two points must differ, or the division has no length.
  const Vec2 d = along / along.Length(), p{-d.y, d.x};
  const Vec2 c = neck + d * (w * 0.03f);
  // The corners go round the head in order; swapping two would make the outline cross itself. The
  // head is painted after the handle and covers its end.
  const Vec2 head[] = {c + p * (w * 0.25f) + d * (w * 0.11f), c - p * (w * 0.25f) + d * (w * 0.11f),
                       c - p * (w * 0.25f) - d * (w * 0.11f), c + p * (w * 0.25f) - d * (w * 0.11f)};
  r.Fill([&](float x, float y) { return sdf::Polygon(x, y, head, 4) - w * 0.02f; }, Color{0.25f, 0.27f, 0.33f, 1.0f});
  r.Fill([&](float x, float y) { return sdf::Polygon(x, y, head, 4) + w * 0.01f; },
         [=](float, float y) {
           return Color::Lerp(Color{0.85f, 0.87f, 0.92f, 1.0f}, Color{0.55f, 0.58f, 0.66f, 1.0f}, y / w);
         });
}

void Boulder(Raster& r) {
  const float w = W(r), c = w * 0.5f;
  static constexpr float kRadii[] = {0.36f, 0.4f, 0.33f, 0.38f, 0.35f, 0.41f, 0.34f, 0.37f};
  Vec2 rock[8];
  for (int k = 0; k < 8; ++k) {
    const float a = engine::mathf::kPi * 0.25f * static_cast<float>(k) + 0.3f;
    // Corners sit 45 degrees apart, turned by 0.3 radians, at uneven radii so the rock looks
    // rough. Heights are squashed to 0.85 and moved down by 0.04: corner 0 lands at about (0.84,
    // 0.63) of the width.
    rock[k] = {c + std::cos(a) * w * kRadii[k], c + 0.04f * w + std::sin(a) * w * kRadii[k] * 0.85f};
  }
  r.Fill([&](float x, float y) { return sdf::Polygon(x, y, rock, 8) - w * 0.03f; }, Color{0.3f, 0.26f, 0.22f, 1.0f});
  r.Fill([&](float x, float y) { return sdf::Polygon(x, y, rock, 8); },
         [=](float, float y) {
           return Color::Lerp(Color{0.72f, 0.66f, 0.58f, 1.0f}, Color{0.47f, 0.42f, 0.36f, 1.0f}, y / w);
         });
  r.Fill([=](float x, float y) {
    return std::min(sdf::Segment(x, y, {w * 0.48f, w * 0.3f}, {w * 0.56f, w * 0.5f}, w * 0.015f),
                    sdf::Segment(x, y, {w * 0.56f, w * 0.5f}, {w * 0.5f, w * 0.64f}, w * 0.015f));
  }, Color{0.32f, 0.28f, 0.24f, 1.0f});
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, w * 0.36f, w * 0.34f, w * 0.09f, w * 0.05f); },
         WithAlpha(Color::white(), 0.45f));
}

void Tornado(Raster& r) {
  const float w = W(r);
  const Color air{0.78f, 0.84f, 0.93f, 1.0f};
  const auto funnel = [=](float x, float y) {
    // Starts larger than any distance on the canvas, so the first ring always replaces it.
    float d = 1e9f;
    for (int k = 0; k < 5; ++k) {
      const float t = static_cast<float>(k) / 4.0f;
      const float cx = w * (0.5f + 0.06f * std::sin(3.0f * t));
      const float step = static_cast<float>(k);  // rings widen upwards
      // From k 0 to 4 the centre rises from 0.8 to 0.28 of the width and the half width grows from
      // 0.09 to 0.37. Rings are 0.13 apart and 0.14 tall, so neighbours overlap and the funnel
      // stays in one piece.
      d = std::min(d, sdf::Ellipse(x, y, cx, w * (0.8f - 0.13f * step), w * (0.09f + 0.07f * step), w * 0.07f));
    }
    return d;
  };
  r.Fill([=](float x, float y) { return funnel(x, y) - w * 0.025f; }, Shade(air, -0.45f));
  r.Fill(funnel, [=](float x, float) { return Color::Lerp(Shade(air, 0.15f), Shade(air, -0.15f), x / w); });
}

void ResetArrow(Raster& r) {
  const float w = W(r), c = w * 0.5f;
  const Color green{0.3f, 0.74f, 0.34f, 1.0f};
  const Vec2 gap[] = {{c, c}, {w, w * 0.05f}, {w, w * 0.55f}};  // the wedge left open at the upper right
  const auto arc = [&](float x, float y) {
    // The max keeps the part of the ring that lies outside the wedge. The arrowhead is joined
    // afterwards, so the cut does not touch it.
    return std::max(sdf::Ring(x, y, c, c, w * 0.28f, w * 0.07f), -sdf::Polygon(x, y, gap, 3));
  };
  const Vec2 tip[] = {{w * 0.68f, w * 0.2f}, {w * 0.93f, w * 0.38f}, {w * 0.66f, w * 0.48f}};
  const auto arrow = [&](float x, float y) { return std::min(arc(x, y), sdf::Polygon(x, y, tip, 3)); };
  r.Fill([&](float x, float y) { return arrow(x, y) - w * 0.025f; }, Shade(green, -0.45f));
  r.Fill(arrow, [=](float, float y) { return Color::Lerp(Shade(green, 0.3f), green, y / w); });
}

// param: the icon (0 hammer, 1 boulder, 2 tornado, 3 reset) + 4 for the armed look,
// which sits on a white halo.
void BoosterIcon(Raster& r, int param) {
  // Painted before the icon so that it lies behind. Alpha is 0.9 at the centre, 0.675 half way out
  // and 0 at the edge, so the halo has no visible border.
  if (param >= 4) {
    const float w = W(r), c = w * 0.5f;
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.5f); }, [=](float x, float y) {
      const float d = std::clamp(std::hypot(x - c, y - c) / (w * 0.5f), 0.0f, 1.0f);
      return WithAlpha(Color::white(), 0.9f * (1.0f - d * d));
    });
  }
  // The remainder drops the armed flag: param 6 gets the halo and then 6 % 4 = 2, the tornado.
  switch (param % 4) {
    case 0: Hammer(r); break;
    case 1: Boulder(r); break;
    case 2: Tornado(r); break;
    default: ResetArrow(r); break;
  }
}

// Full screen behind a banner: a light band across the middle, clear at the edges.
void BannerBack(Raster& r, int) {
  const float h = H(r);
  // A constant negative distance puts every pixel inside, so the colour alone makes the picture.
  // Alpha is 0.75 at mid height, 0.3 a quarter of the way down and 0.15 at the top and bottom
  // rows.
  r.Fill([](float, float) { return -1.0f; }, [=](float, float y) {
    const float k = 1.0f - std::fabs(y / h - 0.5f) * 2.0f;
    return WithAlpha(Color::white(), 0.15f + 0.6f * k * k);
  });
}

std::vector<ArtEntry> DisplayEntries() {
  std::vector<ArtEntry> out = {
      {"ui_hud_panel", {3.0f, 1.2f}, HudPanel, 0, 44},
      {"ui_hud_bar", {3.0f, 1.0f}, HudPanel, 1, 44},
      {"ui_hud_slot", {1.5f, 1.7f}, HudSlot, 0, 32},
      {"ui_hud_moves", {1.84f, 1.84f}, MovesBadge, 0, 0},
      {"ui_score_marker", {0.28f, 0.6f}, ScoreMarker, 0, 0},
      {"ui_tick", {0.62f, 0.62f}, Tick, 0, 0},
      {"ui_hud_gear", {1.24f, 1.24f}, Gear, 0, 0},
      {"ui_booster_back", {1.7f, 1.7f}, BoosterBack, 0, 0},
      {"ui_booster_glow", {2.36f, 2.36f}, BoosterGlow, 0, 0},
      {"ui_banner_back", {0.4f, 0.8f}, BannerBack, 0, 0},
  };
  // The order must match the cases in BoosterIcon, because the index is passed on as its param:
  // "reset" is 3, and its armed picture is 3 + 4 = 7.
  const char* const icons[] = {"hammer", "boulder", "tornado", "reset"};
  for (int k = 0; k < 4; ++k) {
    out.push_back({std::string("ui_booster_") + icons[k], {1.2f, 1.2f}, BoosterIcon, k, 0});
    out.push_back({std::string("ui_booster_") + icons[k] + "_on", {1.2f, 1.2f}, BoosterIcon, k + 4, 0});
  }
  return out;
}

}  // namespace

std::vector<ArtEntry> UiArt::Entries() {
  std::vector<ArtEntry> out = {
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
  // The returned list lives until the loop ends, so its entries can be moved out instead of
  // copied.
  for (ArtEntry& e : DisplayEntries()) out.push_back(std::move(e));
  return out;
}

}  // namespace platform
