/*
 * Resamples RGBA pictures in memory with bilinear filtering. NineSliced cuts source and target
 * into matching 3 x 3 grids and has StretchLinear fill one shared buffer cell by cell; cells
 * without area drop out there, so it needs no special cases.
 */
#include "platform/sdl/art_stretch.h"

#include <algorithm>
#include <cmath>

namespace platform {

void StretchLinear(const ArtImage& from, ArtRect fromRect, std::vector<std::uint8_t>& to, int toWidth, ArtRect toRect) {
  // Besides guarding the divisions, this lets a nine-slice have empty borders or an empty middle.
  if (fromRect.w <= 0 || fromRect.h <= 0 || toRect.w <= 0 || toRect.h <= 0) return;
  const float sx = static_cast<float>(fromRect.w) / static_cast<float>(toRect.w);
  const float sy = static_cast<float>(fromRect.h) / static_cast<float>(toRect.h);
  // Clamped to the region, not to the picture, so a slice never picks up colour from its
  // neighbour.
  const auto texel = [&](int x, int y) {
    x = std::clamp(x, 0, fromRect.w - 1) + fromRect.x;
    y = std::clamp(y, 0, fromRect.h - 1) + fromRect.y;
    return &from.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(from.width) + static_cast<std::size_t>(x)) * 4];
  };
  for (int row = 0; row < toRect.h; ++row) {
    const float v = (static_cast<float>(row) + 0.5f) * sy - 0.5f;
    // floor, not a plain cast, because v can be negative: 2 rows stretched to 4 give sy 0.5 and v
    // -0.25 for row 0, so y0 is -1 and fy 0.75. Both source rows then clamp to row 0 and the edge
    // stays unmixed.
    const int y0 = static_cast<int>(std::floor(v));
    const float fy = v - static_cast<float>(y0);
    std::uint8_t* out =
        &to[(static_cast<std::size_t>(toRect.y + row) * static_cast<std::size_t>(toWidth) + static_cast<std::size_t>(toRect.x)) * 4];
    for (int col = 0; col < toRect.w; ++col, out += 4) {
      const float u = (static_cast<float>(col) + 0.5f) * sx - 0.5f;
      const int x0 = static_cast<int>(std::floor(u));
      const float fx = u - static_cast<float>(x0);
      const std::uint8_t *a = texel(x0, y0), *b = texel(x0 + 1, y0), *c = texel(x0, y0 + 1), *d = texel(x0 + 1, y0 + 1);
      for (int k = 0; k < 4; ++k) {
        const float top = static_cast<float>(a[k]) + (static_cast<float>(b[k]) - static_cast<float>(a[k])) * fx;
        const float bottom = static_cast<float>(c[k]) + (static_cast<float>(d[k]) - static_cast<float>(c[k])) * fx;
        out[k] = static_cast<std::uint8_t>(std::lround(std::clamp(top + (bottom - top) * fy, 0.0f, 255.0f)));
      }
    }
  }
}

std::vector<std::uint8_t> NineSliced(const ArtImage& from, int width, int height, int left, int right, int top,
                                     int bottom) {
  std::vector<std::uint8_t> to(static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) * 4, 0);
  // Corners wider than the layout are cut to it, so nothing lands outside.
  left = std::clamp(left, 0, std::max(width, 0));
  // The right side gets what the left has spared: at width 100, 70 and 70 become 70 and 30, with
  // no middle.
  right = std::clamp(right, 0, std::max(width - left, 0));
  top = std::clamp(top, 0, std::max(height, 0));
  bottom = std::clamp(bottom, 0, std::max(height - top, 0));
  // At most half the picture, so the cuts stay in order: a border of 20 in a picture 30 wide
  // becomes 15.
  const int b = std::min({from.border, from.width / 2, from.height / 2});
  const int sx[4] = {0, b, from.width - b, from.width};
  const int sy[4] = {0, b, from.height - b, from.height};
  const int dx[4] = {0, left, width - right, width};
  const int dy[4] = {0, top, height - bottom, height};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      StretchLinear(from, {sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]}, to, width,
                    {dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]});
  return to;
}

}  // namespace platform
