// Board shapes for the level designer: masks of playable cells ('.') and
// holes ('#'), top row first. Hand-drawn shapes have their own size; the
// others fit any board of at least 5 x 5.
#pragma once

#include <string>
#include <vector>

class LevelShape {
 public:
  // The shape names in the order the designer rotates through them.
  static const std::vector<std::string>& Names();
  // Its size when the shape is hand-drawn; false for a shape that fits any board.
  static bool FixedSize(const std::string& name, int& rows, int& cols);
  // The mask for a board of rows x cols ("" or an unknown name: all playable).
  static std::vector<std::string> Mask(const std::string& name, int rows, int cols);
};
