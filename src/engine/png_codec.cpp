/*
 * Writes textures as 8-bit RGBA PNG and reads 8-bit RGB or RGBA back, with zlib doing the
 * compression and checksums. Encoding builds the unfiltered rows, packs them and wraps them in
 * chunks. Decoding walks the chunks to gather header and packed data, unpacks it in one go, then
 * undoes each row's filter using the row above. Texture rows run from the bottom and PNG rows from
 * the top, so both directions flip y.
 */
#include "engine/png_codec.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);

void PutBig32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

std::uint32_t Big32(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  // The unsigned cast keeps bytes of 0x80 and above from being sign-extended over the bytes
  // already gathered.
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// The length counts the data alone, while the checksum covers type and data together. The type
// must have at least four characters.
void Chunk(std::string& out, const char* type, const std::string& data) {
  PutBig32(out, static_cast<std::uint32_t>(data.size()));
  const std::string body = std::string(type, 4) + data;
  out += body;
  PutBig32(out, static_cast<std::uint32_t>(
                    crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

// Clamps first, then rounds to nearest: 0.5 gives 127.5 and so 128.
std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Picks whichever of left, above and upper left is closest to a + b - c, ties going in that order.
// For 10, 20, 12 the estimate is 18, the differences are 8, 2 and 6, and b wins.
int Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

std::shared_ptr<Texture2D> Fail(std::string* why, const char* reason) {
  if (why != nullptr) *why = reason;
  return nullptr;
}

}  // namespace

std::string PngCodec::Encode(const Texture2D& texture) {
  const int w = texture.width(), h = texture.height();
  std::string raw;
  raw.reserve(static_cast<std::size_t>(h) * (static_cast<std::size_t>(w) * 4 + 1));
  for (int y = h - 1; y >= 0; --y) {  // PNG rows run from the top
    // Each row begins with its filter type; 0 means the bytes are stored as they are.
    raw += '\0';
    for (int x = 0; x < w; ++x) {
      const Color c = texture.GetPixel(x, y);
      raw += static_cast<char>(Channel(c.r));
      raw += static_cast<char>(Channel(c.g));
      raw += static_cast<char>(Channel(c.b));
      raw += static_cast<char>(Channel(c.a));
    }
  }
  // size goes in as the room available and comes back as the bytes written, hence the resize
  // afterwards.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(size, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
           static_cast<uLong>(raw.size()));
  packed.resize(size);
  std::string out(kSignature);
  std::string header;
  PutBig32(header, static_cast<std::uint32_t>(w));
  PutBig32(header, static_cast<std::uint32_t>(h));
  // The explicit length matters: the string holds zero bytes, which would otherwise end it early.
  header += std::string("\x08\x06\x00\x00\x00", 5);
  Chunk(out, "IHDR", header);
  Chunk(out, "IDAT", packed);
  Chunk(out, "IEND", "");
  return out;
}

std::shared_ptr<Texture2D> PngCodec::Decode(std::string_view bytes, std::string* why) {
  if (bytes.substr(0, 8) != kSignature) return Fail(why, "not a PNG");
  std::size_t at = 8;
  int width = 0, height = 0, channels = 0;
  std::string packed;
  bool ended = false;
  while (!ended) {
    if (at + 12 > bytes.size()) return Fail(why, "cut short");
    const std::uint32_t length = Big32(bytes, at);
    // 12 is the length, type and checksum around the data. The check above ensures at + 12 fits,
    // so this subtraction cannot wrap, whereas adding an untested length to at might.
    if (length > bytes.size() - at - 12) return Fail(why, "a chunk runs past the end");
    const std::string_view type = bytes.substr(at + 4, 4);
    const std::string_view data = bytes.substr(at + 8, length);
    if (type == "IHDR") {
      if (length != 13) return Fail(why, "bad header");
      // Capped while still unsigned, so a huge value becomes kMaxSide + 1 and fails the range
      // check instead of turning negative in the cast.
      width = static_cast<int>(std::min<std::uint32_t>(Big32(data, 0), kMaxSide + 1));
      height = static_cast<int>(std::min<std::uint32_t>(Big32(data, 4), kMaxSide + 1));
      const auto depth = static_cast<unsigned char>(data[8]), colour = static_cast<unsigned char>(data[9]);
      if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return Fail(why, "size out of range");
      if (depth != 8 || (colour != 2 && colour != 6) || data[10] != 0 || data[11] != 0 || data[12] != 0)
        return Fail(why, "only 8-bit RGB or RGBA, not interlaced");
      channels = colour == 6 ? 4 : 3;
    } else if (type == "IDAT") {
      // The picture data may be split over several chunks; joined in order they form one zlib
      // stream.
      packed.append(data);
    } else if (type == "IEND") {
      ended = true;
    }
    at += 12 + length;
  }
  if (channels == 0) return Fail(why, "no header");
  const std::size_t stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
  std::vector<std::uint8_t> raw(static_cast<std::size_t>(height) * (stride + 1));
  uLongf size = static_cast<uLongf>(raw.size());
  // The unpacked size must match the header exactly, since the row loop below reads every byte of
  // raw without further checks.
  if (uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(packed.data()),
                 static_cast<uLong>(packed.size())) != Z_OK ||
      size != raw.size())
    return Fail(why, "damaged picture data");

  auto texture = std::make_shared<Texture2D>(width, height);
  std::vector<std::uint8_t> previous(stride, 0), row(stride);
  const auto bpp = static_cast<std::size_t>(channels);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* line = raw.data() + static_cast<std::size_t>(y) * (stride + 1);
    const std::uint8_t filter = line[0];
    for (std::size_t i = 0; i < stride; ++i) {
      // Neighbours are taken a whole pixel back, not a byte, so red is predicted from red. Those
      // outside the picture count as 0.
      const int a = i >= bpp ? row[i - bpp] : 0, b = previous[i], c = i >= bpp ? previous[i - bpp] : 0;
      int predicted = 0;
      switch (filter) {
        case 0: predicted = 0; break;
        case 1: predicted = a; break;
        case 2: predicted = b; break;
        case 3: predicted = (a + b) / 2; break;
        case 4: predicted = Paeth(a, b, c); break;
        default: return Fail(why, "unknown row filter");
      }
      // The sum wraps modulo 256 as the format intends: 200 + 100 is stored as 44.
      row[i] = static_cast<std::uint8_t>(line[1 + i] + predicted);
    }
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = row.data() + static_cast<std::size_t>(x) * bpp;
      texture->SetPixel(x, height - 1 - y,
                        Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, channels == 4 ? p[3] / 255.0f : 1.0f});
    }
    // The next row is predicted from the restored bytes, not from the filtered ones in raw.
    previous = row;
  }
  texture->Apply();
  return texture;
}

}  // namespace engine
