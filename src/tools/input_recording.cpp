/*
 * Converts a recording between memory and its text form, one JSON object per line: a header, then
 * the entries in frame order up to an end. HeaderLine and EntryLine write what ReadHeader and
 * ReadEntry read, so member names and the kEvents table must stay in step on both sides. Read
 * loads a file up to the size limit and hands it to Parse, which checks every line and stops at
 * the first bad one with its line number. The small readers share one habit: they return false and
 * put the reason in problem.
 */
#include "input_recording.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/json_record.h"
#include "engine/key_code.h"
#include "game_steps.h"

namespace {

using Json = nlohmann::ordered_json;
using Kind = InputRecording::Entry::Kind;
using InputKind = engine::InputEvent::Kind;

// Past any screen, but small enough that a float keeps the pixel.
constexpr double kMaxCoordinate = 1e7;

// Ties the word in the file to the entry kind. The input kind counts only when kind is Input; the
// other rows carry Down as a filler.
struct EventName {
  const char* name;
  Kind kind;
  InputKind input;
};
// Used in both directions, by NameOf for writing and ReadEntry for reading. A new event needs a
// row here as well as its members in EntryLine and ReadEntry.
constexpr EventName kEvents[] = {
    {"down", Kind::Input, InputKind::Down},       {"move", Kind::Input, InputKind::Move},
    {"up", Kind::Input, InputKind::Up},           {"scroll", Kind::Input, InputKind::Scroll},
    {"keyDown", Kind::Input, InputKind::KeyDown}, {"keyUp", Kind::Input, InputKind::KeyUp},
    {"focus", Kind::Input, InputKind::Focus},     {"pause", Kind::Pause, InputKind::Down},
    {"resume", Kind::Resume, InputKind::Down},    {"close", Kind::Close, InputKind::Down},
    {"reopen", Kind::Reopen, InputKind::Down},    {"end", Kind::End, InputKind::Down},
};

const char* NameOf(const InputRecording::Entry& e) {
  for (const EventName& n : kEvents)
    if (n.kind == e.kind && (e.kind != Kind::Input || n.input == e.input.kind)) return n.name;
  return "end";
}

// A float as the shortest decimal that reads back as it (250.00002, not the
// double 250.00001525878906 it widens to).
double Shortest(float value) {
  // to_chars on a float gives the shortest digits that identify that float, and reading them back
  // as a double gives the JSON writer a number with the same short form. Should the conversion
  // fail, the plainly widened value is used.
  char text[32];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  if (ec != std::errc()) return value;
  double out = value;
  std::from_chars(text, end, out);
  return out;
}

// Writes compact text without line breaks, as a format of one object per line needs. Bytes that
// are not valid UTF-8 are replaced instead of making the dump throw.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Readers of one member; each names the member in problem when it does not fit.
bool Integer(const Json& line, const char* name, std::int64_t low, std::int64_t high, std::int64_t& out,
             std::string& problem) {
  // A missing member, a string and a number written with a fraction such as 3.0 all fail here,
  // because the last is stored as floating point.
  const auto it = line.find(name);
  if (it == line.end() || !it->is_number_integer()) {
    problem = std::string("\"") + name + "\" is not a whole number";
    return false;
  }
  // The parser keeps large positive numbers unsigned, and reading them as signed would wrap:
  // 18446744073709551615 would turn into -1 and could pass a range that allows negatives. Such
  // values count as out of range.
  const bool huge = it->is_number_unsigned() &&
                    it->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  out = huge ? high : it->get<std::int64_t>();
  if (huge || out < low || out > high) {
    problem = std::string("\"") + name + "\" is out of " + std::to_string(low) + ".." + std::to_string(high);
    return false;
  }
  return true;
}

// Accepts whole and fractional numbers between -kMaxCoordinate and kMaxCoordinate; the size is
// checked on the double, before it is narrowed to float.
bool Coordinate(const Json& line, const char* name, float& out, std::string& problem) {
  const auto it = line.find(name);
  if (it == line.end() || !it->is_number() || !std::isfinite(it->get<double>()) ||
      std::fabs(it->get<double>()) > kMaxCoordinate) {
    problem = std::string("\"") + name + "\" is not a screen coordinate";
    return false;
  }
  out = static_cast<float>(it->get<double>());
  return true;
}

bool Boolean(const Json& line, const char* name, bool& out, std::string& problem) {
  const auto it = line.find(name);
  if (it == line.end() || !it->is_boolean()) {
    problem = std::string("\"") + name + "\" is not true or false";
    return false;
  }
  out = it->get<bool>();
  return true;
}

// A member that may be null or absent (nothing) or a string.
bool OptionalText(const Json& line, const char* name, std::optional<std::string>& out, std::string& problem) {
  // An absent or null member leaves out untouched, so the caller has to pass it in empty.
  const auto it = line.find(name);
  if (it == line.end() || it->is_null()) return true;
  if (!it->is_string()) {
    problem = std::string("\"") + name + "\" is not text or null";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

// Two digits for each byte, high half first. Hex is used because the file may hold any bytes, and
// those that are not valid UTF-8 would be replaced by Dump.
std::string ToHex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    // A char may be signed, and a negative one would give a negative index into the digits.
    const auto b = static_cast<unsigned char>(c);
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 15]);
  }
  return out;
}

