// The level designer's two commands.
//
// meadow-sim design-levels [--levels A-B] [--jobs J] [--out DIR] [--docs DIR]
//   For every level of the range (default 1-300) that the tutorials do not
//   own: its design (LevelDesign), laid out (LevelLayout) and fitted by the
//   bot (LevelTuner), written to DIR/LevelInfoN.json (default the assets'
//   Level folder). Tutorial levels are measured when their file exists and
//   never written. The records of the range replace theirs in
//   DIR/levels.json of the docs folder (default docs/ beside the assets),
//   from which levels.md and difficulty.png are drawn again. One progress
//   line per level goes to stderr.
//
// meadow-sim levels-check [--levels A-B] [--jobs J]
//   Measures every shipped level of the range as design-levels does and
//   prints {"levels": [{level, greedy, random, stuck, ok}], "outside": [N...]}.
//   Exit 1 when a level is missing, unreadable or out of bounds; stderr then
//   names each one and why.
#pragma once

#include <string>
#include <utility>
#include <vector>

class LevelDesigner {
 public:
  using Options = std::vector<std::pair<std::string, std::string>>;
  static int DesignCommand(const Options& options);
  static int CheckCommand(const Options& options);
};
