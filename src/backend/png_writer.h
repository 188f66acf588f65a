// An RGBA picture as PNG bytes (8 bits a channel, zlib-compressed rows).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace backend {

// rgba: width * height * 4 bytes, rows from the top.
std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace backend
