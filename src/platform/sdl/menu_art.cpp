/*
 * Paints the menu pictures from signed distance functions and, in ShapeFor, maps a box's or disc's
 * sprite name to its colour symbol. Entries pairs names with sizes and painters; the symbols are
 * added in a loop whose index selects both the name in kColours and the case in SymbolDistance.
 * Shape and ShapesIcon draw through that same function, so a changed symbol changes in both. Later
 * fills cover earlier ones, and many icons are plain white.
 */
#include "platform/sdl/menu_art.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/raster.h"

namespace platform {
namespace {

using engine::Color;
using engine::Vec2;

// The position is the colour number that Shape and SymbolDistance get, so reordering this list
// would give the colours other symbols. ShapeFor looks sprite names up in it as well.
constexpr const char* kColours[] = {"blue", "green", "yellow", "pink", "red"};
const Color kGold{1.0f, 0.8f, 0.2f, 1.0f};
const Color kInk{0.25f, 0.16f, 0.1f, 1.0f};

// A soft sky over rolling hills with flowers: the splash behind the title.
void SplashBack(Raster& r, int) {
  const float w = W(r), h = H(r);
  r.Fill([](float, float) { return -1.0f; },
         [=](float, float y) { return Color::Lerp({0.45f, 0.72f, 0.98f, 1}, {0.85f, 0.95f, 1.0f, 1}, y / h); });
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, w * 0.8f, h * 0.12f, w * 0.1f); }, kGold);
  const Color grass{0.4f, 0.74f, 0.3f, 1.0f};
  // The farther, darker hill goes first, and the brighter one on the right is laid over it.
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, w * 0.2f, h * 0.78f, w * 0.7f, h * 0.22f); },
         Shade(grass, -0.12f));
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, w * 0.85f, h * 0.85f, w * 0.7f, h * 0.24f); },
         [=](float, float y) { return Color::Lerp(Shade(grass, 0.2f), grass, y / h); });
  const Color petals[] = {{1, 1, 1, 1}, {1.0f, 0.6f, 0.75f, 1}, kGold};
  for (int k = 0; k < 14; ++k) {
    const float cx = w * (0.05f + 0.068f * static_cast<float>(k));
    // The sine scatters the flowers between 0.74 h and 0.86 h without a random generator, so the
    // picture is the same at every start.
    const float cy = h * (0.8f + 0.06f * std::sin(static_cast<float>(k) * 1.7f));
    // The three petal colours take turns through k % 3.
    r.Fill([=](float x, float y) { return sdf::Star(x, y, cx, cy, w * 0.022f, w * 0.01f, 5); }, petals[k % 3]);
  }
}

// Five bright boxes in an arc: the title's crest.
void SplashLogo(Raster& r, int) {
  const float w = W(r), h = H(r);
  const Color tones[] = {{0.25f, 0.55f, 0.95f, 1}, {0.3f, 0.8f, 0.35f, 1}, {1.0f, 0.82f, 0.2f, 1},
                         {0.95f, 0.45f, 0.75f, 1}, {0.92f, 0.27f, 0.25f, 1}};
  for (int k = 0; k < 5; ++k) {
    const float t = static_cast<float>(k) / 4.0f;
    const float cx = w * (0.14f + 0.18f * static_cast<float>(k));
    // Half a sine wave over t from 0 to 1: the outer boxes sit at 0.62 h and the middle one at
    // 0.34 h.
    const float cy = h * (0.62f - 0.28f * std::sin(t * 3.14159f));
    const float s = w * 0.075f;
    // The same box in a dark tone 4 pixels lower shows as a thick lower edge.
    r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, cx, cy + 4, s, s, s * 0.3f); }, Shade(tones[k], -0.4f));
    // The gradient is measured from the box's own top, 0 at cy - s and 1 at cy + s. Over y / h the
    // boxes would be shaded differently depending on their place in the arc.
    r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, cx, cy, s, s, s * 0.3f); },
           [=](float, float y) { return Color::Lerp(Shade(tones[k], 0.35f), tones[k], (y - cy + s) / (2 * s)); });
    r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, cx - s * 0.35f, cy - s * 0.45f, s * 0.3f, s * 0.15f); },
           WithAlpha(Color::white(), 0.7f));
  }
}

