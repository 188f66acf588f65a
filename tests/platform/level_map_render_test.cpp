// The level map drawn offscreen: open and locked buttons look apart, the
// indicator stands over the open level, every picture has a drawing, and a
// screenful of the map is all that is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/game_object.h"
#include "engine/image.h"
#include <cstdlib>
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/template_registry.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "menus/level_indicator.h"
#include "menus/level_item.h"
#include "menus/story_menu.h"
#include "platform/sdl/offscreen_app.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sprite_textures.h"
#include "progress/game_data.h"

namespace platform {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr const char* kMapScreen = "Test/MapScreen";

class LevelMapRender : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TemplateRegistry::Register(std::string(GlobalInfo::UIDefaultPath) + kMapScreen, [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>().Stretch();
      root.AddComponent<mProject::BaseUIMenu>()._UILayer = mProject::eUILayer::Menu;
      StoryMenu::Build(root, {1080, 1920});
    });
  }
  void TearDown() override { engine::TemplateRegistry::Unregister(std::string(GlobalInfo::UIDefaultPath) + kMapScreen); }

  // The colour on screen at a point of the canvas (screen pixels, y up).
  static engine::Color At(const SDL_Surface& frame, engine::Vec2 screen) {
    return Screenshot::Pixel(frame, static_cast<int>(std::lround(screen.x)), kHeight - static_cast<int>(std::lround(screen.y)));
  }
};

TEST_F(LevelMapRender, OpenAndLockedLevelsLookApartUnderTheIndicator) {
  OffscreenApp app(kWidth, kHeight);
  ASSERT_EQ(app.error(), "");
  AppOptions options;
  options.level = 1;
  std::string problem;
  ASSERT_TRUE(app.Start(options, problem)) << problem;
  GameData* data = GameData::Instance();
  ASSERT_NE(data, nullptr);
  for (int k = 0; k < 3; ++k) data->Data.Levels[static_cast<std::size_t>(k)].IsOpen = true;
  data->Data.Levels[0].Star = 3;
  mProject::CanvasManager::PopAllLayer(mProject::eUILayer::Popup);
  mProject::CanvasManager::PopAllLayer(mProject::eUILayer::Menu);
  mProject::CanvasManager::Push(kMapScreen);
  app.RunFrames(10);
  StoryMenu* map = StoryMenu::Instance;
  ASSERT_NE(map, nullptr);
  if (const char* out = std::getenv("MEADOW_MAP_PNG")) app.SavePng(out, nullptr);  // to look at it

  SDL_Surface* frame = app.Capture();
  ASSERT_NE(frame, nullptr);
  // A little below the middle of the face: clear of the number.
  const auto face = [&](int level) {
    const engine::Vec3 c = map->LevelItems[static_cast<std::size_t>(level)]->transform().position();
    return At(*frame, {c.x + 25.0f, c.y - 12.0f});
  };
  const engine::Color open = face(1), locked = face(4);
  EXPECT_GT(open.r, open.b + 0.3f) << "an open level is warm: " << open.r << " " << open.g << " " << open.b;
  EXPECT_LT(std::fabs(locked.r - locked.b), 0.15f) << "a locked one grey: " << locked.r << " " << locked.g << " " << locked.b;
  const engine::Vec3 pin = map->Indicator->Pin->transform().position();
  const engine::Color marker = At(*frame, {pin.x, pin.y + 12.0f});
  EXPECT_GT(marker.r, 0.6f) << "the pin's red head stands over level 3";
  SDL_FreeSurface(frame);
  EXPECT_EQ(app.sprites().placeholderCount(), 0u) << "a picture of the map has no drawing";
  EXPECT_LT(app.renderer().interfaceDrawCount(), 400) << "a screenful of the map, not all 300 levels";
}

}  // namespace
}  // namespace platform
