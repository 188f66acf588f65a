/*
 * Builds the whole game scene with BuildGameScene and checks what stands after it: the singletons,
 * the progress file on disk, and how camera, canvas and backgrounds fit the display. The tests
 * share process-wide state, namely the preferences, the data folder path and the singletons, so
 * each resets the preferences before it builds its scene. Menus, layout and backgrounds are
 * brought up to date by stepping the scene, so a change to the stage, board or menu is followed by
 * a step before it is checked.
 */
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
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/screen.h"
#include "engine/sprite_renderer.h"
#include "engine/data_folder.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/sqlite_preference_store.h"
#include "engine/scene.h"
#include "game_scene/game_scene.h"
#include "items/effect_manager.h"
#include "items/game_pool.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "menus/world_background.h"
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
  // The board, the camera and the canvas are compared with the returned objects, so a singleton
  // left pointing at some other instance fails as well as a missing one.
  EXPECT_EQ(itemGrid::Instance(), objects.board);
  EXPECT_EQ(engine::Camera::main(), objects.camera);
  ASSERT_NE(mProject::CanvasManager::Instance(), nullptr);
  EXPECT_EQ(&mProject::CanvasManager::Instance()->gameObject(), objects.canvas);
  scene.RunFrames(2);  // comes up without errors or screens
}

