// A picture made at run time (a one-colour backdrop, a downloaded avatar) as
// data: its size, format and pixels, kept as colours. Pixels are rows from the
// bottom; reads and writes outside the texture are ignored (reads give clear).
// Apply() marks the pixels as final for the renderer, which uploads a texture
// again when its revision changed.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class TextureFormat { RGBA32 };

class Texture2D {
 public:
  Texture2D() = default;
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  bool mipChain() const { return mipChain_; }

  void SetPixel(int x, int y, const Color& color);
  Color GetPixel(int x, int y) const;
  void Apply() { ++revision_; }
  std::uint32_t revision() const { return revision_; }  // 0 until the first Apply
  const std::vector<Color>& pixels() const { return pixels_; }

 private:
  int width_ = 0;
  int height_ = 0;
  TextureFormat format_ = TextureFormat::RGBA32;
  bool mipChain_ = false;
  std::uint32_t revision_ = 0;
  std::vector<Color> pixels_;
};

}  // namespace engine
