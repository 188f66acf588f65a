#include "engine/json_record.h"

namespace engine::json_record_detail {
namespace {

// "a.b" after a member name, "a[2]" after an index.
void Prefix(std::string& path, std::string head) {
  if (!path.empty() && path.front() != '[') head += '.';
  path.insert(0, head);
}

}  // namespace

void ReadFailure::PrefixMember(std::string_view name) { Prefix(path, std::string(name)); }
void ReadFailure::PrefixIndex(std::size_t index) { Prefix(path, "[" + std::to_string(index) + "]"); }

std::string ReadFailure::Message() const { return path.empty() ? reason : path + ": " + reason; }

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
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  double result = value;
  std::from_chars(buffer, written.ptr, result);
  return result;
}

}  // namespace engine::json_record_detail
