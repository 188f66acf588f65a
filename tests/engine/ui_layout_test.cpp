/*
 * Checks how a canvas turns a screen size into a scale factor, and how rectangles below it become
 * screen rectangles. Each test builds a UiScene, adds rectangles in canvas units and compares
 * GetWorldRect, which is in screen pixels with y pointing up. Several tests then change the
 * screen, camera, anchors or parent and read the same rectangle again, so a layout cached from the
 * first read would fail them.
 */
#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/screen.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using testing_ui::Layout;
using testing_ui::UiScene;

using testing_ui::ExpectRect;

TEST(UiLayout, CanvasScalesTheReferenceResolutionToTheScreen) {
  struct Case {
    const char* name;
    int w, h;
    ScreenMatchMode mode;
    float match;
    float scale;
    Vec2 canvasSize;
  };
  // Two ratios decide the scale: width / 1080 and height / 1920. Expand takes the smaller and
  // Shrink the larger, so 1080 x 2340 gives 1 or 2340 / 1920 = 1.21875. Halfway between the ratios
  // 1 and 2 is 2^0.5 = 1.414, not 1.5. The canvas size is the screen divided by the scale.
  const Case cases[] = {
      {"reference screen", 1080, 1920, ScreenMatchMode::Expand, 0, 1.0f, {1080, 1920}},
      {"half size window", 540, 960, ScreenMatchMode::Expand, 0, 0.5f, {1080, 1920}},
      {"tall phone: width fits, canvas grows taller", 1080, 2340, ScreenMatchMode::Expand, 0, 1.0f, {1080, 2340}},
      {"wide tablet: height fits, canvas grows wider", 1440, 1920, ScreenMatchMode::Expand, 0, 1.0f, {1440, 1920}},
      {"shrink covers the screen", 1080, 2340, ScreenMatchMode::Shrink, 0, 1.21875f, {1080 / 1.21875f, 1920}},
      {"match height", 1080, 2340, ScreenMatchMode::MatchWidthOrHeight, 1, 1.21875f, {1080 / 1.21875f, 1920}},
      {"match halfway blends in log space", 1080, 3840, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.41421356f,
       {1080 / 1.41421356f, 3840 / 1.41421356f}},
  };
  for (const Case& c : cases) {
    UiScene ui;
    ui.canvas->screenMatchMode = c.mode;
    ui.canvas->matchWidthOrHeight = c.match;
    // The fixture has already built the canvas at 540 x 960, so the scale must follow a later
    // change of resolution.
    ui.scene.Service<Screen>().SetResolution(c.w, c.h);
    EXPECT_NEAR(ui.canvas->scaleFactor(), c.scale, 1e-4f) << c.name;
    const Vec2 size = ui.canvas->rectTransform().size();
    EXPECT_NEAR(size.x, c.canvasSize.x, 1e-2f) << c.name;
    EXPECT_NEAR(size.y, c.canvasSize.y, 1e-2f) << c.name;
    ExpectRect(ui.canvas->rectTransform().GetWorldRect(),
               {0, 0, static_cast<float>(c.w), static_cast<float>(c.h)}, c.name);
  }
}

// With a camera, the canvas covers the camera's part of the screen: the
// interface stays between the same bars as the world.
TEST(UiLayout, CanvasOverACameraCoversItsRect) {
  UiScene ui;
  ui.scene.Service<Screen>().SetResolution(1000, 960);
  GameObject& eye = ui.scene.CreateObject("Main Camera");
  Camera& cam = eye.AddComponent<Camera>();
  // On the 1000 pixel wide screen this gives x = 230 and width 540, so both ratios are 0.5.
  cam.rect = {0.23f, 0.0f, 0.54f, 1.0f};
  ui.canvas->worldCamera = &cam;
  EXPECT_NEAR(ui.canvas->scaleFactor(), 0.5f, 1e-5f);
  ExpectRect(ui.canvas->rectTransform().GetWorldRect(), {230, 0, 540, 960}, "canvas");
  RectTransform& corner = ui.Add("corner", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .size = {100, 100}});
  ExpectRect(corner.GetWorldRect(), {230, 0, 50, 50}, "a child at the lower left corner");
  // The full rect is 1000 pixels wide, yet the scale stays min(1000 / 1080, 960 / 1920) = 0.5 and
  // the child keeps its 50 pixels.
  cam.rect = {0.0f, 0.0f, 1.0f, 1.0f};
  ExpectRect(corner.GetWorldRect(), {0, 0, 50, 50}, "the canvas follows the camera's rect");
}

// Screen 540 x 960: one canvas unit is half a screen pixel.
TEST(UiLayout, RectanglesFollowAnchorsPivotAndSize) {
  struct Case {
    const char* name;
    Layout layout;
    Rect screen;
  };
  // Between split anchors the size is added to the anchored span: 1080 - 40 = 1040 units wide,
  // centred at 540 - 10 = 530, so the left edge is at 10 units, or 5 pixels. The lower-right pivot
  // case ends partly off the screen, as layout does not clamp.
  const Case cases[] = {
      {"centred", {.size = {200, 100}}, {220, 455, 100, 50}},
      {"stretched with offsets",
       {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {-10, -10}, .size = {-40, -60}},
       {5, 10, 520, 930}},
      {"top left corner, pivot at its own top left",
       {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .position = {100, -50}, .size = {200, 100}},
       {50, 885, 100, 50}},
      {"same anchor, pivot at the lower right",
       {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {1, 0}, .position = {100, -50}, .size = {200, 100}},
       {-50, 935, 100, 50}},
      {"bottom strip stretched across",
       {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, 300}},
       {0, 0, 540, 150}},
  };
  for (const Case& c : cases) {
    UiScene ui;
    ExpectRect(ui.Add("r", c.layout).GetWorldRect(), c.screen, c.name);
  }
}

