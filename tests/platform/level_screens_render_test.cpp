// Every screen around a level drawn once offscreen: its panel where its
// rectangle says, and no picture of it left without a drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "platform/sdl/game_session.h"
#include "platform/sdl/offscreen_app.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sprite_textures.h"

namespace platform {
namespace {

// Runs one offscreen level and pushes each screen in a table over it, comparing a single pixel of
// its panel with the expected colour. The app is shared by the whole table, so each round first
// clears the popup and always-on-top layers, and the placeholder count read at the end covers all
// the screens together.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

TEST(LevelScreensRender, EachScreenDrawsItsPanelWithEveryPicture) {
  struct Case {
    const char* path;
    engine::Color panel;  // near the left edge of its rectangle, half way up
  };
  const engine::Color cream{0.97f, 0.93f, 0.84f, 1.0f};
  const Case cases[] = {
      {GlobalInfo::UIStartPopup, cream},        {GlobalInfo::UIWinPopup, cream},
      {GlobalInfo::UIOutOfMovePopup, cream},    {GlobalInfo::UILosePopup, cream},
      {GlobalInfo::UIAreYouSurePopup, cream},   {GlobalInfo::UIInGameSettingPopup, cream},
      {GlobalInfo::UISellBoosterPopup, cream},  {GlobalInfo::UICompletePopup, cream},
      {GlobalInfo::UIInGameLoading, {0.33f, 0.62f, 0.36f, 1.0f}},
  };
  OffscreenApp app(kWidth, kHeight);
  ASSERT_EQ(app.error(), "");
  AppOptions options;
  options.level = 1;
  std::string problem;
  ASSERT_TRUE(app.Start(options, problem)) << problem;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    mProject::CanvasManager::PopAllLayer(mProject::eUILayer::Popup);
    // The popup layer alone is not enough: a screen left on top could cover the next panel's
    // sample point.
    mProject::CanvasManager::PopAllLayer(mProject::eUILayer::AlwaysOnTop);
    mProject::BaseUIMenu* screen = mProject::CanvasManager::Push(c.path);
    ASSERT_NE(screen, nullptr);
    app.RunFrames(40);  // past the backdrop's and the loading screen's fades
    SDL_Surface* frame = app.Capture();
    ASSERT_NE(frame, nullptr);
    const engine::Rect r = screen->GetComponent<engine::RectTransform>()->GetWorldRect();
    // Twelve pixels in from the left edge keeps the sample on the panel's margin, away from what
    // is laid out in its middle.
    const int x = static_cast<int>(std::lround(r.xMin() + 12.0f));
    // World rectangles count y upwards and surface rows downwards: a centre at y 600 is read from
    // row 960 - 600 = 360.
    const int y = kHeight - static_cast<int>(std::lround(r.center().y));
    const engine::Color got = Screenshot::Pixel(*frame, x, y);
    SDL_FreeSurface(frame);
    // The three channel differences are added, so 0.06 off in each passes (0.18) and 0.07 in each
    // fails (0.21). Alpha is not compared.
    EXPECT_LT(std::fabs(got.r - c.panel.r) + std::fabs(got.g - c.panel.g) + std::fabs(got.b - c.panel.b), 0.2f)
        << "at " << x << "," << y << ": " << got.r << " " << got.g << " " << got.b;
  }
  EXPECT_EQ(app.sprites().placeholderCount(), 0u) << "a picture of the screens has no drawing";
}

}  // namespace
}  // namespace platform
