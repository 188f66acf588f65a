// The front end's game as the host of the runner's steps (GameSteps): a
// GameSession on the fixed 1/60 s clock, built at the screen's size of
// the moment with SDL's audio when the device is open, rebuilt on the same
// store for a reopen. The offscreen app's --steps and the window's recorded
// and replayed plays run on it.
#pragma once

#include <memory>

#include "platform/sdl/game_viewport.h"
#include "tools/game_steps.h"

namespace platform {

class GameSession;

class SessionHost final : public StepHost {
 public:
  // session is where the game lives (the app's own pointer, so the app keeps
  // drawing whatever game is current); the screen size (the whole window) is
  // read at each Open.
  SessionHost(std::unique_ptr<GameSession>& session, const int& width, const int& height, bool audio);
  void Open() override;
  void Close() override;
  engine::Scene& scene() override;
  itemGrid& board() override;

 private:
  std::unique_ptr<GameSession>& session_;
  const int& width_;
  const int& height_;
  bool audio_;
};

}  // namespace platform
