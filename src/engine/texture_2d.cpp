/*
 * Stores a colour grid in one flat vector, with bounds checks on each pixel read and write.
 */
#include "engine/texture_2d.h"

#include <algorithm>

namespace engine {

// Negative sizes become 0, which leaves no pixels; otherwise every pixel starts white.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      format_(format),
      mipChain_(mipChain),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color::white()) {}

void Texture2D::SetPixel(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Row-major index: with width 4, (1, 2) lands at 2 * 4 + 1 = 9. The revision stays unchanged
  // until Apply.
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = color;
}

Color Texture2D::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

}  // namespace engine
