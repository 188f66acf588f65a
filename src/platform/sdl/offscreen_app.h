// The game without a display: a software renderer drawing into a surface,
// SDL's dummy audio driver, the fixed frame clock (engine::FixedClock) and an
// in-memory preference store, in a data folder of its own, so a run depends
// only on its command line (level, seed, taps) and leaves nothing behind.
//
//   meadow --screenshot OUT.png --frames K [--level N | --level-file PATH]
//          [--seed S] [--taps "i,j;..." | --steps "STEP; ..."]
// runs K frames, taps each listed cell once the board has settled (see
// TapScript), draws the last frame and writes it as a PNG. With --steps the
// game starts as the runner's session does (the start screen of --level)
// and carries out the steps first, so any screen can be drawn; dumps go to
// standard output. With --replay FILE the recorded play is replayed first
// (InputReplayer, on the store, seed and level it recorded), then the steps. Exit status: 0 written; 1 a bad level (one line names it),
// taps left over or the PNG not written; 2 a bad command line (a tap off the
// level's board, a malformed step); 3 the board did not settle for a step's
// tap; 4 a step could not be carried out.
//
// Tests use the same object in-process: Start, RunFrames, Capture.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "board/level_info.h"
#include "platform/sdl/app_options.h"
#include "platform/sdl/game_viewport.h"

class GameSteps;
class StepHost;

namespace platform {

class GameSession;
class SdlContext;
class SdlRenderer;
class SpriteTextures;
class TextCache;

class OffscreenApp {
 public:
  OffscreenApp(int width, int height);
  ~OffscreenApp();
  OffscreenApp(const OffscreenApp&) = delete;
  OffscreenApp& operator=(const OffscreenApp&) = delete;

  // Empty when SDL and the renderer came up.
  const std::string& error() const { return error_; }

  // Builds the game scene and launches the level the options name (level 1
  // without one) the way the app does, without the start banner. False with
  // the problem in one line for a bad level.
  bool Start(const AppOptions& options, std::string& problem);

  // Steps frames; before each, the next tap goes in if the board has
  // settled. The last frame is drawn when draw is set.
  void RunFrames(int frames, bool drawLast = true);
  void QueueTaps(const std::vector<AppOptions::Cell>& taps);
  std::size_t pendingTaps() const { return taps_.size() - nextTap_; }

  void Draw();
  SDL_Surface* Capture() const;  // caller frees
  bool SavePng(const std::string& path, std::string* error) const;

  GameSession& session() { return *session_; }
  // The game area: the main camera's rect in the surface.
  GameViewport viewport() const;
  const SdlRenderer& renderer() const { return *renderer_; }
  SdlRenderer& renderer() { return *renderer_; }
  const SpriteTextures& sprites() const { return *sprites_; }
  SpriteTextures& sprites() { return *sprites_; }
  // What the frames are drawn into (tests hand it to the renderer again).
  SDL_Surface* surface() { return surface_; }

  static int Run(const AppOptions& options);
  // The steps, on a game this app builds and rebuilds (reopen); 0 or the exit status.
  int RunSteps(const AppOptions& options, const std::string& steps);

 private:
  std::string error_;
  std::string dataDir_;  // made for this run, removed at the end
  int width_ = 1;  // the surface, the engine's screen
  int height_ = 1;
  std::unique_ptr<SdlContext> context_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<TextCache> text_;
  std::unique_ptr<SpriteTextures> sprites_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<GameSession> session_;
  std::optional<LevelInfo> levelFile_;
  std::vector<AppOptions::Cell> taps_;
  std::size_t nextTap_ = 0;
  std::unique_ptr<StepHost> host_;    // with --steps
  std::unique_ptr<GameSteps> steps_;  // keeps the game's calendar clock for the frames after the steps
};

}  // namespace platform
