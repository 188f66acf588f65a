/*
 * Turns the desktop command line into an AppOptions and answers a bad one with a sentence for the
 * user. Parse reads the arguments in pairs of option and value, converting each as it comes, and
 * only then checks which options may stand together, so their order on the line does not matter.
 * ParseTaps serves Parse; TapOffBoard needs the board's size, so it is a separate call. Mind the
 * return values: an empty optional means success from Parse and TapOffBoard, but failure from
 * ParseTaps.
 */
#include "platform/sdl/app_options.h"

#include <charconv>
#include <string>
#include <string_view>

namespace platform {
namespace {

// True only when the whole text is one number: "12x" fails because reading stops before the end,
// and " 5" or "+5" fail because from_chars skips neither blanks nor a plus sign. On failure out
// may already be changed ("12x" leaves 12 in it), so callers must give up rather than go on with
// it.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && at == end && !text.empty();
}

}  // namespace

const char* AppOptions::Usage() {
  // Static, so the returned pointer stays valid after the call; a local string would die with it.
  static const std::string text =
      "usage: meadow [--level N | --level-file PATH] [--data-dir DIR] [--tutorials on|off] [--size WxH]\n"
      "              [--record FILE [--seed S]] [--ads none|house|fill] [--backend URL|none]\n"
      "       meadow --replay FILE\n"
      "       meadow --screenshot OUT.png --frames K [--level N | --level-file PATH] [--seed S]\n"
      "              [--taps \"i,j;...\" | --steps \"STEP; ...\"] [--size WxH] [--shake on|off]\n"
      "       meadow --screenshot OUT.png --frames K --replay FILE [--steps \"STEP; ...\"]\n"
      "steps (as meadow-sim session's): wait S, press NAME, tap I,J, back, dump, close, reopen S;\n"
      "with --steps the game starts on the start screen of --level (1 without one)\n"
      "--size from 90x160 to " + std::to_string(kMaxSide) + "x" + std::to_string(kMaxSide) +
      "; taps are cells of the level's board (rows and columns from 0)\n";
  return text.c_str();
}

// " 1,2 ; ;3,4" gives (1,2) and (3,4), and an empty text an empty list, not a failure. Blanks are
// trimmed only around a whole part, so "1, 2" is malformed.
std::optional<std::vector<AppOptions::Cell>> AppOptions::ParseTaps(const std::string& text) {
  std::vector<Cell> out;
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t semi = rest.find(';');
    std::string_view part = rest.substr(0, semi);
    // Without this case the last part, which has no semicolon after it, would be cut off again and
    // again.
    rest = semi == std::string_view::npos ? std::string_view{} : rest.substr(semi + 1);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    if (part.empty()) continue;
    const std::size_t comma = part.find(',');
    Cell cell;
    // Only the first comma splits: "1,2,3" leaves "2,3" for the column, which is no number.
    if (comma == std::string_view::npos || !ParseNumber(part.substr(0, comma), cell.i) ||
        !ParseNumber(part.substr(comma + 1), cell.j) || cell.i < 0 || cell.j < 0)
      return std::nullopt;
    out.push_back(cell);
  }
  return out;
}

// Checks upper bounds only, since ParseTaps has refused negative cells. Cells count from 0 but
// taps from 1: "0,0;9,0" on a 9 x 9 board reports tap 2.
std::optional<std::string> AppOptions::TapOffBoard(const std::vector<Cell>& taps, int rows, int columns) {
  for (std::size_t k = 0; k < taps.size(); ++k) {
    const Cell& c = taps[k];
    if (c.i < rows && c.j < columns) continue;
    return "tap " + std::to_string(k + 1) + " (" + std::to_string(c.i) + "," + std::to_string(c.j) + ") is off the " +
           std::to_string(rows) + " x " + std::to_string(columns) + " board";
  }
  return std::nullopt;
}

