#include "platform/sdl/level_launch.h"

#include "board/game_controller.h"
#include "level_screens/menu_return.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "progress/game_data.h"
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
  GameController* controller = GameController::Instance();
  GameData* data = GameData::Instance();
  if (controller == nullptr) return;
  if (GameController::IsEditorPlay()) {
    // The switch is one-shot: the next start-up is a normal one again.
    GameController::SetIsEditorPlay(false);
    // Straight in, without the start screen that would push the display.
    if (mProject::CanvasManager::IsSpecificUIShown(GlobalInfo::UIGamePlayMenu) == nullptr)
      mProject::CanvasManager::Push(GlobalInfo::UIGamePlayMenu);
    if (data != nullptr) data->SetCurLevelIndex(GameController::LevelEditorPlay());
    controller->StartGame(false, levelFile);
    return;
  }
  // Normal start-up. The splash and the main menu with its map come with the
  // menus; until then the game opens on the start screen of the current level.
  ReturnToMenu();
}

}  // namespace platform
