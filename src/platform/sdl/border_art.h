// The board outline's pieces, drawn from their names. A piece name is
// "<side>_<first end><second end>" as the board's border rules make them:
//   side         top, bottom, left or right: the cell edge the strip lies on
//   first end    the left end of a top/bottom strip, the top end of a side one:
//                "<side>_" plain (the outline runs straight on into the
//                neighbour's piece), "<end>_bevel_" (a pinch where a diagonal
//                neighbour touches: mitred) or "<end>_corner_" (an outer
//                corner: the strip turns, rounded)
//   second end   the same for the other end, without the trailing "_"
// e.g. "top_left_corner_top", "left_top_bevel_bottom_corner". The "_1" and
// "_G3" variants share their base piece's picture.
//
// A strip is kThickness thick and centred on the cell edge. Plain and corner
// ends reach half a thickness past the cell corner, so pieces of neighbouring
// cells and of the two edges at a corner overlap into one outline with no
// seam; a bevel end stops at the corner.
#pragma once

#include <optional>
#include <string_view>

#include "platform/sdl/art_image.h"

namespace platform {

class BorderArt {
 public:
  enum class Side { Top, Bottom, Left, Right };
  enum class End { Plain, Bevel, Corner };
  struct Piece {
    Side side = Side::Top;
    End first = End::Plain;
    End second = End::Plain;
    bool operator==(const Piece&) const = default;
  };

  static constexpr float kThickness = 0.16f;  // world units
  static constexpr float kCellWidth = 1.16f;
  static constexpr float kCellHeight = 1.1f;

  // The piece a name describes (variants included); nullopt for any other name.
  static std::optional<Piece> Parse(std::string_view pieceName);
  static engine::Vec2 Size(Side side);
  static ArtImage Draw(const Piece& piece, float pixelsPerUnit);
};

}  // namespace platform