// Options not on the line keep what o held before, and an option given twice keeps its last value.
// After an error o is partly filled.
std::optional<std::string> AppOptions::Parse(int argc, const char* const* argv, AppOptions& o) {
  bool seedGiven = false, sizeGiven = false;
  for (int k = 1; k < argc; ++k) {
    const std::string_view key = argv[k];
    // Tested before the name is looked at, so an unknown word at the end is also reported as
    // lacking a value.
    if (k + 1 >= argc) return std::string(key) + " needs a value";
    const std::string value = argv[++k];
    if (key == "--level") {
      if (!ParseNumber(value, o.level) || o.level < 1) return std::string("--level needs a level number");
    } else if (key == "--level-file") {
      o.levelFile = value;
    } else if (key == "--data-dir") {
      o.dataDir = value;
    } else if (key == "--backend") {
      o.backend = value;
    } else if (key == "--screenshot") {
      o.screenshot = value;
    } else if (key == "--frames") {
      if (!ParseNumber(value, o.frames) || o.frames < 1) return std::string("--frames needs a count above 0");
    } else if (key == "--seed") {
      if (!ParseNumber(value, o.seed)) return std::string("--seed needs a number");
      // Seed and size have usable defaults, so their values cannot tell whether they were given;
      // the replay check below needs these flags.
      seedGiven = true;
    } else if (key == "--taps") {
      auto taps = ParseTaps(value);
      if (!taps) return std::string("--taps needs cells as \"i,j;i,j\"");
      o.taps = std::move(*taps);
    } else if (key == "--ads") {
      const auto ads = AdsManager::ParseBackend(value);
      if (!ads) return std::string("--ads is none, house or fill");
      o.ads = *ads;
    } else if (key == "--steps") {
      o.steps = value;
    } else if (key == "--record") {
      o.record = value;
    } else if (key == "--replay") {
      o.replay = value;
    } else if (key == "--tutorials") {
      if (value != "on" && value != "off") return std::string("--tutorials is on or off");
      o.tutorials = value == "on";
      o.tutorialsGiven = true;
    } else if (key == "--shake") {
      if (value != "on" && value != "off") return std::string("--shake is on or off");
      o.shake = value == "on";
    } else if (key == "--size") {
      sizeGiven = true;
      const std::size_t x = value.find('x');
      if (x == std::string::npos || !ParseNumber(std::string_view(value).substr(0, x), o.width) ||
          !ParseNumber(std::string_view(value).substr(x + 1), o.height) || o.width < 90 || o.height < 160 ||
          o.width > kMaxSide || o.height > kMaxSide)
        return "--size needs WxH from 90x160 to " + std::to_string(kMaxSide) + "x" + std::to_string(kMaxSide);
    } else {
      return "unexpected argument '" + std::string(key) + "'";
    }
  }
  // A level above 0 means the option was given: 0 is the default and the loop refuses anything
  // below 1.
  if (o.level > 0 && !o.levelFile.empty()) return std::string("--level and --level-file exclude each other");
  if (o.offscreen() && o.frames < 1) return std::string("--screenshot needs --frames K");
  if (!o.offscreen() && (o.frames > 0 || !o.taps.empty() || !o.steps.empty()))
    return std::string("--frames, --taps and --steps go with --screenshot");
  if (!o.steps.empty() && !o.taps.empty()) return std::string("--steps and --taps exclude each other");
  // Recordings do not carry the switch yet: a replay would play another game.
  if (o.tutorials && (!o.record.empty() || !o.replay.empty()))
    return std::string("--tutorials on excludes --record and --replay");
  if (!o.record.empty() && !o.replay.empty()) return std::string("--record and --replay exclude each other");
  if (!o.record.empty() && o.offscreen()) return std::string("--record goes with the window, not --screenshot");
  // Steps are not listed here because a replay may have them, though the check above still ties
  // them to a screenshot.
  if (!o.replay.empty() &&
      (o.level > 0 || !o.levelFile.empty() || !o.dataDir.empty() || seedGiven || sizeGiven || !o.taps.empty()))
    return std::string("--replay takes the level, seed, size and data from the recording (and no --taps)");
  return std::nullopt;
}

}  // namespace platform
