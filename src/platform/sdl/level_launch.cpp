#include "platform/sdl/level_launch.h"

#include "board/game_controller.h"
#include "tools/sim_session.h"

namespace platform {

std::optional<LevelInfo> LevelLaunch::Check(int level, const std::string& levelFile, std::string& problem) {
  if (!levelFile.empty()) return SimSession::ReadLevelFile(levelFile, problem);
  return SimSession::ReadLevelAsset(level > 0 ? level : 1, problem);
}

void LevelLaunch::RequestEditorPlay(int level) {
  GameController::SetIsEditorPlay(true);
  GameController::SetLevelEditorPlay(level - 1);
}

void LevelLaunch::StartUp(const LevelInfo* levelFile) {
  // The interface start-up (UiManager, on the first frame) reads the
  // switches; a file given on the command line stands in for every level.
  GameController::LevelFile = levelFile;
}

}  // namespace platform