void Trophy(Raster& r, int) {
  // Heights are given in widths too, which relies on the square size in Entries; Wheel, Megaphone,
  // Note, Speaker and the symbols do the same.
  const float w = W(r), c = w * 0.5f;
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, c, w * 0.38f, w * 0.26f, w * 0.22f); }, kGold);
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, w * 0.25f, w * 0.28f, w * 0.08f, 4); }, kGold);
  // The handles are full rings that reach over the sides of the bowl, in a darker gold so they
  // stand out from it.
  r.Fill([=](float x, float y) { return sdf::Ring(x, y, w * 0.22f, w * 0.35f, w * 0.1f, w * 0.03f); }, Shade(kGold, -0.2f));
  r.Fill([=](float x, float y) { return sdf::Ring(x, y, w * 0.78f, w * 0.35f, w * 0.1f, w * 0.03f); }, Shade(kGold, -0.2f));
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, w * 0.68f, w * 0.06f, w * 0.1f, 2); }, Shade(kGold, -0.25f));
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, w * 0.82f, w * 0.2f, w * 0.06f, 4); }, Shade(kGold, -0.35f));
  r.Fill([=](float x, float y) { return sdf::Star(x, y, c, w * 0.38f, w * 0.11f, w * 0.05f, 5); }, Color::white());
}

void Wheel(Raster& r, int) {
  const float w = W(r), c = w * 0.5f, radius = w * 0.44f;
  const Color slices[] = {{0.95f, 0.35f, 0.3f, 1}, {1.0f, 0.8f, 0.2f, 1}, {0.3f, 0.75f, 0.4f, 1}, {0.3f, 0.55f, 0.95f, 1}};
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, radius); }, [=](float x, float y) {
    // atan2 runs from -pi to pi; adding pi moves that to 0 up to a full turn, so the index below
    // does not go negative.
    const float a = std::atan2(y - c, x - c) + 3.14159f;
    // Eight slices of 45 degrees share four colours, so opposite slices match. An angle of 0.3
    // gives a = 3.44, slice 4 and colour 0; the opposite one gives 0.3, slice 0 and the same
    // colour. At the end of the turn the quotient can reach 8, which % 4 brings back to 0.
    return slices[static_cast<int>(a / (3.14159f / 4.0f)) % 4];
  });
  // Centred on the edge of the disc, the ring covers the outer ends of the slices.
  r.Fill([=](float x, float y) { return sdf::Ring(x, y, c, c, radius, w * 0.035f); }, Shade(kGold, -0.2f));
  r.Fill([=](float x, float y) { return sdf::Circle(x, y, c, c, w * 0.08f); }, Color::white());
  // The pointer hangs from the upper border and ends at 0.16 w, past the wheel's edge at 0.06 w,
  // so it has to be drawn after the slices and the ring.
  const Vec2 tip[] = {{c - w * 0.07f, w * 0.0f}, {c + w * 0.07f, w * 0.0f}, {c, w * 0.16f}};
  r.Fill([=](float x, float y) { return sdf::Polygon(x, y, tip, 3); }, Color::white());
}

void Megaphone(Raster& r, int) {
  const float w = W(r);
  // The corners go round the outline in order; swapping two would make the sides cross.
  const Vec2 cone[] = {{w * 0.2f, w * 0.4f}, {w * 0.72f, w * 0.16f}, {w * 0.72f, w * 0.84f}, {w * 0.2f, w * 0.6f}};
  r.Fill([=](float x, float y) { return sdf::Polygon(x, y, cone, 4); }, Color{0.95f, 0.4f, 0.3f, 1.0f});
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, w * 0.16f, w * 0.5f, w * 0.07f, w * 0.12f, 4); },
         Color{0.85f, 0.85f, 0.9f, 1.0f});
  // The mouth has the same half height as the wide end of the cone, 0.34 w, and so covers that end
  // exactly from top to bottom.
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, w * 0.74f, w * 0.5f, w * 0.06f, w * 0.34f); }, Color::white());
  r.Fill([=](float x, float y) { return sdf::Segment(x, y, {w * 0.3f, w * 0.62f}, {w * 0.36f, w * 0.85f}, w * 0.05f); },
         Color{0.85f, 0.85f, 0.9f, 1.0f});
}

