// The front end's small rules: command line, the 9:16 game area in a window,
// and the camera fitted to the board.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "menus/scale_camera.h"
#include "platform/sdl/app_options.h"
#include "platform/sdl/board_camera.h"
#include "platform/sdl/game_viewport.h"

namespace platform {
namespace {

std::optional<std::string> Parse(std::vector<const char*> args, AppOptions& o) {
  args.insert(args.begin(), "meadow");
  return AppOptions::Parse(static_cast<int>(args.size()), args.data(), o);
}

TEST(AppOptions, ReadsTheScreenshotRun) {
  AppOptions o;
  ASSERT_EQ(Parse({"--screenshot", "out.png", "--frames", "30", "--level", "4", "--seed", "9", "--taps", "1,2; 3,0;"}, o),
            std::nullopt);
  EXPECT_TRUE(o.offscreen());
  EXPECT_EQ(o.frames, 30);
  EXPECT_EQ(o.level, 4);
  EXPECT_EQ(o.seed, 9u);
  EXPECT_EQ(o.taps, (std::vector<AppOptions::Cell>{{1, 2}, {3, 0}}));
}

TEST(AppOptions, RefusesBadCommandLines) {
  const std::vector<std::vector<const char*>> bad = {
      {"--level"},                                   // no value
      {"--level", "0"},                              // levels start at 1
      {"--level", "2", "--level-file", "x.json"},    // one or the other
      {"--screenshot", "out.png"},                   // needs frames
      {"--frames", "3"},                             // frames only offscreen
      {"--screenshot", "o.png", "--frames", "1", "--taps", "1;2"},
      {"--screenshot", "o.png", "--frames", "1", "--taps", "-1,2"},
      {"--size", "40x40"},
      {"--what", "1"},
  };
  for (const auto& args : bad) {
    AppOptions o;
    EXPECT_NE(Parse(args, o), std::nullopt) << args[0];
  }
}

TEST(AppOptions, SizesStopAtTheLimitAndSayWhichItIs) {
  const struct {
    const char* size;
    bool accepted;
  } cases[] = {
      {"90x160", true},           {"16384x16384", true},     {"89x160", false},
      {"16385x960", false},       {"540x16385", false},      {"30000x30000", false},
      {"99999999999x960", false},  // past an int
  };
  for (const auto& c : cases) {
    AppOptions o;
    const auto problem = Parse({"--size", c.size}, o);
    EXPECT_EQ(!problem.has_value(), c.accepted) << c.size;
    if (problem) {
      EXPECT_EQ(*problem, "--size needs WxH from 90x160 to 16384x16384") << c.size;
    }
  }
}

TEST(AppOptions, TapsOffTheBoardAreNamed) {
  using Cells = std::vector<AppOptions::Cell>;
  EXPECT_EQ(AppOptions::TapOffBoard(Cells{{0, 0}, {5, 6}}, 6, 7), std::nullopt);
  EXPECT_EQ(AppOptions::TapOffBoard(Cells{}, 1, 1), std::nullopt);
  EXPECT_EQ(AppOptions::TapOffBoard(Cells{{0, 0}, {6, 0}, {9, 9}}, 6, 7), "tap 2 (6,0) is off the 6 x 7 board");
  EXPECT_EQ(AppOptions::TapOffBoard(Cells{{0, 7}}, 6, 7), "tap 1 (0,7) is off the 6 x 7 board");
}

// The game area is the main camera's rect, which the game's display fitting
// keeps at 9:16 on whatever window it gets.
TEST(GameViewport, TakesTheMainCamerasNineBySixteenArea) {
  const struct {
    int w, h;
    GameViewport expected;
  } cases[] = {
      {540, 960, {0, 0, 540, 960}},
      {1000, 960, {230, 0, 540, 960}},   // wide: bars left and right
      {540, 1200, {0, 120, 540, 960}},   // tall: bars above and below
      {0, 0, {0, 0, 1, 1}},              // minimised windows report nothing
  };
  for (const auto& c : cases) {
    engine::Scene scene;
    scene.Service<engine::Screen>().SetResolution(c.w, c.h);
    engine::GameObject& eye = scene.CreateObject("Main Camera");
    eye.tag = "MainCamera";
    eye.AddComponent<engine::Camera>();
    eye.AddComponent<ScaleCamera>();
    scene.Step();
    const GameViewport v = GameViewport::OfScene(scene, c.w, c.h);
    EXPECT_EQ(v.x, c.expected.x) << c.w << "x" << c.h;
    EXPECT_EQ(v.y, c.expected.y) << c.w << "x" << c.h;
    EXPECT_EQ(v.width, c.expected.width) << c.w << "x" << c.h;
    EXPECT_EQ(v.height, c.expected.height) << c.w << "x" << c.h;
  }
  const GameViewport whole = GameViewport::OfCamera(nullptr, 1000, 960);
  EXPECT_EQ(whole.width, 1000) << "no camera: the whole window";
  GameViewport v;
  v.x = 230, v.width = 540, v.height = 960, v.windowWidth = 1000, v.windowHeight = 960;
  // Window y runs down, the engine's screen (the whole window) up.
  EXPECT_EQ(v.ToScreen({230.0f, 960.0f}), (engine::Vec2{230.0f, 0.0f}));
  EXPECT_EQ(v.ToScreen({500.0f, 0.0f}), (engine::Vec2{500.0f, 960.0f}));
  EXPECT_EQ(v.ToWindow(v.ToScreen({321.0f, 123.0f})), (engine::Vec2{321.0f, 123.0f}));
  EXPECT_FALSE(v.Contains({100.0f, 500.0f}));
  EXPECT_TRUE(v.Contains({300.0f, 500.0f}));
}

TEST(BoardCamera, FitsTheWiderOfWidthAndHeight) {
  const float aspect = 9.0f / 16.0f;
  // A wide board is fitted by its width, a tall one by its height.
  EXPECT_FLOAT_EQ(BoardCamera::OrthographicSizeFor({0, 0, 9.0f, 2.0f}, aspect, 0.0f), 8.0f);
  EXPECT_FLOAT_EQ(BoardCamera::OrthographicSizeFor({0, 0, 2.0f, 12.0f}, aspect, 0.0f), 6.0f);
  EXPECT_FLOAT_EQ(BoardCamera::OrthographicSizeFor({0, 0, 2.0f, 12.0f}, aspect, 1.0f), 7.0f);
}

TEST(BoardCamera, FitsBetweenTheDisplaysBandsWithItsTopOnTheTopBand) {
  const float aspect = 9.0f / 16.0f;
  const engine::Rect box{-2.0f, -3.0f, 4.0f, 6.0f};
  // Half the height is free: 6 units of box (and 1 of margin below) need a view 14 high.
  const BoardCamera::Framing f = BoardCamera::FrameBetween(box, aspect, 0.25f, 0.25f, 1.0f);
  EXPECT_FLOAT_EQ(f.orthographicSize, 7.0f);
  const float bandEdge = f.centre.y + f.orthographicSize - 2.0f * f.orthographicSize * 0.25f;
  EXPECT_FLOAT_EQ(bandEdge, box.yMax()) << "the top band covers what stands above the box";
  EXPECT_FLOAT_EQ(f.centre.x, 0.0f);
  // Without bands: centred, as OrthographicSizeFor has it.
  const BoardCamera::Framing plain = BoardCamera::FrameBetween(box, aspect, 0.0f, 0.0f, 1.0f);
  EXPECT_EQ(plain.centre, box.center());
  EXPECT_FLOAT_EQ(plain.orthographicSize, BoardCamera::OrthographicSizeFor(box, aspect, 1.0f));
}

}  // namespace
}  // namespace platform
