/*
 * Builds each picture from filled distance shapes, later fills covering earlier ones. Entries ties
 * a name and size to a paint function and to the number passed to it, which picks a colour or a
 * state. Those numbers index the colour tables unchecked, so tables and entries must change
 * together. Shapes mostly scale with the raster's width, while panel borders and corner radii are
 * fixed pixel counts.
 */
#include "platform/sdl/rankings_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/sdl/raster.h"

namespace platform {
namespace {

using engine::Color;

// Indexed by the number in Entries: 0 for the top rows, 1 for the player's own, 2 for the others.
const Color kRowTones[] = {{1.0f, 0.86f, 0.45f, 1}, {0.62f, 0.88f, 0.55f, 1}, {0.98f, 0.93f, 0.82f, 1}};
const Color kMedals[] = {{1.0f, 0.78f, 0.18f, 1}, {0.78f, 0.8f, 0.85f, 1}};
const Color kAvatarTones[] = {{0.45f, 0.65f, 0.95f, 1}, {0.95f, 0.6f, 0.45f, 1}, {0.55f, 0.8f, 0.5f, 1},
                              {0.8f, 0.55f, 0.85f, 1}};

// The darker shape is inset 1 pixel and the lighter one 5 at the sides and 6 above and below, so a
// rim of 4 to 5 pixels shows. The inner radius is 5 less, so the rim keeps about its width round
// the corners.
void RoundedPanel(Raster& r, const Color& base, float radius) {
  const float w = W(r), h = H(r);
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, w * 0.5f, h * 0.5f, w * 0.5f - 1, h * 0.5f - 1, radius); },
         Shade(base, -0.3f));
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, w * 0.5f, h * 0.5f, w * 0.5f - 5, h * 0.5f - 6, radius - 5); },
         [=](float, float y) { return Color::Lerp(Shade(base, 0.15f), Shade(base, -0.05f), std::clamp(y / h, 0.0f, 1.0f)); });
}

void RowBackground(Raster& r, int which) { RoundedPanel(r, kRowTones[which], 24.0f); }

// A medal on a ribbon with its place written as pips.
void Medal(Raster& r, int place) {
  // place counts from 0, so "rank_medal_1" passes 0. Heights are measured in w as well, which
  // suits a square raster.
  const float w = W(r), c = w * 0.5f;
  const Color ribbon = place == 0 ? Color{0.9f, 0.3f, 0.3f, 1} : Color{0.3f, 0.5f, 0.9f, 1};
  // The strips end at 0.45 to 0.5 of the width, below the disc's top edge at 0.29, so the disc
  // painted afterwards hides their ends.
  const engine::Vec2 left[] = {{c - w * 0.3f, 0}, {c - w * 0.1f, 0}, {c + w * 0.05f, w * 0.45f}, {c - w * 0.12f, w * 0.5f}};
  const engine::Vec2 right[] = {{c + w * 0.1f, 0}, {c + w * 0.3f, 0}, {c + w * 0.12f, w * 0.5f}, {c - w * 0.05f, w * 0.45f}};
  r.Fill([=](float x, float y) { return sdf::Polygon(x, y, left, 4); }, ribbon);
  r.Fill([=](float x, float y) { return sdf::Polygon(x, y, right, 4); }, Shade(ribbon, -0.15f));
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, w * 0.62f, w * 0.33f); }, Shade(kMedals[place], -0.3f));
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, w * 0.62f, w * 0.28f); }, kMedals[place]);
  r.Fill([=](float x, float y) { return sdf::Star(x, y, c, w * 0.62f, w * 0.16f, w * 0.07f, 5); }, Shade(kMedals[place], 0.35f));
}

// A head and shoulders on a coloured disc: the picture of a player without one.
void DefaultAvatar(Raster& r, int tone) {
  const float w = W(r), c = w * 0.5f;
  const Color base = kAvatarTones[tone];
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.48f); }, Shade(base, -0.25f));
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.44f); }, base);
  const Color skin{1.0f, 0.92f, 0.85f, 1};
  // The larger of two distances is the shapes' overlap. The shoulders' ellipse reaches down to
  // 1.15 w, and the inner circle cuts it off so the disc's rim stays whole.
  r.Fill([=](float x, float y) { return std::max(sdf::Ellipse(x, y, c, w * 0.9f, w * 0.3f, w * 0.25f), sdf::Circle(x, y, c, c, w * 0.44f)); },
         skin);
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, w * 0.4f, w * 0.17f); }, skin);
}

void Tab(Raster& r, int selected) {
  RoundedPanel(r, selected != 0 ? Color{0.98f, 0.62f, 0.2f, 1} : Color{0.75f, 0.6f, 0.45f, 1}, 26.0f);
}

// A ring with a gap: the loading indicator.
void Loading(Raster& r, int) {
  const float w = W(r), c = w * 0.5f;
  for (int k = 0; k < 8; ++k) {
    // Eight dots 45 degrees apart, starting at the right and going clockwise as y points down.
    // Their alpha climbs from 0.25 to 1, so the faintest follows the strongest.
    const float a = static_cast<float>(k) * 3.14159f / 4.0f;
    const float alpha = 0.25f + 0.75f * static_cast<float>(k) / 7.0f;
    r.Fill([=](float x, float y) { return sdf::Circle(x, y, c + std::cos(a) * w * 0.36f, c + std::sin(a) * w * 0.36f, w * 0.08f); },
           WithAlpha(Color{0.4f, 0.28f, 0.18f, 1}, alpha));
  }
}

void LoginButton(Raster& r, int) {
  RoundedPanel(r, {0.26f, 0.42f, 0.78f, 1}, 26.0f);
  const float w = W(r), h = H(r);
  // A faint highlight from 0.16 to 0.44 of the height, kept 14 pixels off each side.
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, w * 0.5f, h * 0.3f, w * 0.5f - 14, h * 0.14f, 12.0f); },
         WithAlpha(Color::white(), 0.22f));
}

}  // namespace

std::vector<ArtEntry> RankingsArt::Entries() {
  std::vector<ArtEntry> out = {
      {"rank_bg_top", {2.0f, 1.1f}, RowBackground, 0, 30},
      {"rank_bg_own", {2.0f, 1.1f}, RowBackground, 1, 30},
      {"rank_bg_row", {2.0f, 1.1f}, RowBackground, 2, 30},
      {"rank_medal_1", {0.9f, 0.9f}, Medal, 0, 0},
      {"rank_medal_2", {0.9f, 0.9f}, Medal, 1, 0},
      {"rank_tab_on", {3.0f, 1.1f}, Tab, 1, 36},
      {"rank_tab_off", {3.0f, 1.1f}, Tab, 0, 36},
      {"rank_loading", {0.8f, 0.8f}, Loading, 0, 0},
      {"rank_button_login", {3.0f, 1.2f}, LoginButton, 0, 40},
  };
  // k is both the name's suffix and the index into kAvatarTones, so the count must not exceed that
  // table.
  for (int k = 0; k < 4; ++k) out.push_back({"rank_avatar_" + std::to_string(k), {0.9f, 0.9f}, DefaultAvatar, k, 0});
  return out;
}

}  // namespace platform
