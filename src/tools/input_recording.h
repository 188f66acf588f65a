// A recorded play: what a replay needs to reach the same state frame for
// frame on the fixed 1/60 s clock. Written by InputRecorder (meadow --record,
// meadow-sim session --record), read back by InputReplayer.
//
// The file is JSON lines. The first line says what the game started from:
//   {"format": "meadow-recording", "version": 1, "by": "meadow",
//    "seed": 1, "wallClock": "2026-01-01T00:00:00Z", "level": 0,
//    "screen": {"width": 1080, "height": 1920},
//    "levelFile": null, "levelText": null, "dataDir": null,
//    "persistent": true, "store": [{"key": "GameData", "text": "{...}"}, {"key": "sound", "integer": 1}],
//    "legacyFile": "0001000000ffffffff..."}
// screen is the game's screen size (engine::Screen) the positions are in,
// the same for the whole play (the screen's default when absent). level is
// the level the game was asked to start on (0: none); levelFile and
// levelText the path and the whole text of a level file played in place of
// every level asset; dataDir where the player's data was (for the reader:
// a replay never touches it); persistent whether the store was on disk (the
// legacy progress file is kept only then); store every key of the
// preference store as the game started, text or integer (the social token is
// never in the store); legacyFile the bytes of the legacy progress file
// (CoreData) as hex, null when there was none.
// Every further line is one thing that reached the game, in order, with the
// frame it arrived in (the scene's frame count then: the next frame handles
// it):
//   {"frame": 12, "event": "down", "pointer": 0, "x": 270.5, "y": 480}   also "move", "up"
//   {"frame": 12, "event": "scroll", "x": 1, "y": 2, "dx": 0, "dy": -1}
//   {"frame": 12, "event": "keyDown", "key": 41}                        also "keyUp" (engine::KeyCode)
//   {"frame": 12, "event": "focus", "focused": false}
//   {"frame": 12, "event": "pause"}                  the window minimised: pause and save
//   {"frame": 12, "event": "resume", "away": 30}     back after that many calendar seconds
//   {"frame": 12, "event": "close"}                  the player closes the game: pause and save
//   {"frame": 12, "event": "reopen", "seconds": 60}  the game starts again that much later;
//                                                    frames count from the new game's start
//   {"frame": 90, "event": "end"}                    the recording stops there
// Positions are game-screen pixels (engine::Screen), as the pointer input
// takes them. Frames never go back within one game. A recording cut short
// (the game stopped without closing it) has no end line: it ends one frame
// after its last entry, so that entry is handled.
//
// Parse refuses anything else with one line: "FILE: line N: what is wrong".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/pointer_input.h"

struct InputRecording {
  static constexpr const char* kFormat = "meadow-recording";
  static constexpr int kVersion = 1;
  // A play of hours with the pointer moving all the time stays well within it.
  static constexpr std::size_t kMaxBytes = std::size_t{256} << 20;
  static constexpr std::int64_t kMaxFrame = std::int64_t{1} << 40;
  static constexpr int kMaxScreenSide = 16384;

  struct StoredValue {
    std::string key;
    std::optional<std::int32_t> integer;  // else text
    std::string text;
  };

  struct Entry {
    enum class Kind { Input, Pause, Resume, Close, Reopen, End };
    Kind kind = Kind::End;
    std::int64_t frame = 0;
    engine::InputEvent input;   // Input
    std::int64_t seconds = 0;   // Resume: away; Reopen: later
  };

  std::string by;
  std::uint64_t seed = 1;
  std::int64_t wallClock = 0;  // seconds since 1970 (UTC)
  int level = 0;
  int screenWidth = 1080;
  int screenHeight = 1920;
  std::optional<std::string> levelFile;
  std::optional<std::string> levelText;
  std::optional<std::string> dataDir;
  bool persistent = false;
  std::vector<StoredValue> store;
  std::optional<std::string> legacyFile;  // the bytes
  std::vector<Entry> entries;  // the last one is the end
  bool cutShort = false;       // the file had no end line

  // The first line, and one line for an entry; each without the newline.
  std::string HeaderLine() const;
  static std::string EntryLine(const Entry& entry);

  static std::optional<InputRecording> Parse(const std::string& text, const std::string& where,
                                             std::string& problem);
  // Reads and parses a file; the problem names it.
  static std::optional<InputRecording> Read(const std::string& path, std::string& problem);

  // The legacy file is small; a bigger one is not the game's.
  static constexpr std::size_t kMaxLegacyFileBytes = std::size_t{1} << 20;

  // "2026-01-01T00:00:00Z" for seconds since 1970.
  static std::string FormatWallClock(std::int64_t seconds);
};
