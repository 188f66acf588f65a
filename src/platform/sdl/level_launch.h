// How the app comes into a level. With a level on the command line it goes
// the way a level-editing tool launches the game: the "IsEditorPlay" switch
// and the "LevelEditorPlay" level are written to the preference store, and
// the interface start-up finds them, clears the switch, makes that level the
// current one and starts it at once. Without one the start-up is the normal
// one.
//
// "LevelEditorPlay" holds the level index (0-based), because the start-up
// copies it into GameData's current level index as it is.
#pragma once

#include <optional>
#include <string>

#include "board/level_info.h"

namespace platform {

class LevelLaunch {
 public:
  // The level the request names, through the same checks as the runner; on
  // failure, the problem in one line naming the file. A request naming no
  // level (level 0, no file) checks level 1.
  static std::optional<LevelInfo> Check(int level, const std::string& levelFile, std::string& problem);

  // Writes the level-editor switches for level number `level` (1-based).
  static void RequestEditorPlay(int level);

  // Before the first frame: levelFile (a file opened by a tool, or null)
  // stands in for the level assets; the interface start-up does the rest.
  static void StartUp(const LevelInfo* levelFile);
};

}  // namespace platform
