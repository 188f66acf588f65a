// The designer's record of every level and the documents made from it.
//
// Entry: what a level is (read back from its asset, so that hand-made levels
// are described the same way) and what the bot measured. The records live in
// docs/levels.json between runs, so a run over some levels keeps the
// figures of the others; levels.md (the table) and difficulty.png (greedy and
// random win rates over the level number) are drawn again from all of them.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/level_info.h"
#include "level_tuner.h"

class LevelReport {
 public:
  struct Entry {
    int level = 0;
    std::string source;   // "designed", "tutorial" or "missing"
    std::string teaches;  // the family first shown here, or ""
    std::string shape;
    int rows = 0;
    int cols = 0;
    int moves = 0;
    int colours = 0;
    std::vector<std::string> goals;
    std::vector<std::string> obstacles;
    std::vector<int> stars;  // cumulative thresholds
    double greedy = 0.0;
    double random = 0.0;
    int stuck = 0;
  };

  static Entry Describe(int number, const LevelInfo& level, const LevelTuner::Measure& m, const std::string& source);

  // Reads the records of an earlier run (none when the file is missing).
  static std::vector<Entry> Read(const std::string& jsonPath);
  static bool Write(const std::vector<Entry>& entries, const std::string& docsDir, std::string& problem);

  // The chart alone, as PNG bytes.
  static std::string Chart(const std::vector<Entry>& entries);
  static std::string Markdown(const std::vector<Entry>& entries);
};