TEST(UiLayout, OffsetsAndStretchDescribeTheSameRectangle) {
  UiScene ui;
  RectTransform& r = ui.Add("r", {.pivot = {0.2f, 0.7f}});
  r.Stretch();
  ExpectRect(r.GetWorldRect(), {0, 0, 540, 960}, "stretched over the canvas");
  // Offsets are measured from the anchor corners to the rectangle's own corners, so the uneven
  // pivot must not show: the width is 1080 - 10 - 30 = 1040 units, or 520 pixels.
  r.SetOffsets({10, 20}, {-30, -40});
  EXPECT_EQ(r.offsetMin(), (Vec2{10, 20}));
  EXPECT_EQ(r.offsetMax(), (Vec2{-30, -40}));
  ExpectRect(r.GetWorldRect(), {5, 10, 520, 930}, "inset");
}

TEST(UiLayout, ChildrenScaleAndRotateAboutTheirPivot) {
  UiScene ui;
  RectTransform& panel = ui.Add("panel", {.pivot = {0, 0}, .size = {400, 400}});
  RectTransform& child = ui.Add("child", {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .size = {100, 50}},
                                &panel.gameObject());
  ExpectRect(child.GetWorldRect(), {420, 655, 50, 25}, "inside the panel's upper right");
  // The panel's pivot is at pixel (270, 480). Halved, its upper right moves from (470, 680) to
  // (370, 580), and the child shrinks with it to 25 x 12.5.
  panel.transform().localScale = {0.5f, 0.5f, 1};
  ExpectRect(child.GetWorldRect(), {345, 567.5f, 25, 12.5f}, "panel shrunk towards its lower-left pivot");

  panel.transform().localScale = Vec3::one();
  // With the anchored position still zero, the new pivot puts the child's centre on the panel's
  // upper right corner.
  child.pivot = {0.5f, 0.5f};
  child.sizeDelta = {100, 100};
  child.transform().localEulerAngles.z = 45.0f;
  const Rect box = child.GetWorldRect();
  EXPECT_NEAR(box.width, 50.0f * 1.41421356f, 1e-3f);
  const Vec2 centre = box.center();
  // The turned square reaches 50 * 0.7071 = 35.4 pixels along each axis, so 34 straight up is
  // inside. The point (24, 24) lies within the bounding box, but 24 + 24 = 48 is past the
  // diamond's edge.
  EXPECT_TRUE(child.ContainsWorldPoint(centre + Vec2{0, 34}));
  EXPECT_FALSE(child.ContainsWorldPoint(centre + Vec2{24, 24})) << "the corner of the box is outside the diamond";
  child.transform().localScale = {0, 0, 1};
  EXPECT_FALSE(child.ContainsWorldPoint(centre)) << "collapsed to a point, it contains nothing";
}

TEST(UiLayout, AnchoredPositionSurvivesResizesAnchorChangesAndReparenting) {
  UiScene ui;
  const Layout top{.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -40}};
  RectTransform& r = ui.Add("r", top);
  EXPECT_NEAR(r.GetWorldRect().yMax(), 940.0f, 1e-3f);

  // The scale stays 0.5 and the canvas grows to 2340 units, so the top edge is (2340 - 40) / 2 =
  // 1150.
  ui.scene.Service<Screen>().SetResolution(540, 1170);
  EXPECT_NEAR(r.GetWorldRect().yMax(), 1150.0f, 1e-3f) << "still 40 units below the top of a taller screen";
  EXPECT_EQ(r.anchoredPosition(), (Vec2{0, -40}));

  r.anchorMin = r.anchorMax = {0.5f, 0.5f};
  EXPECT_EQ(r.anchoredPosition(), (Vec2{0, -40})) << "anchors moved, the anchored position is kept";
  EXPECT_NEAR(r.GetWorldRect().yMax(), 565.0f, 1e-3f);

  RectTransform& holder =
      ui.Add("holder", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .size = {300, 300}});
  r.anchorMin = r.anchorMax = r.pivot = {1, 1};
  r.SetAnchoredPosition({-10, -10});
  // Passing false keeps the anchored position and lets the world position change: the right edge
  // is (300 - 10) / 2 = 145 pixels, the left 95.
  r.gameObject().SetParent(&holder.gameObject(), false);
  EXPECT_EQ(r.anchoredPosition(), (Vec2{-10, -10}));
  ExpectRect(r.GetWorldRect(), {95, 95, 50, 50}, "laid out against the new parent");

  const Rect before = r.GetWorldRect();
  // Passing true does the reverse: the rectangle stays put and its anchored position is worked out
  // anew against the canvas.
  r.SetParent(ui.canvasObject, true);
  ExpectRect(r.GetWorldRect(), before, "world position kept");
  EXPECT_NE(r.anchoredPosition(), (Vec2{-10, -10}));
}

}  // namespace
}  // namespace engine
