// A single string in the published .NET binary serialisation container
// ([MS-NRBF]), as the legacy progress file holds it:
//   SerializationHeaderRecord  type 0, RootId 1, HeaderId -1, version 1.0 (17 bytes)
//   BinaryObjectString         type 6, ObjectId 1, LengthPrefixedString
//   MessageEnd                 type 11
// Integers are little-endian INT32. The string is UTF-8 prefixed by its byte
// length in 1 to 5 bytes of seven bits each, lowest first, the high bit
// meaning "more follows".
//
// Decode accepts exactly that shape (any positive object id that the header
// names as root) and nothing after the end record; anything else fails with
// the reason in *error. The text's bytes are not checked as UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class NrbfString {
 public:
  static std::string Encode(std::string_view text);
  static std::optional<std::string> Decode(std::string_view bytes, std::string* error = nullptr);
};
