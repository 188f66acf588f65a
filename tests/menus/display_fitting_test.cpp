// The display fitting components: the 9:16 letterbox, the safe area, the
// covering background, the level backgrounds and the band fade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/game_controller.h"
#include "board/stage_loader.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/sprite_info.h"
#include "engine/sprite_renderer.h"
#include "menus/bg_controller.h"
#include "menus/game_play_bg_controller.h"
#include "menus/scale_camera.h"
#include "menus/screen_safe_area.h"
#include "menus/tag_control.h"
#include "menus/update_background_size_follow_device.h"
#include "progress/game_data.h"

namespace {

// Compares with a tolerance because the viewports are quotients such as 0.8205128 that floats hold
// only roughly.
void ExpectRect(const engine::Rect& actual, const engine::Rect& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

// The scene owns the camera, so the reference is good only while the scene lives.
engine::Camera& AddCamera(engine::Scene& scene) {
  engine::GameObject& eye = scene.CreateObject("Main Camera");
  eye.tag = "MainCamera";
  return eye.AddComponent<engine::Camera>();
}

TEST(ScaleCamera, LetterboxesAnyScreenToNineBySixteen) {
  const struct {
    const char* name;
    int w, h;
    // The 9:16 aspect is 0.5625. For 1536 x 2048 the screen's is 0.75, so the width becomes 0.5625
    // / 0.75 = 0.75 and each bar (1 - 0.75) / 2 = 0.125. For 1080 x 2340 it is 0.4615, narrower
    // than wanted, so the height shrinks to 0.4615 / 0.5625 = 0.8205.
    engine::Rect viewport;
  } cases[] = {
      {"9:16 takes the whole screen", 1080, 1920, {0, 0, 1, 1}},
      {"3:4 tablet: bars left and right", 1536, 2048, {0.125f, 0, 0.75f, 1}},
      {"9:19.5 phone: bars above and below", 1080, 2340, {0, (1 - 0.8205128f) / 2, 1, 0.8205128f}},
      {"landscape window", 1920, 1080, {(1 - 0.31640625f) / 2, 0, 0.31640625f, 1}},
  };
  for (const auto& c : cases) {
    // A new scene per case is needed, since the component by default fits the camera once, when it
    // starts.
    engine::Scene scene;
    scene.Service<engine::Screen>().SetResolution(c.w, c.h);
    engine::Camera& camera = AddCamera(scene);
    camera.gameObject().AddComponent<ScaleCamera>();
    EXPECT_EQ(camera.rect, (engine::Rect{0, 0, 1, 1})) << "nothing happens before the start";
    scene.Step();
    ExpectRect(camera.rect, c.viewport, c.name);
    // The camera's aspect takes its viewport into account, so it comes out as 9:16 whatever the
    // screen is.
    EXPECT_NEAR(camera.aspect(), ScaleCamera::kAspect, 1e-3f) << c.name;
  }
}

TEST(ScaleCamera, KeepsItsRectWhenTheScreenChangesUnlessFollowing) {
  for (const bool follow : {false, true}) {
    engine::Scene scene;
    scene.Service<engine::Screen>().SetResolution(1080, 1920);
    engine::Camera& camera = AddCamera(scene);
    camera.gameObject().AddComponent<ScaleCamera>().followScreen = follow;
    // The first step fits the camera to a 9:16 screen, giving the full rect. The second step,
    // after the change, tells the two modes apart.
    scene.Step();
    scene.Service<engine::Screen>().SetResolution(1536, 2048);
    scene.Step();
    ExpectRect(camera.rect, follow ? engine::Rect{0.125f, 0, 0.75f, 1} : engine::Rect{0, 0, 1, 1},
               follow ? "a window follows" : "a phone's screen is set once");
  }
}

// A canvas over a letterboxed camera: the safe area of a desktop (the whole
// screen) gives the whole canvas, a notch takes its part off.
TEST(ScreenSafeArea, TakesTheSafeAreasPartOfTheCanvas) {
  engine::Scene scene;
  engine::Screen& screen = scene.Service<engine::Screen>();
  // The screen is wider than 9:16, so there are bars at the sides: the viewport is 540 of the 1000
  // pixels wide. The safe area spans the bars too, yet the panel must come out no wider than the
  // canvas.
  screen.SetResolution(1000, 960);
  engine::Camera& camera = AddCamera(scene);
  camera.rect = ScaleCamera::ViewportFor(1000, 960);
  engine::GameObject& root = scene.CreateObject("Canvas");
  root.AddComponent<engine::Canvas>().worldCamera = &camera;
  // Makes a new panel per call and reads it without running a frame, because the component fits
  // the panel as soon as it is added.
  const auto safeSize = [&] {
    engine::GameObject& panel = scene.CreateObject("Safe", &root);
    auto& rect = panel.AddComponent<engine::RectTransform>();
    // Starts stretched so that the checks below show the component moving both anchors to the
    // centre. With the anchors together the size no longer depends on the parent.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    panel.AddComponent<ScreenSafeArea>();
    EXPECT_EQ(rect.anchorMin, (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(rect.anchorMax, (engine::Vec2{0.5f, 0.5f}));
    return rect.rect().size();
  };
  EXPECT_EQ(safeSize(), (engine::Vec2{1080, 1920})) << "the desktop: the whole canvas";
  // 864 of 960 pixels is 0.9 of the height, and 0.9 x 1920 = 1728 canvas units; the width stays
  // whole.
  screen.SetSafeArea({0, 0, 1000, 864});  // a notch over the top tenth
  const engine::Vec2 notched = safeSize();
  EXPECT_NEAR(notched.x, 1080, 1e-2f);
  EXPECT_NEAR(notched.y, 1728, 1e-2f);
}

// The picture is 1 x 2 (s = 2). A parent relatively wider than the picture is
// covered by width, a taller one by height; the offset only below 1.5.
TEST(UpdateBackgroundSizeFollowDevice, CoversTheParentKeepingThePicturesProportions) {
  // The registry outlives the scenes, so the picture is registered once for all cases and taken
  // out at the end.
  engine::SpriteRegistry::Register("test_cover_picture", {.size = {1.0f, 2.0f}});
  // A parent of 1000 x 1200 has the ratio 1.2, below 2, so the width of 1000 is kept and the
  // height is 2 x 1000; being below 1.5 it also gets the offset of 40. A parent of 500 x 1500 has
  // the ratio 3, so the height is kept and the width is 1500 / 2 = 750.
  const struct {
    const char* name;
    engine::Vec2 parent;
    bool useOffset;
    engine::Vec2 size, position;
  } cases[] = {
      {"wide parent: by width", {1000, 1200}, false, {1000, 2000}, {0, 0}},
      {"wide parent, offset below 1.5", {1000, 1200}, true, {1000, 2000}, {0, 40}},
      {"wide parent, no offset from 1.5", {1000, 1600}, true, {1000, 2000}, {0, 0}},
      {"tall parent: by height", {500, 1500}, true, {750, 1500}, {0, 0}},
      {"same proportions: by height", {500, 1000}, false, {500, 1000}, {0, 0}},
  };
  for (const auto& c : cases) {
    engine::Scene scene;
    engine::GameObject& parent = scene.CreateObject("Parent");
    auto& parentRect = parent.AddComponent<engine::RectTransform>();
    parentRect.sizeDelta = c.parent;
    engine::GameObject& bg = scene.CreateObject("BG", &parent);
    auto& rect = bg.AddComponent<engine::RectTransform>();
    // An odd starting position shows whether the component wrote one: with the offset in use it
    // becomes 0 or 40, without it (7, 9) must survive.
    rect.SetAnchoredPosition({7, 9});
    auto& fit = bg.AddComponent<UpdateBackgroundSizeFollowDevice>();
    // The references and options are set before the first step, in which the component does its
    // fitting.
    fit.rectTransform = &rect;
    fit.parentRectTransform = &parentRect;
    fit.img = &bg.AddComponent<engine::Image>("test_cover_picture");
    fit.isUseOffset = c.useOffset;
    fit.offsetY = 40;
    scene.Step();
    EXPECT_NEAR(fit.aspect, c.parent.y / c.parent.x, 1e-5f) << c.name;
    EXPECT_EQ(rect.rect().size(), c.size) << c.name;
    EXPECT_EQ(rect.anchoredPosition(), (c.useOffset ? c.position : engine::Vec2{7, 9})) << c.name;
    EXPECT_GE(rect.rect().width, c.parent.x) << c.name << ": covers";
    EXPECT_GE(rect.rect().height, c.parent.y) << c.name << ": covers";
  }
  engine::SpriteRegistry::Unregister("test_cover_picture");
}

TEST(UpdateBackgroundSizeFollowDevice, LeavesTheImageAloneWhenSwitchedOffOrThePictureHasNoSize) {
  // Both runs leave the size alone, but for different reasons, and the log tells them apart:
  // switched off it is silent, switched on it warns about the picture.
  for (const bool switchedOn : {false, true}) {
    engine::Scene scene;
    engine::GameObject& parent = scene.CreateObject("Parent");
    auto& parentRect = parent.AddComponent<engine::RectTransform>();
    parentRect.sizeDelta = {1000, 1200};
    engine::GameObject& bg = scene.CreateObject("BG", &parent);
    auto& rect = bg.AddComponent<engine::RectTransform>();
    auto& fit = bg.AddComponent<UpdateBackgroundSizeFollowDevice>();
    fit.rectTransform = &rect;
    fit.parentRectTransform = &parentRect;
    fit.img = &bg.AddComponent<engine::Image>("no_such_picture");
    fit.isUpdateSize = switchedOn;
    engine::LogCapture log;
    scene.Step();
    // 100 x 100 is the size a new RectTransform has, so nothing was written to it.
    EXPECT_EQ(rect.rect().size(), (engine::Vec2{100, 100}));
    EXPECT_EQ(log.Contains("background picture without a size: no_such_picture"), switchedOn);
  }
}

// Levels 1..20 picture 0, 21..40 picture 1: the saved game's level index over 20.
TEST(GamePlayBGController, ShowsOnePicturePerTwentyLevelsAtEveryLevelStart) {
  // The saved game goes through PlayerPrefs, which is shared by all tests, so it is reset here and
  // again at the end.
  engine::PlayerPrefs::Reset();
  engine::Scene scene;
  GameData& data = scene.CreateObject("GameData").AddComponent<GameData>();
  engine::GameObject& screen = scene.CreateObject("InGameMenu");
  auto& controller = screen.AddComponent<GamePlayBGController>();
  // Fifteen pictures of twenty levels each cover levels 1 to 300.
  for (int k = 0; k < 15; ++k) controller.bgMap.push_back("bg_" + std::to_string(k));
  controller.BG = &screen.AddComponent<engine::Image>("start");
  // CurLevel counts from 0, so level 40 is 39, and 39 / 20 in whole numbers picks picture 1.
  data.Data.CurLevel = 39;  // level 40
  scene.Step();
  EXPECT_EQ(controller.BG->sprite, "bg_1") << "when started";
  const struct {
    int level;  // as the player sees it
    const char* picture;
  } cases[] = {{1, "bg_0"}, {20, "bg_0"}, {21, "bg_1"}, {41, "bg_2"}, {281, "bg_14"}, {300, "bg_14"}};
  for (const auto& c : cases) {
    data.Data.CurLevel = c.level - 1;
    // The picture is chosen again on this event, without a new start or a frame. Level 281 gives
    // 280 / 20 = 14, the last index.
    GameController::OnGameStarted.Raise();
    EXPECT_EQ(controller.BG->sprite, c.picture) << "level " << c.level;
  }
  engine::LogCapture log;
  // 300 / 20 = 15 is one past the last of the fifteen pictures, so the image keeps its sprite and
  // a message is logged.
  data.Data.CurLevel = 300;  // level 301: past the last block
  GameController::OnGameStarted.Raise();
  EXPECT_EQ(controller.BG->sprite, "bg_14") << "keeps what it shows";
  EXPECT_TRUE(log.Contains("no in-level background for level 301"));
  engine::PlayerPrefs::Reset();
}

// The table takes both sides of several boundaries: 19 still gives 0 and 20 gives 1, 79 gives 4
// and 80 gives 5. Above 120 the answer is -1, meaning no picture.
TEST(bgController, ChoosesByLevelRangesWithBoundariesInTheHigherRange) {
  const struct {
    int level, picture;
  } cases[] = {{1, 0},  {19, 0},  {20, 1},  {34, 1},  {35, 2},  {49, 2},  {50, 3},   {65, 4},  {79, 4},
               {80, 5}, {95, 6},  {109, 6}, {110, 7}, {120, 7}, {121, -1}, {300, -1}};
  for (const auto& c : cases) EXPECT_EQ(bgController::PictureIndexFor(c.level), c.picture) << "level " << c.level;
}

TEST(bgController, SetsItsSpriteWhenStartedAndForEachLevelLoadedAndKeepsItAbove120) {
  engine::Scene scene;
  StageLoader& loader = scene.CreateObject("StageLoader").AddComponent<StageLoader>();
  engine::GameObject& back = scene.CreateObject("WorldBackground");
  auto& sprite = back.AddComponent<engine::SpriteRenderer>("start");
  auto& controller = back.AddComponent<bgController>();
  for (int k = 0; k < bgController::kPictureCount; ++k) controller.levels_Bgsprite.push_back("world_" + std::to_string(k));
  // Set before the first step so that the start already sees level 35, which falls in the range 35
  // to 49 of picture 2.
  loader.Stage = 35;
  scene.Step();
  // The controller finds the renderer on its own object; the test doesn't assign it.
  EXPECT_EQ(controller.current_Bgsprite, &sprite);
  EXPECT_EQ(sprite.sprite, "world_2");
  // Changing Stage is enough: the next frame notices the new value and swaps the sprite.
  loader.Stage = 110;  // the next level loaded
  scene.Step();
  EXPECT_EQ(sprite.sprite, "world_7");
  loader.Stage = 121;
  scene.Step();
  EXPECT_EQ(sprite.sprite, "world_7") << "no rule above 120";
  // Going back to a level with a rule shows that the gap above 120 doesn't stop later changes.
  loader.Stage = 1;
  scene.Step();
  EXPECT_EQ(sprite.sprite, "world_0");
}

// Band 2..10 (centre 6, half length 4) with a fade of 2 at each end.
TEST(TagControl, ShrinksOverTheLastDistanceBeforeEitherEnd) {
  engine::Scene scene;
  engine::GameObject& band = scene.CreateObject("Band");
  band.transform().localPosition = {0, 1, 0};  // the decoration's world height is its own plus one
  engine::GameObject& deco = scene.CreateObject("Decoration", &band);
  // The object is kept inactive while the limits are set, because center and leng are worked out
  // from them on activation. Added to an active object, the component would use its default
  // limits.
  deco.SetActive(false);
  auto& tag = deco.AddComponent<TagControl>();
  tag.MinY = 2;
  tag.MaxY = 10;
  tag.Distance = 2;
  deco.SetActive(true);
  // (2 + 10) / 2 = 6 and (10 - 2) / 2 = 4, ready before any frame has run.
  EXPECT_FLOAT_EQ(tag.center, 6);
  EXPECT_FLOAT_EQ(tag.leng, 4);
  // The scale is the distance to the nearer end divided by 2, held at 1 from height 4 to 8. At 9
  // it is (10 - 9) / 2 = 0.5 and at 2.5 it is (2.5 - 2) / 2 = 0.25.
  const struct {
    const char* name;
    float y;  // world height
    float scale;
  } cases[] = {
      {"at the centre", 6, 1},       {"at the end of the full zone", 8, 1}, {"at MaxY - Distance / 2", 9, 0.5f},
      {"at MinY + Distance / 4", 2.5f, 0.25f}, {"at MaxY", 10, 0},      {"above the band", 10.5f, 0},
      {"below the band", 1, 0},
  };
  for (const auto& c : cases) {
    // The band sits at height 1, so the local height is one less than the world height of the
    // case.
    deco.transform().localPosition = {3, c.y - 1, 0};
    scene.Step();
    const engine::Vec3 s = deco.transform().localScale;
    EXPECT_NEAR(s.x, c.scale, 1e-5f) << c.name;
    EXPECT_NEAR(s.y, c.scale, 1e-5f) << c.name;
    // Within the band, both ends included, z stays 1 while x and y shrink; at MaxY the scale is
    // (0, 0, 1). Outside it all three are 0.
    const bool outside = c.y < 2 || c.y > 10;
    EXPECT_FLOAT_EQ(s.z, outside ? 0.0f : 1.0f) << c.name;
  }
}

}  // namespace