// The reverse of ToHex: "4a" gives 4 * 16 + 10 = 74. An odd length, a capital letter or any other
// character gives nothing, while empty text gives an empty string, which is a value and not a
// failure.
std::optional<std::string> FromHex(const std::string& text) {
  if (text.size() % 2 != 0) return std::nullopt;
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string out;
  out.reserve(text.size() / 2);
  for (std::size_t k = 0; k < text.size(); k += 2) {
    const int high = digit(text[k]), low = digit(text[k + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    out.push_back(static_cast<char>(high * 16 + low));
  }
  return out;
}

// Fills r from the first line. Format and version are checked before the rest, so a foreign file
// or another version is reported as that and not as some missing member. The store entries are
// appended, so r has to come in fresh.
bool ReadHeader(const Json& line, InputRecording& r, std::string& problem) {
  const auto format = line.find("format");
  if (format == line.end() || !format->is_string() || format->get<std::string>() != InputRecording::kFormat) {
    problem = std::string("not a recording (its first line has no \"format\": \"") + InputRecording::kFormat + "\")";
    return false;
  }
  std::int64_t version = 0;
  if (!Integer(line, "version", 0, std::numeric_limits<std::int32_t>::max(), version, problem)) return false;
  if (version != InputRecording::kVersion) {
    problem = "version " + std::to_string(version) + " is not one this game reads (it reads " +
              std::to_string(InputRecording::kVersion) + ")";
    return false;
  }
  const auto seed = line.find("seed");
  if (seed == line.end() || !seed->is_number_integer()) {
    problem = "\"seed\" is not a whole number";
    return false;
  }
  // The whole 64-bit range is allowed, so Integer with its signed limits cannot be used. A
  // negative number keeps its bits: -1 becomes 18446744073709551615.
  r.seed = seed->is_number_unsigned() ? seed->get<std::uint64_t>()
                                      : static_cast<std::uint64_t>(seed->get<std::int64_t>());
  const auto wall = line.find("wallClock");
  const auto clock = wall != line.end() && wall->is_string() ? GameSteps::ParseWallClock(wall->get<std::string>())
                                                             : std::nullopt;
  if (!clock) {
    problem = "\"wallClock\" is not a UTC time like 2026-05-01T08:00:00Z";
    return false;
  }
  r.wallClock = *clock;
  std::int64_t level = 0;
  if (!Integer(line, "level", 0, std::numeric_limits<std::int32_t>::max(), level, problem)) return false;
  r.level = static_cast<int>(level);
  // The screen may be missing, and r then keeps the size it came with. When it is present, both
  // sides must be valid.
  if (const auto screen = line.find("screen"); screen != line.end()) {
    std::int64_t width = 0, height = 0;
    if (!screen->is_object() || !Integer(*screen, "width", 1, InputRecording::kMaxScreenSide, width, problem) ||
        !Integer(*screen, "height", 1, InputRecording::kMaxScreenSide, height, problem)) {
      // Replaces the message Integer left with one that describes the whole member.
      problem = "\"screen\" is not {\"width\", \"height\"} from 1 to " + std::to_string(InputRecording::kMaxScreenSide);
      return false;
    }
    r.screenWidth = static_cast<int>(width);
    r.screenHeight = static_cast<int>(height);
  }
  std::optional<std::string> by;
  if (!OptionalText(line, "by", by, problem) || !OptionalText(line, "levelFile", r.levelFile, problem) ||
      !OptionalText(line, "levelText", r.levelText, problem) || !OptionalText(line, "dataDir", r.dataDir, problem))
    return false;
  r.by = by.value_or("");
  // The name of the level file and its contents are of use only as a pair, so one without the
  // other is refused.
  if (r.levelFile.has_value() != r.levelText.has_value()) {
    problem = "\"levelFile\" and \"levelText\" come together";
    return false;
  }
  if (const auto persistent = line.find("persistent"); persistent != line.end()) {
    if (!Boolean(line, "persistent", r.persistent, problem)) return false;
  }
  std::optional<std::string> legacy;
  if (!OptionalText(line, "legacyFile", legacy, problem)) return false;
  if (legacy) {
    // The size is checked on the decoded bytes, which are half as many as the hex digits.
    r.legacyFile = FromHex(*legacy);
    if (!r.legacyFile || r.legacyFile->size() > InputRecording::kMaxLegacyFileBytes) {
      problem = "\"legacyFile\" is not the hex of at most " +
                std::to_string(InputRecording::kMaxLegacyFileBytes >> 20) + " MiB";
      return false;
    }
  }
  if (const auto store = line.find("store"); store != line.end()) {
    if (!store->is_array()) {
      problem = "\"store\" is not a list";
      return false;
    }
    for (const Json& value : *store) {
      InputRecording::StoredValue v;
      // For a value that is not an object, end() stands in for the lookup, and the condition below
      // tests is_object first, so it is not mistaken for a found key.
      const auto key = value.is_object() ? value.find("key") : value.end();
      if (!value.is_object() || key == value.end() || !key->is_string()) {
        problem = "a \"store\" entry has no \"key\"";
        return false;
      }
      v.key = key->get<std::string>();
      // Text wins when it is a string; anything else must be an integer of 32 bits. The message is
      // rewritten to name the key, since many entries can have the same fault.
      const auto text = value.find("text");
      if (text != value.end() && text->is_string()) {
        v.text = text->get<std::string>();
      } else {
        std::int64_t number = 0;
        if (!Integer(value, "integer", std::numeric_limits<std::int32_t>::min(),
                     std::numeric_limits<std::int32_t>::max(), number, problem)) {
          problem = "the \"store\" entry \"" + v.key + "\" is neither text nor a 32-bit integer";
          return false;
        }
        v.integer = static_cast<std::int32_t>(number);
      }
      r.store.push_back(std::move(v));
    }
  }
  return true;
}

// Reads the frame and the event name, then just the members that this event carries. Pause, close
// and end need nothing more; other members on the line are ignored.
bool ReadEntry(const Json& line, InputRecording::Entry& e, std::string& problem) {
  if (!Integer(line, "frame", 0, InputRecording::kMaxFrame, e.frame, problem)) return false;
  const auto event = line.find("event");
  const EventName* name = nullptr;
  if (event != line.end() && event->is_string())
    for (const EventName& n : kEvents)
      if (event->get<std::string>() == n.name) name = &n;
  if (name == nullptr) {
    problem = "\"event\" is not one of down, move, up, scroll, keyDown, keyUp, focus, pause, resume, close, "
              "reopen, end";
    return false;
  }
  e.kind = name->kind;
  // Clears the input first, so that fields the event does not carry hold their defaults.
  e.input = {};
  e.input.kind = name->input;
  std::int64_t number = 0;
  switch (e.kind) {
    case Kind::Input: break;
    // The limit of 2^40 seconds, about 34,800 years, is far beyond real use and leaves ample room
    // when the value is added to a 64-bit clock.
    case Kind::Resume: return Integer(line, "away", 0, std::int64_t{1} << 40, e.seconds, problem);
    case Kind::Reopen: return Integer(line, "seconds", 0, std::int64_t{1} << 40, e.seconds, problem);
    default: return true;
  }
  engine::InputEvent& in = e.input;
  switch (in.kind) {
    case InputKind::Down:
    case InputKind::Move:
    case InputKind::Up:
      // The pointer number must be below kMaxPointers, so a recording cannot name a pointer the
      // game has no place for.
      if (!Integer(line, "pointer", 0, engine::PointerInput::kMaxPointers - 1, number, problem)) return false;
      in.id = static_cast<int>(number);
      return Coordinate(line, "x", in.position.x, problem) && Coordinate(line, "y", in.position.y, problem);
    case InputKind::Scroll:
      return Coordinate(line, "x", in.position.x, problem) && Coordinate(line, "y", in.position.y, problem) &&
             Coordinate(line, "dx", in.delta.x, problem) && Coordinate(line, "dy", in.delta.y, problem);
    case InputKind::KeyDown:
    case InputKind::KeyUp:
      // Key codes run from 1 to Count - 1; 0 and Count itself are refused before the cast to the
      // enum.
      if (!Integer(line, "key", 1, static_cast<int>(engine::KeyCode::Count) - 1, number, problem)) return false;
      in.key = static_cast<engine::KeyCode>(number);
      // The flag is not in the file for keys; it follows from the event name.
      in.flag = in.kind == InputKind::KeyDown;
      return true;
    case InputKind::Focus: return Boolean(line, "focused", in.flag, problem);
  }
  return true;
}

}  // namespace

// Writes the form that GameSteps::ParseWallClock reads, so 1777622400 becomes
// 2026-05-01T08:00:00Z. gmtime_r works in UTC and fills the caller's struct, not a shared one.
std::string InputRecording::FormatWallClock(std::int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// Optional members that are not set are written as null, which the reader takes the same way as
// absent.
std::string InputRecording::HeaderLine() const {
  Json line;
  line["format"] = kFormat;
  line["version"] = kVersion;
  line["by"] = by;
  line["seed"] = seed;
  line["wallClock"] = FormatWallClock(wallClock);
  line["level"] = level;
  line["screen"] = {{"width", screenWidth}, {"height", screenHeight}};
  line["levelFile"] = levelFile ? Json(*levelFile) : Json(nullptr);
  line["levelText"] = levelText ? Json(*levelText) : Json(nullptr);
  line["dataDir"] = dataDir ? Json(*dataDir) : Json(nullptr);
  Json values = Json::array();
  for (const StoredValue& v : store) {
    // An entry with an integer is written as one, and any other as text even when the text is
    // empty, so every entry can be read back.
    if (v.integer)
      values.push_back({{"key", v.key}, {"integer", *v.integer}});
    else
      values.push_back({{"key", v.key}, {"text", v.text}});
  }
  line["persistent"] = persistent;
  line["store"] = values;
  line["legacyFile"] = legacyFile ? Json(ToHex(*legacyFile)) : Json(nullptr);
  return Dump(line);
}

// Writes only the members that the kind needs, so a pause is just a frame and an event.
// Coordinates go through Shortest to keep the lines short without losing the float.
std::string InputRecording::EntryLine(const Entry& e) {
  Json line;
  line["frame"] = e.frame;
  line["event"] = NameOf(e);
  const engine::InputEvent& in = e.input;
  switch (e.kind) {
    case Kind::Resume: line["away"] = e.seconds; return Dump(line);
    case Kind::Reopen: line["seconds"] = e.seconds; return Dump(line);
    case Kind::Input: break;
    default: return Dump(line);
  }
  switch (in.kind) {
    case InputKind::Down:
    case InputKind::Move:
    case InputKind::Up:
      line["pointer"] = in.id;
      line["x"] = Shortest(in.position.x);
      line["y"] = Shortest(in.position.y);
      break;
    case InputKind::Scroll:
      line["x"] = Shortest(in.position.x);
      line["y"] = Shortest(in.position.y);
      line["dx"] = Shortest(in.delta.x);
      line["dy"] = Shortest(in.delta.y);
      break;
    case InputKind::KeyDown:
    case InputKind::KeyUp: line["key"] = static_cast<int>(in.key); break;
    case InputKind::Focus: line["focused"] = in.flag; break;
  }
  return Dump(line);
}

// Goes through the text line by line: the first must be the header, the rest entries. Nothing is
// returned unless every line is good, so a caller does not get half a recording.
std::optional<InputRecording> InputRecording::Parse(const std::string& text, const std::string& where,
                                                    std::string& problem) {
  InputRecording r;
  std::size_t at = 0;
  int number = 0;
  std::int64_t lastFrame = 0;
  bool ended = false;
  const auto fail = [&](const std::string& why) {
    // The reason passed in may be problem itself. The new text is built completely before it is
    // assigned, so the old one is still there to be copied.
    problem = where + ": line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  if (text.size() > kMaxBytes) {
    problem = where + ": larger than " + std::to_string(kMaxBytes >> 20) + " MiB, the limit of a recording";
    return std::nullopt;
  }
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    // The last line may lack its '\n'. When it has one, the loop ends there and does not count an
    // empty line after it; an empty line in between fails as not being an object.
    if (end == std::string::npos) end = text.size();
    std::string_view raw(text.data() + at, end - at);
    at = end + 1;
    ++number;
    // Lets a file with Windows line ends through.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    if (ended) return fail("nothing may follow the end");
    // The nesting is checked on the raw text, before the parser builds anything from it.
    if (!engine::JsonRecord::NestsWithinLimit(raw)) return fail(engine::JsonRecord::TooDeepMessage());
    const Json line = Json::parse(raw, nullptr, false);
    if (line.is_discarded() || !line.is_object()) return fail("not a JSON object");
    if (number == 1) {
      if (!ReadHeader(line, r, problem)) return fail(problem);
      continue;
    }
    Entry e;
    if (!ReadEntry(line, e, problem)) return fail(problem);
    // Several entries may share a frame, but none may go back: 10, 10, 12 is fine, and 12 followed
    // by 11 is refused.
    if (e.frame < lastFrame) return fail("frame " + std::to_string(e.frame) + " comes after frame " +
                                         std::to_string(lastFrame));
    // A reopen starts a new game whose frames count from 0 again, so the order is checked afresh
    // from there.
    lastFrame = e.kind == Kind::Reopen ? 0 : e.frame;
    ended = e.kind == Kind::End;
    r.entries.push_back(e);
  }
  if (number == 0) return fail("empty, not a recording");
  // A recording without its end is still accepted, but marked. The closing entry is placed one
  // frame after the last one, so 120 gives 121 and that frame's input is still played; with no
  // entries, or right after a reopen, it is placed at frame 0.
  if (!ended) {
    r.cutShort = true;
    Entry end;
    end.frame = r.entries.empty() ? 0 : (r.entries.back().kind == Kind::Reopen ? 0 : r.entries.back().frame + 1);
    r.entries.push_back(end);
  }
  return r;
}

// Loads the file whole and leaves the checking to Parse, with the path as the name in its
// messages.
std::optional<InputRecording> InputRecording::Read(const std::string& path, std::string& problem) {
  std::error_code error;
  // Turns away directories, pipes and devices, where opening or reading could block or never end.
  // A missing file passes this test and is reported when the open fails.
  if (std::filesystem::exists(path, error) && !std::filesystem::is_regular_file(path, error)) {
    problem = path + ": not a regular file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problem = path + ": cannot read the file";
    return std::nullopt;
  }
  std::string text;
  char buffer[1 << 16];
  // The last block is usually shorter than the buffer: read then reports failure although gcount
  // is above 0, so the second test keeps those bytes. The following read gets nothing and ends the
  // loop.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxBytes) break;  // Parse names the limit
  }
  // Reaching the end of the file does not set bad, so this catches real read errors only.
  if (in.bad()) {
    problem = path + ": cannot read the file";
    return std::nullopt;
  }
  return Parse(text, path, problem);
}
