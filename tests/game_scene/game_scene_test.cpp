#include <gtest/gtest.h>

#include "board/game_config.h"
#include "board/game_controller.h"
#include "board/game_references.h"
#include "board/item_grid.h"
#include "board/stage_loader.h"
#include "common/configuration.h"
#include "engine/camera.h"
#include "engine/player_prefs.h"
#include "engine/scene.h"
#include "game_scene/game_scene.h"
#include "items/effect_manager.h"
#include "items/game_pool.h"
#include "menus/canvas_manager.h"
#include "progress/countdown_manager.h"
#include "progress/game_data.h"

namespace {

TEST(GameScene, BringsUpEverySingletonTheGameExpects) {
  engine::PlayerPrefs::Reset();
  engine::Scene scene;
  const GameSceneObjects objects = BuildGameScene(scene);
  EXPECT_NE(GameData::Instance(), nullptr);
  EXPECT_NE(CountdownManager::Instance(), nullptr);
  EXPECT_NE(Configuration::Instance(), nullptr);
  EXPECT_NE(GameConfig::Instance(), nullptr);
  EXPECT_NE(GameReferences::Instance(), nullptr);
  EXPECT_NE(GamePool::BoardPool, nullptr);
  EXPECT_NE(GamePool::UiPool, nullptr);
  EXPECT_NE(EffectManager::Instance(), nullptr);
  EXPECT_NE(StageLoader::instance(), nullptr);
  EXPECT_NE(GameController::Instance(), nullptr);
  EXPECT_EQ(itemGrid::Instance(), objects.board);
  EXPECT_EQ(engine::Camera::main(), objects.camera);
  ASSERT_NE(mProject::CanvasManager::Instance(), nullptr);
  EXPECT_EQ(&mProject::CanvasManager::Instance()->gameObject(), objects.canvas);
  scene.RunFrames(2);  // comes up without errors or screens
}

}  // namespace
