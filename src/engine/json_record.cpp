/*
 * Holds the parts of record reading and writing that need no template: failure paths, the string
 * writer and the nesting check. A failing read sets a reason, then each caller on the way out
 * prepends its own step to the path. A lenient read also tracks the way down in at, which Skip
 * joins with that path into a note. Strings go through AppendString, with AppendViaTree as the
 * fallback for invalid UTF-8.
 */
#include "engine/json_record.h"

namespace engine::json_record_detail {
namespace {

// "a.b" after a member name, "a[2]" after an index.
void Prefix(std::string& path, std::string head) {
  // The dot depends on what follows: "levels" before "[2].stars" gives "levels[2].stars", while
  // "[2]" before "stars" gives "[2].stars".
  if (!path.empty() && path.front() != '[') head += '.';
  path.insert(0, head);
}

}  // namespace

void ReadFailure::PrefixMember(std::string_view name) { Prefix(path, std::string(name)); }
void ReadFailure::PrefixIndex(std::size_t index) { Prefix(path, "[" + std::to_string(index) + "]"); }

std::string ReadFailure::Message() const { return path.empty() ? reason : path + ": " + reason; }

void ReadFailure::Skip() {
  // at ends at the member being skipped and path holds the steps below it: "scores" and "[1]" give
  // "scores[1]". Both path and reason are cleared afterwards, or the next failure would be
  // prefixed onto this one.
  std::string where = at;
  if (!where.empty() && !path.empty() && path.front() != '[') where += '.';
  where += path;
  skipped->push_back(where.empty() ? reason : where + ": " + reason);
  path.clear();
  reason.clear();
}

// outer_ is the length before the step is added; the destructor cuts at back to it, so nested
// steps must end in reverse order.
LenientStep::LenientStep(ReadFailure& failure, std::string_view member) : failure_(failure), outer_(failure.at.size()) {
  if (!failure_.at.empty()) failure_.at += '.';
  failure_.at += member;
}

LenientStep::LenientStep(ReadFailure& failure, std::size_t index) : failure_(failure), outer_(failure.at.size()) {
  failure_.at += '[';
  failure_.at += std::to_string(index);
  failure_.at += ']';
}

// The result is false in every case, so a reader can return the call directly.
bool Expected(ReadFailure& failure, std::string_view what, std::string_view got) {
  failure.reason = "expected ";
  failure.reason += what;
  failure.reason += ", got ";
  failure.reason += got;
  return false;
}

bool OutOfRange(ReadFailure& failure, std::string_view what, std::string_view got) {
  failure.reason = std::string(what) + " out of range: " + std::string(got);
  return false;
}

double ShortestFloat(float value) {
  // The float's shortest decimal read back as a double, so 0.1f writes 0.1
  // instead of 0.10000000149011612; reading it back gives the same float.
  char buffer[32];
  // to_chars writes no terminator, so written.ptr has to mark the end for from_chars.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  double result = value;
  std::from_chars(buffer, written.ptr, result);
  return result;
}

namespace {
// Length of the well-formed UTF-8 sequence at text[k], 0 when it is not one
// (overlong forms, surrogates and code points past U+10FFFF are not).
std::size_t Utf8Length(std::string_view text, std::size_t k) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(k);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    // ED A0 80 would encode the surrogate U+D800, so after ED the second byte stops at 9F.
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Must come before the reads below, which would otherwise run past the end of a truncated
  // sequence.
  if (k + length > text.size()) return 0;
  if (byte(k + 1) < low || byte(k + 1) > high) return 0;
  for (std::size_t n = 2; n < length; ++n)
    if (byte(k + n) < 0x80 || byte(k + n) > 0xBF) return 0;
  return length;
}
}  // namespace

bool AppendString(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out += '"';
  for (std::size_t k = 0; k < text.size();) {
    const auto c = static_cast<unsigned char>(text[k]);
    if (c >= 0x80) {
      const std::size_t length = Utf8Length(text, k);
      if (length == 0) {
        // Drops the opening quote and whatever was copied, so the caller's fallback appends the
        // whole string after the earlier text.
        out.resize(start);
        return false;
      }
      out.append(text.substr(k, length));
      k += length;
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c <= 0x1F) {
          static constexpr char kHex[] = "0123456789abcdef";
          const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
          out.append(escaped, sizeof escaped);
        } else {
          out += static_cast<char>(c);
        }
    }
    ++k;
  }
  out += '"';
  return true;
}

void AppendViaTree(std::string& out, const nlohmann::ordered_json& json) {
  out += json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine::json_record_detail

namespace engine {

bool JsonRecord::NestsWithinLimit(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (inString) {
      if (c == '\\')
        ++k;  // the escaped character cannot end the string
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // The 64th open bracket passes; the 65th ends the scan at once.
      if (++depth > kMaxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

std::string JsonRecord::TooDeepMessage() {
  return "nested deeper than " + std::to_string(kMaxDepth) + " levels";
}

}  // namespace engine
