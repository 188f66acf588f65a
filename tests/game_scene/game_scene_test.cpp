#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "board/game_config.h"
#include "board/game_controller.h"
#include "board/game_references.h"
#include "board/item_grid.h"
#include "board/stage_loader.h"
#include "common/configuration.h"
#include "engine/camera.h"
#include "engine/data_folder.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/sqlite_preference_store.h"
#include "engine/scene.h"
#include "game_scene/game_scene.h"
#include "items/effect_manager.h"
#include "items/game_pool.h"
#include "menus/canvas_manager.h"
#include "progress/core_data.h"
#include "progress/countdown_manager.h"
#include "progress/game_data.h"
#include "progress/nrbf_string.h"

namespace {

TEST(GameScene, BringsUpEverySingletonTheGameExpects) {
  engine::PlayerPrefs::Reset();
  engine::Scene scene;
  const GameSceneObjects objects = BuildGameScene(scene);
  EXPECT_NE(GameData::Instance(), nullptr);
  EXPECT_NE(CountdownManager::Instance(), nullptr);
  EXPECT_NE(CoreData::Instance(), nullptr);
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

TEST(GameScene, AFirstStartWritesTheLegacyProgressFileBesideAStoreOnDisk) {
  struct Case {
    const char* name;
    bool storeOnDisk;
  };
  const Case cases[] = {{"preferences on disk", true}, {"preferences in memory", false}};
  for (const Case& c : cases) {
    std::string root = (std::filesystem::temp_directory_path() / "meadow-scene-XXXXXX").string();
    ASSERT_NE(mkdtemp(root.data()), nullptr);
    const std::string folder = root + "/data";  // not there yet
    engine::DataFolder::SetPath(folder);
    engine::PlayerPrefs::Reset();
    if (c.storeOnDisk) engine::PlayerPrefs::Use(engine::SqlitePreferenceStore::Open("prefs.db"));
    {
      engine::LogCapture log;
      engine::Scene scene;
      BuildGameScene(scene);
      scene.RunFrames(2);
      ASSERT_NE(CoreData::Instance(), nullptr) << c.name;
      const auto file = engine::DataFolder::ReadFile(CoreData::kFileName);
      EXPECT_EQ(file.bytes.has_value(), c.storeOnDisk) << c.name;
      if (file) {
        const auto text = NrbfString::Decode(*file.bytes);
        ASSERT_TRUE(text) << c.name;
        EXPECT_NE(text->find(R"("opened_level":1)"), std::string::npos) << *text;
      } else {
        EXPECT_FALSE(std::filesystem::exists(folder)) << c.name << ": the player's folder is left alone";
      }
      for (const auto& m : log.messages()) EXPECT_LT(m.level, engine::LogLevel::Warning) << c.name << ": " << m.text;
    }
    engine::PlayerPrefs::Reset();
    engine::DataFolder::SetPath("");
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
}

}  // namespace
