#include "platform/sdl/game_session.h"

#include "board/game_controller.h"
#include "board/item_grid.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "game_scene/game_scene.h"
#include "level_screens/in_game_menu.h"
#include "menus/scale_camera.h"
#include "platform/sdl/board_camera.h"
#include "platform/sdl/sprite_art.h"

namespace platform {

GameSession::GameSession(std::unique_ptr<engine::Clock> clock, std::unique_ptr<engine::AudioBackend> audio,
                         int screenWidth, int screenHeight, bool startInterface)
    : scene_(std::make_unique<engine::Scene>(std::move(clock))) {
  scene_->Service<engine::Screen>().SetResolution(screenWidth, screenHeight);
  if (audio != nullptr) scene_->Service<engine::Audio>().SetBackend(std::move(audio));
  SpriteArt::RegisterSizes();
  board_ = BuildGameScene(*scene_, startInterface).board;
  engine::Camera* camera = engine::Camera::MainOf(*scene_);
  if (camera == nullptr) {
    engine::GameObject& holder = scene_->CreateObject("Main Camera");
    holder.tag = "MainCamera";
    camera = &holder.AddComponent<engine::Camera>();
    camera->backgroundColor = {0.42f, 0.66f, 0.86f, 1.0f};
  }
  // A window can be resized, unlike a phone's screen: the letterbox follows it.
  if (auto* letterbox = camera->GetComponent<ScaleCamera>()) letterbox->followScreen = true;
  // The front end keeps the camera's zoom fitted to the board.
  if (camera->GetComponent<BoardCamera>() == nullptr) {
    auto& fit = camera->gameObject().AddComponent<BoardCamera>();
    // The board stays between the in-level display's top and bottom menus.
    fit.topShare = InGameMenu::kTopShare;
    fit.bottomShare = InGameMenu::kBottomShare;
    fit.Fit();
  }
}

GameSession::~GameSession() {
  // A level left running would keep the controller's static flag set for the
  // next session in this process (tests make several).
  if (GameController::IsPlaying) {
    if (GameController* controller = GameController::Instance()) controller->StopGame();
    GameController::IsPlaying = false;
  }
}

void GameSession::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  PauseGame(paused);
}

void GameSession::SetScreenSize(int width, int height) {
  scene_->Service<engine::Screen>().SetResolution(width, height);
}

}  // namespace platform
