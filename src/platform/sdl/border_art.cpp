/*
 * Turns a border piece's name into a side and two end shapes, then paints that strip. Parse reads
 * the name from left to right; Draw describes the strip as a signed distance, negative inside, and
 * lets Raster fill it. Both work along the strip, so one set of rules serves all four sides.
 */
#include "platform/sdl/border_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/sdl/raster.h"

namespace platform {
namespace {

// Leaves s unchanged when the prefix doesn't match, so Parse can try the alternatives one after
// another.
bool Consume(std::string_view& s, std::string_view prefix) {
  if (s.substr(0, prefix.size()) != prefix) return false;
  s.remove_prefix(prefix.size());
  return true;
}

// Which ends a side's strip has: its first end and its second end.
struct EndWords {
  const char* first;
  const char* second;
};

EndWords WordsOf(BorderArt::Side side) {
  const bool horizontal = side == BorderArt::Side::Top || side == BorderArt::Side::Bottom;
  return horizontal ? EndWords{"left", "right"} : EndWords{"top", "bottom"};
}

const char* NameOf(BorderArt::Side side) {
  switch (side) {
    case BorderArt::Side::Top: return "top";
    case BorderArt::Side::Bottom: return "bottom";
    case BorderArt::Side::Left: return "left";
    case BorderArt::Side::Right: return "right";
  }
  return "";
}

}  // namespace

// For "top_left_corner_top" the side takes "top_", the first end takes "left_corner_" as Corner,
// and the remaining "top" equals the side's name, so the second end is Plain.
std::optional<BorderArt::Piece> BorderArt::Parse(std::string_view name) {
  std::string base(name);
  for (const std::string_view variant : {"_G3", "_1"})
    for (std::size_t at = base.find(variant); at != std::string::npos; at = base.find(variant))
      base.erase(at, variant.size());
  std::string_view rest = base;
  for (const Side side : {Side::Top, Side::Bottom, Side::Left, Side::Right}) {
    std::string_view s = rest;
    const std::string sideName = NameOf(side);
    // The four side names differ, so once one matches, a later mismatch rejects the whole name
    // instead of trying another side.
    if (!Consume(s, sideName + "_")) continue;
    const EndWords words = WordsOf(side);
    Piece piece{side, End::Plain, End::Plain};
    if (Consume(s, std::string(words.first) + "_bevel_"))
      piece.first = End::Bevel;
    else if (Consume(s, std::string(words.first) + "_corner_"))
      piece.first = End::Corner;
    else if (!Consume(s, sideName + "_"))
      return std::nullopt;
    // Compares the entire remainder, so trailing text makes the name invalid.
    if (s == std::string(words.second) + "_bevel")
      piece.second = End::Bevel;
    else if (s == std::string(words.second) + "_corner")
      piece.second = End::Corner;
    else if (s != sideName)
      return std::nullopt;
    return piece;
  }
  return std::nullopt;
}

// A top or bottom strip is 1.32 x 0.16 and a side one 0.16 x 1.26: the cell edge plus half a
// thickness past each corner.
engine::Vec2 BorderArt::Size(Side side) {
  const bool horizontal = side == Side::Top || side == Side::Bottom;
  return horizontal ? engine::Vec2{kCellWidth + kThickness, kThickness}
                    : engine::Vec2{kThickness, kCellHeight + kThickness};
}

ArtImage BorderArt::Draw(const Piece& piece, float pixelsPerUnit) {
  const engine::Vec2 size = Size(piece.side);
  const bool horizontal = piece.side == Side::Top || piece.side == Side::Bottom;
  Raster r(static_cast<int>(std::lround(size.x * pixelsPerUnit)), static_cast<int>(std::lround(size.y * pixelsPerUnit)));
  const float w = static_cast<float>(r.width()), h = static_cast<float>(r.height());
  const float thick = horizontal ? h : w;
  const float length = horizontal ? w : h;
  const float half = thick * 0.5f;
  // At 100 pixels per unit a top strip is 132 pixels long with corners at 8 and 124, which are 116
  // pixels, one cell width, apart.
  const float u0 = half, u1 = length - half;  // the cell's corners along the strip

  // Distance limit of one end: u measured inwards from that end's corner.
  const auto endLimit = [half](End end, float u, float o) {
    switch (end) {
      case End::Plain: return -(u + half);  // overlaps the neighbour's piece, no seam
      // The cut is the diagonal through the cell corner, so the outer rim starts further in than
      // the inner one. The factor, 1 / sqrt(2), turns o - u into a true distance.
      case End::Bevel: return (o - u) * 0.70710678f;
      case End::Corner:
        // Only the quadrant beyond the corner and away from the cell is rounded, by a circle of
        // radius half around the corner; the rest stays square to fill the join.
        if (u < 0.0f && o > 0.0f) return std::hypot(u, o) - half;
        return -(u + half);
    }
    return -u;
  };
  const auto frame = [&](float x, float y, float& u, float& o) {
    u = horizontal ? x : y;
    const float across = horizontal ? y : x;
    // o > 0 points away from the cell.
    const bool outwardIsLow = piece.side == Side::Top || piece.side == Side::Left;
    // Image y runs down, so low coordinates are outward for top and left. With a thickness of 16,
    // y = 2 on a top strip gives o = 6.
    o = outwardIsLow ? half - across : across - half;
  };
  const auto distance = [&](float x, float y) {
    float u = 0.0f, o = 0.0f;
    frame(x, y, u, o);
    const float strip = std::fabs(o) - half;
    // The maximum intersects the shapes: a point is inside only if it is within the strip and both
    // ends. The second end is measured back from u1, so both share endLimit.
    return std::max({strip, endLimit(piece.first, u - u0, o), endLimit(piece.second, u1 - u, o)});
  };
  const engine::Color inner{0.55f, 0.42f, 0.28f, 1.0f};
  const engine::Color outer{0.98f, 0.93f, 0.78f, 1.0f};
  r.Fill(distance, [&](float x, float y) {
    float u = 0.0f, o = 0.0f;
    frame(x, y, u, o);
    const float t = engine::mathf::Clamp01((o + half) / thick);
    // A thin dark line against the cells, then the light rim.
    return t < 0.3f ? inner : engine::Color::Lerp(outer, Shade(outer, -0.12f), (t - 0.3f) / 0.7f);
  });
  ArtImage image;
  image.width = r.width();
  image.height = r.height();
  image.rgba = r.ToRgba8();
  // Keeps the exact world size, even where the pixel counts were rounded.
  image.size = size;
  return image;
}

}  // namespace platform
