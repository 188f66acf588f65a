#include "game_scene/game_scene.h"

#include "board/game_config.h"
#include "board/game_controller.h"
#include "board/game_references.h"
#include "board/item_grid.h"
#include "board/stage_loader.h"
#include "common/configuration.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "items/effect_manager.h"
#include "items/game_pool.h"
#include "progress/game_data.h"

GameSceneObjects BuildGameScene(engine::Scene& scene) {
  // Progress first: everything else may read it while it comes up.
  scene.CreateObject("GameData").AddComponent<GameData>();
  scene.CreateObject("Configuration").AddComponent<Configuration>();
  scene.CreateObject("GameConfig").AddComponent<GameConfig>();
  scene.CreateObject("GameReferences").AddComponent<GameReferences>();
  engine::GameObject& pools = scene.CreateObject("GamePool");
  pools.AddComponent<GamePool>();
  pools.AddComponent<EffectManager>();
  scene.CreateObject("StageLoader").AddComponent<StageLoader>();
  scene.CreateObject("GameController").AddComponent<GameController>();
  GameSceneObjects objects;
  objects.board = &scene.CreateObject("Board").AddComponent<itemGrid>();
  return objects;
}
