/*
 * Writes and reads a single string in the .NET binary serialisation format: a header record, a
 * string record and an end record. Decode takes the records in the order Encode writes them and
 * gives up at the first mismatch, so it accepts a lone string and no other object.
 */
#include "progress/nrbf_string.h"

#include <cstdint>
#include <limits>

namespace {

constexpr std::uint8_t kSerializedStreamHeader = 0;
constexpr std::uint8_t kBinaryObjectString = 6;
constexpr std::uint8_t kMessageEnd = 11;
constexpr std::int32_t kObjectId = 1;
constexpr std::int32_t kHeaderId = -1;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;

// Low byte first, whatever the host's own order: 1 becomes 01 00 00 00 and -1 four bytes of FF.
void PutInt32(std::string& out, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((bits >> shift) & 0xFFu));
}

// A cursor over bytes it does not own. A read that would pass the end fails, so at_ stays within
// the size and the subtraction in Take cannot wrap.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool Byte(std::uint8_t& out) {
    if (at_ >= bytes_.size()) return false;
    out = static_cast<std::uint8_t>(bytes_[at_++]);
    return true;
  }
  bool Int32(std::int32_t& out) {
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      std::uint8_t b = 0;
      if (!Byte(b)) return false;
      bits |= static_cast<std::uint32_t>(b) << shift;
    }
    out = static_cast<std::int32_t>(bits);
    return true;
  }
  bool Take(std::size_t count, std::string_view& out) {
    // Compared with what is left, because at_ + count could overflow.
    if (bytes_.size() - at_ < count) return false;
    out = bytes_.substr(at_, count);
    at_ += count;
    return true;
  }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// Lets Decode set the reason and return in one statement. The caller may pass no error string, and
// on success it is left untouched.
std::optional<std::string> Fail(std::string* error, const char* why) {
  if (error != nullptr) *error = why;
  return std::nullopt;
}

}  // namespace

std::string NrbfString::Encode(std::string_view text) {
  std::string out;
  // The fixed parts take 17 + 5 + 1 = 23 bytes and the length at most 5, so the string need not
  // grow again.
  out.reserve(text.size() + 29);
  out.push_back(static_cast<char>(kSerializedStreamHeader));
  PutInt32(out, kObjectId);  // the root is the string
  PutInt32(out, kHeaderId);
  PutInt32(out, kMajorVersion);
  PutInt32(out, kMinorVersion);
  out.push_back(static_cast<char>(kBinaryObjectString));
  PutInt32(out, kObjectId);
  auto length = static_cast<std::uint32_t>(text.size());
  // Seven bits go in each byte, lowest first, and the top bit says that another follows. A length
  // of 300 is written as AC 02; an empty text takes the single byte 00.
  while (length >= 0x80u) {
    out.push_back(static_cast<char>((length & 0x7Fu) | 0x80u));
    length >>= 7;
  }
  out.push_back(static_cast<char>(length));
  out.append(text);
  out.push_back(static_cast<char>(kMessageEnd));
  return out;
}

std::optional<std::string> NrbfString::Decode(std::string_view bytes, std::string* error) {
  Reader in(bytes);
  std::uint8_t type = 0;
  std::int32_t rootId = 0, headerId = 0, major = 0, minor = 0;
  if (!in.Byte(type) || type != kSerializedStreamHeader) return Fail(error, "no serialisation header record");
  if (!in.Int32(rootId) || !in.Int32(headerId) || !in.Int32(major) || !in.Int32(minor)) {
    return Fail(error, "truncated serialisation header record");
  }
  if (major != kMajorVersion || minor != kMinorVersion) return Fail(error, "unsupported format version");

  std::int32_t objectId = 0;
  if (!in.Byte(type) || type != kBinaryObjectString) return Fail(error, "root record is not a string");
  if (!in.Int32(objectId)) return Fail(error, "truncated string record");
  // The id must be the one the header names as root; Encode writes 1 in both places.
  if (objectId <= 0 || objectId != rootId) return Fail(error, "string record is not the root object");

  std::uint32_t length = 0;
  for (int i = 0;; ++i) {
    std::uint8_t b = 0;
    if (!in.Byte(b)) return Fail(error, "truncated string length");
    // The fifth byte holds bits 28 to 30, so only 0 to 7 pass. That keeps the length within 31
    // bits, and as the continuation bit is refused too, the loop ends here at the latest.
    if (i == 4 && (b & 0xF8u) != 0) return Fail(error, "string length out of range");
    length |= static_cast<std::uint32_t>(b & 0x7Fu) << (7 * i);
    if ((b & 0x80u) == 0) break;
  }
  std::string_view text;
  // The stated length is checked against the bytes present before anything is copied; text stays a
  // view of the input until the return.
  if (!in.Take(length, text)) return Fail(error, "truncated string");
  if (!in.Byte(type) || type != kMessageEnd) return Fail(error, "no message end record");
  if (!in.AtEnd()) return Fail(error, "bytes after the message end record");
  return std::string(text);
}
