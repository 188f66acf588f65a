// The command line of the desktop app:
//   meadow [--level N | --level-file PATH] [--data-dir DIR] [--size WxH] [--ads none|house|fill]
//   meadow [--level N | --level-file PATH] [--data-dir DIR] [--size WxH] [--record FILE [--seed S]]
//          [--backend URL|none]
//   meadow --replay FILE
//   meadow --screenshot OUT.png --frames K [--level N | --level-file PATH]
//          [--seed S] [--taps "i,j;i,j;..."] [--steps "STEP; ..."] [--size WxH] [--shake on|off]
//   meadow --screenshot OUT.png --frames K --replay FILE [--steps "STEP; ..."]
// Without --screenshot a window opens; with it K frames run offscreen on the
// fixed clock and the last one is written as a PNG. --size is from 90x160 to
// kMaxSide a side; a tap off the level's board is a bad command line too
// (TapOffBoard, checked once the level is read). --record writes the play
// as a recording (tools/input_recording.h); --replay plays one back, and the
// recording names the level, seed, screen size and data it started from,
// so those options do not go with it.
// --backend: the game backend (the window's default is the settings' local
// backend; offscreen, none).
#pragma once

#include "services/ads_manager.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct AppOptions {
  struct Cell {
    int i = 0;  // row, 0 at the top
    int j = 0;  // column
    bool operator==(const Cell&) const = default;
  };

  int level = 0;  // 0: none asked for
  std::string levelFile;
  std::string dataDir;
  std::optional<std::string> backend;  // "none": play offline
  std::string screenshot;
  int frames = 0;
  std::uint64_t seed = 1;
  std::vector<Cell> taps;
  std::string steps;  // the runner's session steps, carried out before the frames
  AdsBackend ads = AdsBackend::House;
  std::string record;  // the window's play written here
  std::string replay;  // a recorded play to replay
  bool tutorials = false;  // the menu and level tutorials of a new player
  bool tutorialsGiven = false;  // --tutorials was on the command line
  // A player's window guides a new player; pictures, recordings and a level
  // opened by name start without, unless --tutorials says otherwise.
  bool UseTutorials() const {
    return tutorialsGiven ? tutorials
                          : !offscreen() && record.empty() && replay.empty() && level == 0 && levelFile.empty();
  }
  bool shake = false;  // pictures: the camera's shake (off, so frames compare)
  int width = 540;
  int height = 960;

  // Pixels a side at most, past any screen; SDL's renderers give out on bigger surfaces.
  static constexpr int kMaxSide = 16384;

  bool offscreen() const { return !screenshot.empty(); }

  // Fills options from argv; on a bad command line returns the reason.
  static std::optional<std::string> Parse(int argc, const char* const* argv, AppOptions& options);
  // "i,j;i,j": cells in order; nullopt when malformed (empty parts are skipped).
  static std::optional<std::vector<Cell>> ParseTaps(const std::string& text);
  // "tap K (i,j) is off the R x C board" for the first tap outside the board, else nullopt.
  static std::optional<std::string> TapOffBoard(const std::vector<Cell>& taps, int rows, int columns);
  static const char* Usage();
};

}  // namespace platform
