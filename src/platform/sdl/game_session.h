// One running game for the front end, as the game scene comes up: a scene on
// the given clock with the audio backend installed first (so nothing plays
// through the wrong one), the drawings' sizes registered, the game scene
// built (BuildGameScene) and its main camera (one of our own when the scene
// brings none) kept fitted to the board by a BoardCamera; the camera's
// letterbox (ScaleCamera) follows the window's size.
//
// The preference store must be installed before a session is made: the game
// data reads its record while the scene comes up.
#pragma once

#include <memory>

#include "engine/audio_backend.h"
#include "engine/time.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine
class itemGrid;

namespace platform {

class GameSession {
 public:
  // startInterface: the game comes up with its interface start-up (the
  // splash, or the editor's level); tests of the board alone leave it out.
  GameSession(std::unique_ptr<engine::Clock> clock, std::unique_ptr<engine::AudioBackend> audio, int screenWidth,
              int screenHeight, bool startInterface = true);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  engine::Scene& scene() { return *scene_; }
  itemGrid& board() { return *board_; }

  // The whole window's size in pixels (engine::Screen); the game's display
  // fitting keeps the game area within it at 9:16.
  void SetScreenSize(int width, int height);

  // The player leaves (window minimised or closed): the countdowns save
  // themselves as running and the preferences are saved. Coming back credits
  // the time away, as a start after closing does. Repeats of either are
  // ignored, so a pause is taken once however many events announce it.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }

 private:
  std::unique_ptr<engine::Scene> scene_;
  itemGrid* board_ = nullptr;
  bool paused_ = false;
};

}  // namespace platform