void Mail(Raster& r, int) {
  const float w = W(r), h = H(r);
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, w * 0.5f, h * 0.5f, w * 0.42f, h * 0.3f, 6); }, Color::white());
  // Both strokes meet at the middle, 0.56 h down, and form the V of the flap; std::min fills them
  // as one shape.
  r.Fill([=](float x, float y) {
    return std::min(sdf::Segment(x, y, {w * 0.1f, h * 0.24f}, {w * 0.5f, h * 0.56f}, w * 0.03f),
                    sdf::Segment(x, y, {w * 0.9f, h * 0.24f}, {w * 0.5f, h * 0.56f}, w * 0.03f));
  }, Color{0.35f, 0.55f, 0.85f, 1.0f});
}

void Note(Raster& r, int) {
  const float w = W(r);
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, w * 0.32f, w * 0.72f, w * 0.14f, w * 0.1f); }, Color::white());
  r.Fill([=](float x, float y) { return sdf::Ellipse(x, y, w * 0.7f, w * 0.64f, w * 0.14f, w * 0.1f); }, Color::white());
  // The stems stand just inside the right edge of their heads, at 0.44 w for a head that ends at
  // 0.46 w, and the thicker beam joins their upper ends.
  r.Fill([=](float x, float y) {
    return std::min({sdf::Segment(x, y, {w * 0.44f, w * 0.72f}, {w * 0.44f, w * 0.2f}, w * 0.035f),
                     sdf::Segment(x, y, {w * 0.82f, w * 0.64f}, {w * 0.82f, w * 0.12f}, w * 0.035f),
                     sdf::Segment(x, y, {w * 0.44f, w * 0.2f}, {w * 0.82f, w * 0.12f}, w * 0.06f)});
  }, Color::white());
}

void Speaker(Raster& r, int) {
  const float w = W(r);
  const Vec2 body[] = {{w * 0.14f, w * 0.38f}, {w * 0.3f, w * 0.38f}, {w * 0.52f, w * 0.18f},
                       {w * 0.52f, w * 0.82f}, {w * 0.3f, w * 0.62f}, {w * 0.14f, w * 0.62f}};
  r.Fill([=](float x, float y) { return sdf::Polygon(x, y, body, 6); }, Color::white());
  for (int k = 0; k < 2; ++k) {
    const float radius = w * (0.16f + 0.14f * static_cast<float>(k));
    r.Fill([=](float x, float y) {
      // Both rings are centred on the speaker's wide end, with radii 0.16 w and 0.30 w. Cutting
      // them left of 0.56 w keeps them off the body.
      const float ring = sdf::Ring(x, y, w * 0.52f, w * 0.5f, radius, w * 0.03f);
      return std::max(ring, w * 0.56f - x);  // only the right-hand arc
    }, Color::white());
  }
}

// One symbol per colour: circle, triangle, star, heart-ish diamond, square.
float SymbolDistance(int colour, float x, float y, float w) {
  // The width is a parameter rather than read from a raster, so that ShapesIcon can ask for a
  // symbol in scaled coordinates.
  const float c = w * 0.5f, s = w * 0.34f;
  switch (colour) {
    case 0: return sdf::Circle(x, y, c, c, s);
    case 1: {
      const Vec2 tri[] = {{c, c - s}, {c + s, c + s * 0.8f}, {c - s, c + s * 0.8f}};
      return sdf::Polygon(x, y, tri, 3);
    }
    // Slightly larger than the other symbols, since a star fills less of its circle.
    case 2: return sdf::Star(x, y, c, c + s * 0.1f, s * 1.1f, s * 0.48f, 5);
    case 3: {
      const Vec2 diamond[] = {{c, c - s}, {c + s, c}, {c, c + s}, {c - s, c}};
      return sdf::Polygon(x, y, diamond, 4);
    }
    // Takes colour 4 and any number without a case of its own.
    default: return sdf::RoundedBox(x, y, c, c, s * 0.85f, s * 0.85f, 2);
  }
}

