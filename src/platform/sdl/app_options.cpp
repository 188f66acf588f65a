#include "platform/sdl/app_options.h"

#include <charconv>
#include <string_view>

namespace platform {
namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && at == end && !text.empty();
}

}  // namespace

const char* AppOptions::Usage() {
  return "usage: meadow [--level N | --level-file PATH] [--data-dir DIR] [--size WxH]\n"
         "       meadow --screenshot OUT.png --frames K [--level N | --level-file PATH] [--seed S]\n"
         "              [--taps \"i,j;...\"] [--size WxH]\n";
}

std::optional<std::vector<AppOptions::Cell>> AppOptions::ParseTaps(const std::string& text) {
  std::vector<Cell> out;
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t semi = rest.find(';');
    std::string_view part = rest.substr(0, semi);
    rest = semi == std::string_view::npos ? std::string_view{} : rest.substr(semi + 1);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    if (part.empty()) continue;
    const std::size_t comma = part.find(',');
    Cell cell;
    if (comma == std::string_view::npos || !ParseNumber(part.substr(0, comma), cell.i) ||
        !ParseNumber(part.substr(comma + 1), cell.j) || cell.i < 0 || cell.j < 0)
      return std::nullopt;
    out.push_back(cell);
  }
  return out;
}

std::optional<std::string> AppOptions::Parse(int argc, const char* const* argv, AppOptions& o) {
  for (int k = 1; k < argc; ++k) {
    const std::string_view key = argv[k];
    if (k + 1 >= argc) return std::string(key) + " needs a value";
    const std::string value = argv[++k];
    if (key == "--level") {
      if (!ParseNumber(value, o.level) || o.level < 1) return std::string("--level needs a level number");
    } else if (key == "--level-file") {
      o.levelFile = value;
    } else if (key == "--data-dir") {
      o.dataDir = value;
    } else if (key == "--screenshot") {
      o.screenshot = value;
    } else if (key == "--frames") {
      if (!ParseNumber(value, o.frames) || o.frames < 1) return std::string("--frames needs a count above 0");
    } else if (key == "--seed") {
      if (!ParseNumber(value, o.seed)) return std::string("--seed needs a number");
    } else if (key == "--taps") {
      auto taps = ParseTaps(value);
      if (!taps) return std::string("--taps needs cells as \"i,j;i,j\"");
      o.taps = std::move(*taps);
    } else if (key == "--size") {
      const std::size_t x = value.find('x');
      if (x == std::string::npos || !ParseNumber(std::string_view(value).substr(0, x), o.width) ||
          !ParseNumber(std::string_view(value).substr(x + 1), o.height) || o.width < 90 || o.height < 160)
        return std::string("--size needs WxH of at least 90x160");
    } else {
      return "unexpected argument '" + std::string(key) + "'";
    }
  }
  if (o.level > 0 && !o.levelFile.empty()) return std::string("--level and --level-file exclude each other");
  if (o.offscreen() && o.frames < 1) return std::string("--screenshot needs --frames K");
  if (!o.offscreen() && (o.frames > 0 || !o.taps.empty()))
    return std::string("--frames and --taps go with --screenshot");
  return std::nullopt;
}

}  // namespace platform
