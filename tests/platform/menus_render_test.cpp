// The way into the game drawn offscreen as a player first sees it: the
// splash over the whole screen, then the main menu with its top bar and
// buttons, and the settings popup over it, every picture drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/button.h"
#include "engine/rect_transform.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "menus/main_menu.h"
#include "platform/pixel_distance.h"
#include "platform/sdl/offscreen_app.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sprite_textures.h"

namespace platform {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

using test::Distance;

// The colour of the frame at the middle of a component's rectangle, nudged.
engine::Color At(OffscreenApp& app, const engine::Component& c, float dx = 0.0f) {
  SDL_Surface* frame = app.Capture();
  if (frame == nullptr) return {};
  const engine::Rect r = c.GetComponent<engine::RectTransform>()->GetWorldRect();
  const engine::Color got = Screenshot::Pixel(*frame, static_cast<int>(std::lround(r.center().x + dx)),
                                              kHeight - static_cast<int>(std::lround(r.center().y)));
  SDL_FreeSurface(frame);
  return got;
}

TEST(MenusRender, TheSplashLeadsToADrawnMainMenuAndSettings) {
  OffscreenApp app(kWidth, kHeight);
  ASSERT_EQ(app.error(), "");
  AppOptions options;
  std::string problem;
  ASSERT_TRUE(app.Start(options, problem)) << problem;
  app.RunFrames(10);
  auto* splash = mProject::CanvasManager::IsSpecificUIShown(GlobalInfo::UIStartLoading);
  ASSERT_NE(splash, nullptr);
  // Sky at the top of the splash, not the black around the game.
  SDL_Surface* frame = app.Capture();
  ASSERT_NE(frame, nullptr);
  const engine::Color sky = Screenshot::Pixel(*frame, 40, 20);
  SDL_FreeSurface(frame);
  EXPECT_GT(sky.b, 0.8f);
  EXPECT_GT(sky.b, sky.r);

  app.RunFrames(75);  // past the splash's second and its fade
  ASSERT_EQ(mProject::CanvasManager::IsSpecificUIShown(GlobalInfo::UIStartLoading), nullptr);
  MainMenu* menu = MainMenu::Instance;
  ASSERT_NE(menu, nullptr);
  const engine::Color green = At(app, *menu->ButtonPlay, -200.0f);  // beside the label
  EXPECT_GT(green.g, green.r + 0.2f) << green.r << " " << green.g << " " << green.b;
  const engine::Color bar = At(app, *menu->_topPanel->GetComponent<engine::RectTransform>(), -80.0f);
  EXPECT_LT(Distance(bar, {0.97f, 0.93f, 0.84f, 1.0f}), 0.35f) << bar.r << " " << bar.g << " " << bar.b;

  mProject::BaseUIMenu* settings = mProject::CanvasManager::Push(GlobalInfo::UISettingPopup);
  app.RunFrames(40);
  const engine::Rect r = settings->GetComponent<engine::RectTransform>()->GetWorldRect();
  frame = app.Capture();
  ASSERT_NE(frame, nullptr);
  const engine::Color panel = Screenshot::Pixel(*frame, static_cast<int>(r.xMin() + 12.0f),
                                                kHeight - static_cast<int>(r.center().y));
  SDL_FreeSurface(frame);
  EXPECT_LT(Distance(panel, {0.97f, 0.93f, 0.84f, 1.0f}), 0.2f);
  for (const char* popup : {GlobalInfo::UIPomPopup, GlobalInfo::UINeedUnlockPopup}) {
    mProject::CanvasManager::Push(popup);
    app.RunFrames(2);
  }
  EXPECT_EQ(app.sprites().placeholderCount(), 0u) << "a picture of the menus has no drawing";
}

}  // namespace
}  // namespace platform
