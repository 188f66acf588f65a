// Pictures stretched by our own code, for copies painted once at the size
// they are drawn (see SpriteTextures): a region of a picture onto a region
// of another with linear filtering, as the renderer's linear scaling does,
// and a nine-sliced picture laid out at a size.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sdl/art_image.h"

namespace platform {

struct ArtRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// Stretches from's region onto to's region (to is toWidth pixels wide,
// RGBA rows from the top): straight alpha, each channel filtered apart,
// pixel centres mapped onto each other, the region's edge pixels repeated.
void StretchLinear(const ArtImage& from, ArtRect fromRect, std::vector<std::uint8_t>& to, int toWidth, ArtRect toRect);

// from laid out at width x height as a nine-slice draw lays it out: its
// corners of from.border pixels drawn left, right, top and bottom pixels
// wide and high, its edges and middle stretched between them.
std::vector<std::uint8_t> NineSliced(const ArtImage& from, int width, int height, int left, int right, int top,
                                     int bottom);

}  // namespace platform
