/*
 * Turns a shape name into rows of text in which '#' is a hole and '.' a playable cell;
 * LevelLayout::Build reads '#' as SlotIndex -1 and anything else as a random box. A shape is
 * either a stored picture with its own size or a few holes computed for the size asked. Ask
 * FixedSize for the board size before calling Mask, because a picture comes back at its own size
 * whatever rows and cols say.
 */
#include "level_shape.h"

#include <map>

namespace {
// Hand-drawn boards. Holes let boxes fall through; a hole column never ends
// a column of playable cells at the bottom except where the picture says so.
const std::map<std::string, std::vector<std::string>>& Drawn() {
  // Rows run from top to bottom, and all rows of a picture must be equally long, since FixedSize
  // takes the width from the first row alone. The empty trailing comments keep a formatter from
  // joining the rows.
  static const std::map<std::string, std::vector<std::string>> drawn = {
      {"heart", {"#..###..#",  //
                 ".........",  //
                 ".........",  //
                 ".........",  //
                 ".........",  //
                 "#.......#",  //
                 "##.....##",  //
                 "###...###",  //
                 "####.####"}},
      {"hourglass", {".........",  //
                     ".........",  //
                     "#.......#",  //
                     "##.....##",  //
                     "###...###",  //
                     "###...###",  //
                     "##.....##",  //
                     "#.......#",  //
                     ".........",  //
                     "........."}},
      {"towers", {".........",  //
                  ".........",  //
                  "..#...#..",  //
                  "..#...#..",  //
                  "..#...#..",  //
                  "..#...#..",  //
                  ".........",  //
                  ".........",  //
                  "........."}},
      {"arch", {".........",  //
                ".........",  //
                ".........",  //
                ".........",  //
                ".........",  //
                "...###...",  //
                "...###...",  //
                "...###..."}},
      {"diamond", {"##.....##",  //
                   "#.......#",  //
                   ".........",  //
                   ".........",  //
                   ".........",  //
                   ".........",  //
                   ".........",  //
                   "#.......#",  //
                   "##.....##"}},
      {"window", {".........",  //
                  ".........",  //
                  ".........",  //
                  "..##.##..",  //
                  "..##.##..",  //
                  ".........",  //
                  ".........",  //
                  ".........",  //
                  ".........",  //
                  "........."}},
      {"ring", {"........",  //
                "........",  //
                "........",  //
                "...##...",  //
                "...##...",  //
                "........",  //
                "........",  //
                "........"}},
      {"cross", {"##.....##",  //
                 "##.....##",  //
                 ".........",  //
                 ".........",  //
                 ".........",  //
                 ".........",  //
                 "##.....##",  //
                 "##.....##"}},
  };
  return drawn;
}
}  // namespace

// Lists the pictures and the computed shapes together. Neither FixedSize nor Mask consults this
// list, so a new shape has to be added here as well as to Drawn or Mask.
const std::vector<std::string>& LevelShape::Names() {
  static const std::vector<std::string> names = {"corners", "heart",   "towers", "notched", "hourglass", "diamond",
                                                 "pillar",  "window", "arch",   "ring",    "cross"};
  return names;
}

// Returns false for computed and unknown names and leaves rows and cols untouched, so the caller's
// own size stands. For "hourglass" it sets rows to 10 and cols to 9.
bool LevelShape::FixedSize(const std::string& name, int& rows, int& cols) {
  const auto it = Drawn().find(name);
  if (it == Drawn().end()) return false;
  rows = static_cast<int>(it->second.size());
  cols = static_cast<int>(it->second.front().size());
  return true;
}

std::vector<std::string> LevelShape::Mask(const std::string& name, int rows, int cols) {
  if (const auto it = Drawn().find(name); it != Drawn().end()) return it->second;
  // An unknown name matches no branch below and keeps this full board without holes.
  std::vector<std::string> mask(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(cols), '.'));
  // Cells off the board are dropped, so small boards need no special case.
  const auto hole = [&](int i, int j) {
    if (i >= 0 && i < rows && j >= 0 && j < cols) mask[i][j] = '#';
  };
  if (name == "corners") {
    // One cell off each corner.
    hole(0, 0), hole(0, cols - 1), hole(rows - 1, 0), hole(rows - 1, cols - 1);
  } else if (name == "notched") {
    // The top corners cut two deep: the board narrows towards the refill.
    hole(0, 0), hole(1, 0), hole(0, cols - 1), hole(1, cols - 1);
    // With 9 columns, row 0 loses columns 0, 1, 7 and 8, and row 1 loses 0 and 8.
    hole(0, 1), hole(0, cols - 2);
  } else if (name == "pillar") {
    // A hole pillar down the middle; boxes above it fall through.
    for (int i = 2; i < rows - 2; ++i) hole(i, cols / 2);
  }
  return mask;
}
