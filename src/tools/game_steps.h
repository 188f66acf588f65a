// The whole game without a window, driven by steps as a player would drive
// it: the game scene on the fixed clock, started as the app starts (today the
// start screen of the current level stands where the main menu will be), a
// hand-moved calendar clock, and these steps:
//   wait S          game time passes
//   press NAME      a click on the active, interactable button object NAME of
//                   the front-most screen that shows one, through the pointer
//                   path (whatever covers it takes the click instead); the
//                   map's level buttons are LevelN (objects "Level N")
//   scroll Y        the level map to vertical position Y (0 bottom .. 1 top)
//   tap I,J         once the board settles and no banner covers it, a click
//                   on cell (I, J) through the pointer path and the camera
//   back            the back key
//   dump            one JSON line of what is on screen and stored
//   close           the player closes the game: pause and save
//   reopen S        the game starts again S seconds of calendar time later,
//                   on the same store
// A step that cannot be carried out fails with one line naming it and what
// was there instead.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/level_info.h"
#include "progress/manual_wall_clock.h"

class SimSession;
class itemGrid;
namespace engine {
class Scene;
}

// What the steps run on: a game that can be built on the current store and
// ended again (a headless session, or the front end's offscreen game).
class StepHost {
 public:
  virtual ~StepHost() = default;
  virtual void Open() = 0;
  virtual void Close() = 0;
  virtual engine::Scene& scene() = 0;
  virtual itemGrid& board() = 0;
};

// The runner's host: a headless session on the fixed clock.
class SimStepHost final : public StepHost {
 public:
  SimStepHost();
  ~SimStepHost() override;
  void Open() override;
  void Close() override;
  engine::Scene& scene() override;
  itemGrid& board() override;

 private:
  std::unique_ptr<SimSession> session_;
};

// Hears the game's life as the steps lead it: each game as it opens (before
// its start-up), and the player's close and reopen before they happen.
class StepObserver {
 public:
  virtual ~StepObserver() = default;
  virtual void Opened(engine::Scene& scene) = 0;
  virtual void Closing(engine::Scene& scene) = 0;
  virtual void Reopening(engine::Scene& scene, double seconds) = 0;
};

struct GameStep {
  enum class Kind { Wait, Press, Tap, Back, Dump, Close, Reopen, Scroll };
  Kind kind = Kind::Dump;
  double seconds = 0.0;  // wait, reopen; scroll: the position
  std::string name;      // press
  int i = 0, j = 0;      // tap
  std::string text;      // as written
};

class GameSteps {
 public:
  enum class Outcome { Done, Unsettled, Refused };

  // "wait 1; press ButtonPlay; tap 3,4; dump" into steps; the problem in one
  // line when a step is malformed.
  static std::optional<std::vector<GameStep>> Parse(const std::string& text, std::string& problem);
  // "2026-05-01T08:00:00Z" as seconds since 1970 (UTC); nothing when malformed.
  static std::optional<std::int64_t> ParseWallClock(const std::string& text);

  // levelFile, when given, is played in place of every level asset the run
  // opens; startLevel above 0 becomes the current level when the game first
  // opens. The host is opened here and must outlive the steps; so must the
  // observer, when given (a recorder, or a replayer).
  GameSteps(StepHost& host, std::uint64_t seed, std::int64_t wallClock, std::optional<LevelInfo> levelFile,
            int startLevel = 0, StepObserver* observer = nullptr);
  ~GameSteps();

  // Runs one step; dumps go to out. On a failure problem names the step.
  Outcome Run(const GameStep& step, const std::function<void(const nlohmann::ordered_json&)>& out,
              std::string& problem);

  nlohmann::ordered_json Dump();

  // The calendar the game reads (a replay moves it for the time away).
  ManualWallClock& wallClock() { return wallClock_; }

 private:
  void Open();
  bool Press(const std::string& name, std::string& problem);
  Outcome Tap(int i, int j, std::string& problem);
  bool Scroll(double position, std::string& problem);
  void Back();

  StepHost& host_;
  std::uint64_t seed_;
  ManualWallClock wallClock_;
  std::optional<LevelInfo> levelFile_;
  int startLevel_ = 0;
  StepObserver* observer_ = nullptr;
  std::size_t soundsSeen_ = 0;  // audio log calls already reported
  bool closed_ = false;
};
