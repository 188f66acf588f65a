// The older progress store with a file of its own, "data.dat" in the
// player's data folder: coins, booster counts and per-level results. No
// screen or board code reads progress from it.
//
// The file is one string in the [MS-NRBF] container (NrbfString) holding a
// compact JSON object: the integer members player_coin, opened_level,
// single_breaker, row_breaker, column_breaker, reset_breaker, begin_rocket,
// begin_rainbow, begin_bomb_breaker in this order, then level_statistics, an
// array of {level_number, level_score, level_star}.
//
// On creation (Awake, so the scene's field values are in place): registers
// as Instance(). An existing file is read: each integer member present
// (a number, or a number written as text) replaces its field, an opened
// level below 2 becomes 1, and the file's level entries are appended. A file
// that cannot be read as that shape is copied to "data.dat.corrupt", logged,
// and the fields are kept. Without a file, one is written at once; a
// playerCoin of -1 becomes 100 first. Every write puts an openedLevel of 0
// down as 1. Each Save* / AddCoin / SaveLevelStatistics writes the whole file.
//
// useFile false (the scene's choice for a run whose preferences stay in
// memory), or no data folder at all: nothing is read or written and the
// fields keep their scene values; SaveFile then returns false. Not an error.
//
// disableLevelButton: the level buttons' broadcast (changeButtonLevel raises
// it, ButtonListenEvent answers it).
#pragma once

#include <string>
#include <vector>

#include "common/manual_singleton.h"
#include "engine/event.h"
#include "progress/level_statistic.h"

class CoreData : public ManualSingleton<CoreData> {
 public:
  static constexpr const char* kFileName = "data.dat";
  static constexpr const char* kCorruptFileName = "data.dat.corrupt";

  // Member names of the file's text.
  static constexpr const char* player_coin = "player_coin";
  static constexpr const char* opened_level = "opened_level";
  static constexpr const char* single_breaker = "single_breaker";
  static constexpr const char* row_breaker = "row_breaker";
  static constexpr const char* column_breaker = "column_breaker";
  static constexpr const char* reset_breaker = "reset_breaker";
  static constexpr const char* begin_rocket = "begin_rocket";
  static constexpr const char* begin_rainbow = "begin_rainbow";
  static constexpr const char* begin_bomb_breaker = "begin_bomb_breaker";
  static constexpr const char* level_statistics = "level_statistics";
  static constexpr const char* level_number = "level_number";
  static constexpr const char* level_score = "level_score";
  static constexpr const char* level_star = "level_star";

  static inline engine::Event<> disableLevelButton;

  int playerCoin = 0;
  int openedLevel = 0;
  int singleBreaker = 0;
  int rowBreaker = 0;
  int columnBreaker = 0;
  int resetBreaker = 0;
  int beginRocket = 0;
  int beginRainbow = 0;
  int beginBombBreaker = 0;
  std::vector<LevelStatistic> levelStatistics;
  bool useFile = true;  // false: no file at all (see above)

  void SaveOpendedLevel(int level);
  void SavePlayerCoin(int coin);
  void AddCoin(int coin);
  void SaveBeginRocket(int amount);
  void SaveBeginRainbow(int amount);
  void SaveBeginBombBreaker(int amount);
  void SaveResetBreaker(int amount);
  void SaveSingleBreaker(int amount);
  void SaveRowBreaker(int amount);
  void SaveColumnBreaker(int amount);

  int GetOpendedLevel() const { return openedLevel; }
  int GetPlayerCoin() const { return playerCoin; }
  int GetBeginRocket() const { return beginRocket; }
  int GetBeginRainbow() const { return beginRainbow; }
  int GetBeginBombBreaker() const { return beginBombBreaker; }
  int GetResetBreaker() const { return resetBreaker; }
  int GetSingleBreaker() const { return singleBreaker; }
  int GetRowBreaker() const { return rowBreaker; }
  int GetColumnBreaker() const { return columnBreaker; }

  // The first entry of this level keeps the larger score and the larger
  // star; without one a new entry is appended.
  void SaveLevelStatistics(int level, int score, int star);
  // The first entry of this level's value, 0 when there is none.
  int GetLevelScore(int level) const;
  int GetLevelStar(int level) const;

  // The file's JSON text for the current fields.
  std::string ToText() const;
  // Reads a file's JSON text into the fields; false (with the reason) when it
  // is not the expected shape, leaving the fields untouched.
  bool ReadText(std::string_view text, std::string* error = nullptr);
  bool SaveFile() const;

 protected:
  void Awake() override;

 private:
  const LevelStatistic* FindLevel(int level) const;
  bool KeepsFile() const;
};