void Shape(Raster& r, int colour) {
  const float w = W(r);
  // Subtracting from a distance grows the shape by that much all round: the circle goes from 0.34
  // w to 0.40 w. The white symbol on top leaves the difference as an ink outline, which keeps it
  // readable on a bright box.
  r.Fill([=](float x, float y) { return SymbolDistance(colour, x, y, w) - w * 0.06f; }, WithAlpha(kInk, 0.85f));
  r.Fill([=](float x, float y) { return SymbolDistance(colour, x, y, w); }, Color::white());
}

// The settings' shapes switch: three of the symbols.
void ShapesIcon(Raster& r, int) {
  const float w = W(r);
  for (int k = 0; k < 3; ++k) {
    const float ox = w * (0.08f + 0.28f * static_cast<float>(k)), oy = w * (k == 1 ? 0.18f : 0.42f);
    // Multiplying the coordinates by 2.4 shrinks the symbol by that factor with its corner at (ox,
    // oy); dividing the result turns it back into pixels of this raster. k * 2 picks 0, 2 and 4:
    // circle, star and square.
    r.Fill([=](float x, float y) { return SymbolDistance(k * 2, (x - ox) * 2.4f, (y - oy) * 2.4f, w) / 2.4f; },
           Color::white());
  }
}

// The settings' shake switch: a box between motion marks.
void ShakeIcon(Raster& r, int) {
  const float w = W(r), c = w * 0.5f;
  r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, c, c, w * 0.2f, w * 0.2f, w * 0.05f); }, Color::white());
  for (const float side : {-1.0f, 1.0f})
    for (int k = 0; k < 2; ++k) {
      // The marks stand at 0.3 w and 0.4 w on both sides of the middle, and the outer ones are
      // shorter, so the motion seems to fade.
      const float x0 = c + side * w * (0.3f + 0.1f * static_cast<float>(k));
      r.Fill([=](float x, float y) { return sdf::RoundedBox(x, y, x0, c, w * 0.025f, w * (0.16f - 0.05f * static_cast<float>(k)), w * 0.02f); },
             Color::white());
    }
}

}  // namespace

std::vector<ArtEntry> MenuArt::Entries() {
  // The splash background is drawn stretched: a modest raster keeps start-up short.
  std::vector<ArtEntry> out = {
      {"splash_back", {2.7f, 4.8f}, SplashBack, 0, 0},
      {"splash_logo", {4.1f, 2.8f}, SplashLogo, 0, 0},
      {"ui_trophy", {1.4f, 1.4f}, Trophy, 0, 0},
      {"ui_wheel", {1.4f, 1.4f}, Wheel, 0, 0},
      {"ui_megaphone", {1.4f, 1.4f}, Megaphone, 0, 0},
      {"ui_mail", {1.1f, 1.1f}, Mail, 0, 0},
      {"ui_music", {1.5f, 1.5f}, Note, 0, 0},
      {"ui_sound", {1.5f, 1.5f}, Speaker, 0, 0},
      {"ui_shapes", {1.5f, 1.5f}, ShapesIcon, 0, 0},
      {"ui_shake", {1.5f, 1.5f}, ShakeIcon, 0, 0},
  };
  // c must stay within kColours, and it goes along as the colour number for Shape.
  for (int c = 0; c < 5; ++c) out.push_back({std::string("shape_") + kColours[c], {0.5f, 0.5f}, Shape, c, 0});
  return out;
}

std::string MenuArt::ShapeFor(std::string_view sprite) {
  for (const char* prefix : {"box_", "disc_"}) {
    // substr shortens itself at the end of the text, so a name shorter than the prefix simply
    // compares unequal.
    if (sprite.substr(0, std::string_view(prefix).size()) != prefix) continue;
    const std::string_view rest = sprite.substr(std::string_view(prefix).size());
    for (const char* colour : kColours) {
      const std::string_view c(colour);
      // The colour must end the name or be followed by an underscore, so a longer word that merely
      // begins with "red" does not count. The character is read only when rest is longer than the
      // colour, which keeps the index in range.
      if (rest.substr(0, c.size()) == c && (rest.size() == c.size() || rest[c.size()] == '_'))
        return std::string("shape_") + colour;
    }
  }
  return {};
}

}  // namespace platform
