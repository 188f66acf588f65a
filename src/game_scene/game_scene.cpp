#include "game_scene/game_scene.h"

#include "board/game_config.h"
#include "board/game_controller.h"
#include "board/game_references.h"
#include "board/item_grid.h"
#include "board/stage_loader.h"
#include "common/configuration.h"
#include "debug/debug_shortcut.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "engine/scene.h"
#include "items/effect_manager.h"
#include "items/game_pool.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "menus/interface_canvas.h"
#include "menus/scale_camera.h"
#include "menus/ui_manager.h"
#include "menus/world_background.h"
#include "progress/core_data.h"
#include "progress/countdown_manager.h"
#include "progress/game_data.h"
#include "progress/local_count_down.h"
#include "progress/notify_manager.h"
#include "services/ads_manager.h"
#include "services/api.h"
#include "rankings/ranking_manager.h"
#include "services/sound_controller.h"
#include "services/tracking_manager.h"

GameSceneObjects BuildGameScene(engine::Scene& scene, bool startInterface) {
  // The sound service now, not at the first sound of a level's first tap.
  scene.Service<engine::Audio>();
  // Progress first: everything else may read it while it comes up.
  scene.CreateObject("GameData").AddComponent<GameData>();
  {
    // The manager finds its countdowns set when it wakes, so the holder
    // comes up only once they are in place.
    engine::GameObject& holder = scene.CreateObject("CountdownManager");
    holder.SetActive(false);
    auto& manager = holder.AddComponent<CountdownManager>();
    const auto countdown = [&](const char* name, int intervalSeconds) {
      return &scene.CreateObject(name, &holder).AddComponent<LocalCountDown>(intervalSeconds);
    };
    manager.LiveCountdown = countdown("LiveCountdown", kLifeIntervalSeconds);
    manager.SpinCountdown = countdown("SpinCountdown", kAdsSpinIntervalSeconds);
    manager.UnLimitLive = countdown("UnLimitLive", kUnlimitedLivesMaxSeconds);
    holder.SetActive(true);
  }
  {
    // The legacy progress file goes with the player's store: a run that keeps
    // everything in memory (tests, the runner without a data folder) leaves
    // the player's folder alone.
    engine::GameObject& legacy = scene.CreateObject("CoreData");
    legacy.SetActive(false);
    legacy.AddComponent<CoreData>().useFile = engine::PlayerPrefs::Store().IsPersistent();
    legacy.SetActive(true);
  }
  scene.CreateObject("Configuration").AddComponent<Configuration>();
  scene.CreateObject("SoundController").AddComponent<SoundController>();
  scene.CreateObject("TrackingManager").AddComponent<TrackingManager>();
  scene.CreateObject("NotifyManager").AddComponent<NotifyManager>();
  scene.CreateObject("API").AddComponent<API>();
  scene.CreateObject("AdsManager").AddComponent<AdsManager>();
  scene.CreateObject("RankingManager").AddComponent<RankingManager>().UseSettings();
  scene.CreateObject("GameConfig").AddComponent<GameConfig>();
  scene.CreateObject("GameReferences").AddComponent<GameReferences>();
  engine::GameObject& pools = scene.CreateObject("GamePool");
  pools.AddComponent<GamePool>();
  pools.AddComponent<EffectManager>();
  scene.CreateObject("StageLoader").AddComponent<StageLoader>();
  scene.CreateObject("GameController").AddComponent<GameController>();
  GameSceneObjects objects;
  objects.board = &scene.CreateObject("Board").AddComponent<itemGrid>();
  CreateWorldBackground(scene);

  // The world camera looks at the board, letterboxed to 9:16 on any screen.
  engine::GameObject& eye = scene.CreateObject("Main Camera");
  eye.tag = "MainCamera";
  eye.transform().localPosition = {0.0f, -1.0f, -10.0f};
  objects.camera = &eye.AddComponent<engine::Camera>();
  objects.camera->orthographicSize = kBoardViewHalfHeight;
  eye.AddComponent<ScaleCamera>();

  objects.canvas = &mProject::CreateInterfaceCanvas(scene);
  scene.CreateObject("DebugShortcut").AddComponent<DebugShortcut>();
  // The interface keeps to the camera's 9:16 area, between the same bars.
  objects.canvas->GetComponent<engine::Canvas>()->worldCamera = objects.camera;
  if (startInterface) objects.canvas->AddComponent<UiManager>();
  // What the levels' taps make, now rather than at a level's start: the
  // biggest board the game ships (9 x 10) of the five colours, with a move
  // for every cell (a finishing show of a rocket on every box).
  GameController::ReservePlayPieces(90, 90, {BLUEBOX, GREENBOX, YELLOWBOX, PINKBOX, REDBOX}, {1, 1, 1, 1, 1});
  // The screens a level opens by itself, so that its end builds none in play.
  for (const char* screen : {GlobalInfo::UIStartAnimFinshPopup, GlobalInfo::UICompletePopup, GlobalInfo::UIWinPopup,
                             GlobalInfo::UIOutOfMovePopup, GlobalInfo::UILosePopup})
    mProject::CanvasManager::Preload(screen);
  return objects;
}

void PauseGame(bool paused) {
  if (CountdownManager* countdowns = CountdownManager::Instance()) countdowns->OnApplicationPause(paused);
  // After the countdowns: the notifications read the time they saved.
  if (NotifyManager* notify = NotifyManager::Instance()) notify->OnApplicationPause(paused);
  if (paused) engine::PlayerPrefs::Save();
}