// Runs a first start twice, differing only in where the preferences live. With a store on disk the
// progress file must appear in a data folder that did not exist before; with preferences in memory
// the folder must not even be created.
TEST(GameScene, AFirstStartWritesTheLegacyProgressFileBesideAStoreOnDisk) {
  struct Case {
    const char* name;
    bool storeOnDisk;
  };
  const Case cases[] = {{"preferences on disk", true}, {"preferences in memory", false}};
  for (const Case& c : cases) {
    std::string root = (std::filesystem::temp_directory_path() / "meadow-scene-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so root holds the real folder from
    // here on.
    ASSERT_NE(mkdtemp(root.data()), nullptr);
    const std::string folder = root + "/data";  // not there yet
    // The path is set before the scene is built, because the progress file is looked for and
    // written under it during start-up.
    engine::DataFolder::SetPath(folder);
    engine::PlayerPrefs::Reset();
    if (c.storeOnDisk) engine::PlayerPrefs::Use(engine::SqlitePreferenceStore::Open("prefs.db"));
    {
      // Opened before the scene, so that messages from building it are caught too; a warning or
      // worse fails the case below.
      engine::LogCapture log;
      engine::Scene scene;
      BuildGameScene(scene);
      scene.RunFrames(2);
      ASSERT_NE(CoreData::Instance(), nullptr) << c.name;
      const auto file = engine::DataFolder::ReadFile(CoreData::kFileName);
      EXPECT_EQ(file.bytes.has_value(), c.storeOnDisk) << c.name;
      if (file) {
        // The file wraps its text in a binary format, so it is decoded before the search. A fresh
        // player has level 1 opened.
        const auto text = NrbfString::Decode(*file.bytes);
        ASSERT_TRUE(text) << c.name;
        EXPECT_NE(text->find(R"("opened_level":1)"), std::string::npos) << *text;
      } else {
        EXPECT_FALSE(std::filesystem::exists(folder)) << c.name << ": the player's folder is left alone";
      }
      for (const auto& m : log.messages()) EXPECT_LT(m.level, engine::LogLevel::Warning) << c.name << ": " << m.text;
    }
    // The scene ended with the block above, so the store and the path are put back and the folder
    // removed with no scene alive to use them.
    engine::PlayerPrefs::Reset();
    engine::DataFolder::SetPath("");
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
}

}  // namespace

namespace {

// On a wide screen the camera is letterboxed to 9:16 and the interface keeps
// to the same area; the in-level screen's meadow is drawn behind every world
// object and takes no presses; the glade picks its picture by level range.
TEST(GameScene, FitsTheDisplayAndPutsTheLevelBackgroundsBehindTheBoard) {
  engine::PlayerPrefs::Reset();
  engine::Scene scene;
  // A 9:16 area 960 pixels high is 540 wide, which leaves (1000 - 540) / 2 = 230 pixels on either
  // side.
  scene.Service<engine::Screen>().SetResolution(1000, 960);
  const GameSceneObjects objects = BuildGameScene(scene);
  // Opens the in-level menu, which holds the meadow and which the glade's visibility depends on.
  mProject::CanvasManager::Init(GlobalInfo::UIDefaultPath, GlobalInfo::UIGamePlayMenu);
  scene.Step();
  const engine::Rect area = objects.camera->pixelRect();
  EXPECT_NEAR(area.x, 230.0f, 0.01f);
  EXPECT_NEAR(area.width, 540.0f, 0.01f);
  const engine::Rect canvas = objects.canvas->GetComponent<engine::RectTransform>()->GetWorldRect();
  EXPECT_NEAR(canvas.x, area.x, 0.01f);
  EXPECT_NEAR(canvas.width, area.width, 0.01f);

  // The menu is tested for null before its object is taken, so a menu that failed to open ends in
  // the assertion below and not in a crash.
  engine::GameObject* menu = mProject::CanvasManager::GetCurrentMenu() != nullptr
                                 ? &mProject::CanvasManager::GetCurrentMenu()->gameObject()
                                 : nullptr;
  ASSERT_NE(menu, nullptr);
  const engine::GameObject* holder = menu->Find("BGCanvas");
  ASSERT_NE(holder, nullptr);
  const auto* layer = holder->GetComponent<engine::Canvas>();
  // With its own sorting the nested canvas can go below the world's sprites, apart from the rest
  // of the interface.
  EXPECT_TRUE(layer->overrideSorting);
  EXPECT_EQ(layer->sortingLayerName, "Default");
  EXPECT_LT(layer->sortingOrder, kGladeOrder) << "under the glade, the lowest of the world";
  const auto* bg = holder->Find("BG")->GetComponent<engine::Image>();
  EXPECT_FALSE(bg->raycastTarget) << "presses go on to the board";
  EXPECT_EQ(bg->sprite, GameReferences::kGamePlayBgSprites[0]);

  engine::GameObject* glade = scene.Find("Background/WorldBackground");
  ASSERT_NE(glade, nullptr);
  auto* gladeSprite = glade->GetComponent<engine::SpriteRenderer>();
  // Stage 57 falls in the range of the fourth picture, index 3.
  StageLoader::instance()->Stage = 57;
  scene.Step();
  EXPECT_EQ(gladeSprite->sprite, GameReferences::kWorldBgSprites[3]);

  // The glade frames the board of each level, and only with the in-level screen.
  objects.board->row = 10;
  objects.board->column = 9;
  scene.Step();
  // The glade is as large as the board plus a margin of 1.2 on each side, so 9 columns give 9 *
  // Width + 2.4.
  EXPECT_NEAR(gladeSprite->size.x, 9 * objects.board->Width + 2 * 1.2f, 1e-4f);
  EXPECT_NEAR(gladeSprite->size.y, 10 * objects.board->Height + 2 * 1.2f, 1e-4f);
  // Only the row count changes here, with no menu reopened and no scene rebuilt: the next step
  // alone must resize the glade.
  objects.board->row = 4;
  scene.Step();
  EXPECT_NEAR(gladeSprite->size.y, 4 * objects.board->Height + 2 * 1.2f, 1e-4f) << "the next level's board";
  EXPECT_TRUE(glade->activeInHierarchy());
  EXPECT_TRUE(scene.Find("Background/Decoration 0")->activeInHierarchy());
  // Closing the menu hides the glade and its decorations together, again on the next step.
  mProject::CanvasManager::Pop(GlobalInfo::UIGamePlayMenu);
  scene.Step();
  EXPECT_FALSE(glade->activeInHierarchy()) << "the menus between levels do not see it";
  EXPECT_FALSE(scene.Find("Background/Decoration 0")->activeInHierarchy());
}

}  // namespace
