/*
 * Sets the frame rate and camera sorting in Awake, then opens exactly one first screen in Start,
 * chosen by the editor launch switch.
 */
#include "menus/ui_manager.h"

#include "board/game_controller.h"
#include "engine/application.h"
#include "engine/camera.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "progress/game_data.h"

void UiManager::Awake() {
  engine::Application::SetTargetFrameRate(kFrameRate);
  if (engine::Camera* camera = engine::Camera::MainOf(scene()))
    camera->transparencySortMode = engine::Camera::TransparencySortMode::Orthographic;
}

void UiManager::Start() {
  if (GameController::IsEditorPlay()) {
    mProject::CanvasManager::Init(GlobalInfo::UIDefaultPath, GlobalInfo::UIGamePlayMenu);
    // One-shot: the next launch is a normal one again.
    GameController::SetIsEditorPlay(false);
    // The editor's level is made current before StartGame runs. Either step is skipped when its
    // singleton does not exist.
    if (GameData* data = GameData::Instance()) data->SetCurLevelIndex(GameController::LevelEditorPlay());
    if (GameController* controller = GameController::Instance()) controller->StartGame(false);
    // Leaves here so that the splash is not opened as well.
    return;
  }
  mProject::CanvasManager::Init(GlobalInfo::UIDefaultPath, GlobalInfo::UIStartLoading);
}
