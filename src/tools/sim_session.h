// One headless game for the runner: the game scene on the fixed clock, a level
// started from its number or from a level file, taps delivered as a player's
// are, and the board as JSON.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "board/board_enums.h"
#include "board/level_info.h"

namespace engine {
class Scene;
}
class itemGrid;

class SimSession {
 public:
  // startInterface: the game comes up as a player's does (the splash, then
  // the main menu); without it the board waits for Start.
  explicit SimSession(bool startInterface = false);
  ~SimSession();

  // Puts the player's store of the data folder (engine::DataFolder) in use,
  // with the session's own switches kept off it: a run leaves nothing of its
  // own in a player's data. False with the reason when it cannot be opened.
  static bool UsePlayerStore(std::string* error);

  // Reads and checks a level; on failure returns the problem in one line.
  // A level file is a regular file within engine::Resources::kMaxFileBytes.
  static std::optional<LevelInfo> ReadLevelFile(const std::string& path, std::string& problem);
  // The same checks on a level file's text; where names it in the problem.
  static std::optional<LevelInfo> ReadLevelText(const std::string& text, const std::string& where,
                                                std::string& problem);
  static std::optional<LevelInfo> ReadLevelAsset(int level, std::string& problem);

  // Starts the level without the start banner and tutorials, then runs the
  // clock until taps are accepted (at most maxSeconds of game time). The
  // banner's switch goes through the preference store, as the game reads it;
  // see UsePlayerStore.
  bool Start(const LevelInfo& level, int levelNumber, std::uint64_t seed, double maxSeconds = 30.0);
  // Closes every screen the level left open (its end screens) and stops the
  // level, returning the board to its pools, so that Start may follow on the
  // same scene. A new scene has nothing to close.
  void EndLevel();
  nlohmann::ordered_json BoardJson() const { return BoardJson(*board_); }
  // The board of a running level as show prints it.
  static nlohmann::ordered_json BoardJson(const itemGrid& board);

  struct TapResult {
    int i = 0;
    int j = 0;
    bool accepted = false;        // a move was spent
    ITEM_TYPE created = NONE;     // the power-up the tap's own group made in the tapped cell
    int score = 0;                // the level score once the tap has settled
  };
  // Runs the clock until the board settles (itemGrid::IsSettled); false when
  // it has not within maxSeconds of game time.
  bool Settle(double maxSeconds);
  // Delivers a tap on cell (i, j) through the item's pointer-click handler (an
  // empty cell takes none), then runs until the board settles again. False when
  // it has not within maxSeconds; result is filled either way.
  bool Tap(int i, int j, TapResult& result, double maxSeconds);
  static nlohmann::ordered_json TapJson(const TapResult& result);

  // Arms the in-level booster and taps cell (i, j) with it, as Tap does. A
  // booster the tap did not fire is disarmed again. False when the board did
  // not settle; false with armed false when no stock could arm it.
  bool UseBooster(BOOSTER_TYPE booster, int i, int j, TapResult& result, double maxSeconds, bool& armed);
  // Presses the buy button of the out-of-moves offer at the front, then runs
  // until the board settles. False with front naming the front screen ("" for
  // none) when the offer is not there; false with front empty when the board
  // did not settle.
  bool BuyFiveMoves(double maxSeconds, std::string& front);

  // "won" (the win screen is up), "out_of_moves" (the offer is up), "lost"
  // (the lose screen is up) or "playing".
  static std::string Result();

  engine::Scene& scene() { return *scene_; }
  itemGrid& board() { return *board_; }

 private:
  std::unique_ptr<engine::Scene> scene_;
  itemGrid* board_ = nullptr;
};
