// Pictures to and from PNG bytes (8 bits a channel, RGB or RGBA, not
// interlaced: what the picture cache writes and the social graph sends).
// Decode refuses anything else, sizes beyond kMaxSide and damaged data with a
// reason, never by crashing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/texture_2d.h"

namespace engine {

class PngCodec {
 public:
  static constexpr int kMaxSide = 1024;
  static std::string Encode(const Texture2D& texture);
  static std::shared_ptr<Texture2D> Decode(std::string_view bytes, std::string* why = nullptr);
};

}  // namespace engine
