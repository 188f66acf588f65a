// How the app comes into a level. With a level on the command line it goes
// the way a level-editing tool launches the game: the "IsEditorPlay" switch
// and the "LevelEditorPlay" level are written to the preference store, and
// the interface start-up finds them, clears the switch, makes that level the
// current one and starts it at once. Without one the start-up is the normal
// one.
//
// Until the interface start-up and its screens exist, StartUp stands in for
// it: the editor launch starts its level directly through
// GameController::StartGame(false); the normal start-up (splash, then the main
// menu with the map) opens the start screen of the current level.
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

  // The interface start-up's part that picks the first level. levelFile is
  // the level to play instead of the asset (a file opened by a tool), or null.
  static void StartUp(const LevelInfo* levelFile);
};

}  // namespace platform
