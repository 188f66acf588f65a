/*
 * Checks how a ScrollRect moves its content under drags, flings, presses and wheel steps. The
 * tests build a List, a scene holding one tall scrollable column, and feed it pointer events
 * through the PointerInput service. Events are handled as the scene steps, so a test steps after
 * sending one and then reads the content's anchored position. Events are given in screen pixels
 * but positions come back in canvas units, so a 20-pixel move shows up as 40.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/pointer_input.h"
#include "engine/rect_mask_2d.h"
#include "engine/scroll_rect.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using testing_ui::UiScene;

// A vertical list over the whole canvas (1080 x 1920 units on a 540 x 960
// screen, so one screen pixel is two units), its 5000-unit content hanging
// from the top: 3080 units can scroll. A button sits in the content's top.
struct List {
  List() {
    RectTransform& view = ui.Add("scroll", {});
    view.Stretch();
    view.gameObject().AddComponent<Image>();
    view.gameObject().AddComponent<RectMask2D>();
    scroll = &view.gameObject().AddComponent<ScrollRect>();
    // Anchors and pivot lie on the view's top edge, so y is 0 with the list at its top and grows
    // as the content moves up to show what lies lower. The zero width adds nothing to the anchors'
    // stretch.
    content = &ui.Add("content", {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 5000}},
                      &view.gameObject());
    scroll->content = content;
    scroll->horizontal = false;
    // The button hangs 200 units below the top: 1920 - 200 = 1720 units, or pixel 860, where the
    // button test presses.
    const testing_ui::Layout top{
        .anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .position = {0, -200}, .size = {400, 200}};
    GameObject& b = ui.Add("button", top, &content->gameObject()).gameObject();
    b.AddComponent<Image>();
    button = &b.AddComponent<Button>();
    // The callback keeps this List's address, so a List must stay where it was built.
    clicks = button->onClick.Subscribe([this] { ++clicked; });
  }

  PointerInput& input() { return ui.scene.Service<PointerInput>(); }
  float y() const { return content->anchoredPosition().y; }

  // Presses at from, moves step pixels per frame for frames frames, releases;
  // returns the content's position just before the release.
  float Drag(Vec2 from, Vec2 step, int frames) {
    input().PointerDown(1, from);
    ui.scene.Step();
    Vec2 at = from;
    for (int i = 0; i < frames; ++i) {
      at = at + step;
      input().PointerMove(1, at);
      ui.scene.Step();
    }
    // Read before the release, because the release's own frame already carries the content
    // further.
    const float before = y();
    input().PointerUp(1, at);
    ui.scene.Step();
    return before;
  }

  UiScene ui;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  Button* button = nullptr;
  int clicked = 0;
  // Declared after ui, so it is destroyed before the scene that holds the button.
  Subscription clicks;
};

const Vec2 kEmptySpot{270, 300};  // on the list, below the button

TEST(UiScroll, AFlingCarriesOnAndDecaysOnTheUnscaledClock) {
  List list;
  const float dragged = list.Drag(kEmptySpot, {0, 20}, 15);
  // The first of the 15 moves only passes the threshold; the other 14 carry the content 2 * 20 =
  // 40 units each, 560 in all.
  EXPECT_NEAR(dragged, 14 * 40, 0.01f) << "followed the pointer from where it passed the drag threshold";
  const float released = list.y();
  EXPECT_GT(released, dragged) << "carried on in the frame of the release";
  const float v0 = list.scroll->velocity.y;
  ASSERT_GT(v0, 1000.0f);

  float last = released, lastVelocity = v0;
  for (int i = 0; i < 60; ++i) {
    list.ui.scene.Step();
    EXPECT_GT(list.y(), last) << "frame " << i;
    EXPECT_LT(list.scroll->velocity.y, lastVelocity) << "frame " << i;
    last = list.y();
    lastVelocity = list.scroll->velocity.y;
  }
  // The 60 steps above make one second, so the speed left is 0.135 of v0.
  EXPECT_NEAR(lastVelocity / v0, 0.135f, 0.002f) << "one second keeps decelerationRate of the speed";
  list.ui.scene.RunFor(6.0);
  // Decay alone only approaches zero, so an exact 0 means that a slow fling is cut off.
  EXPECT_EQ(list.scroll->velocity.y, 0.0f);
  const float rest = list.y();
  list.ui.scene.RunFrames(5);
  EXPECT_EQ(list.y(), rest) << "at rest";
  // Summing v0 * 0.135^t over time gives v0 / 2.0: a fling at 2400 units a second runs about 1200,
  // well short of the 3080-unit end. The tolerance allows for motion in whole frames.
  EXPECT_NEAR(rest - released, v0 / std::log(1.0f / 0.135f), 30.0f) << "a fling runs speed / ln(1 / rate)";

  List paused;
  paused.ui.scene.time().timeScale = 0.0f;
  paused.Drag(kEmptySpot, {0, 20}, 15);
  // Seven seconds match the first list's 60 steps plus 6 seconds, so both have come to rest.
  paused.ui.scene.RunFor(7.0);
  EXPECT_FLOAT_EQ(paused.y(), rest) << "a paused game scrolls the same";
}

TEST(UiScroll, APressStopsAFling) {
  List list;
  list.Drag(kEmptySpot, {0, 20}, 15);
  list.ui.scene.RunFrames(10);
  // A second pointer id, pressed and not moved: the press alone has to end the motion.
  list.input().PointerDown(2, kEmptySpot);
  list.ui.scene.Step();
  const float held = list.y();
  list.ui.scene.RunFrames(10);
  EXPECT_EQ(list.y(), held);
  list.input().PointerUp(2, kEmptySpot);
  list.ui.scene.RunFrames(10);
  EXPECT_EQ(list.y(), held) << "nothing left to carry on after the release";
}

TEST(UiScroll, DraggingTakesThePressFromAButtonInTheList) {
  List list;
  const Vec2 onButton{270, 860};
  list.Drag(onButton, {0, -10}, 10);
  EXPECT_EQ(list.clicked, 0) << "a drag is no click";
  EXPECT_FALSE(list.button->isPressed());
  EXPECT_LT(list.y(), 0.0f) << "pulled down past the top";
  list.ui.scene.RunFor(1.0);
  EXPECT_NEAR(list.y(), 0.0f, 0.5f) << "the elastic edge springs back";

  // The content must be back at the top first, or the button would not be under this point.
  list.input().Tap(onButton);
  list.ui.scene.Step();
  EXPECT_EQ(list.clicked, 1) << "a tap still clicks";
}

TEST(UiScroll, EdgesGiveElasticallyOrNotAtAll) {
  struct Case {
    ScrollRect::MovementType type;
    float minPull, maxPull;  // where a 400-unit pull down past the top leaves the content
  };
  const Case cases[] = {
      {ScrollRect::MovementType::Elastic, -300.0f, -100.0f},
      {ScrollRect::MovementType::Clamped, 0.0f, 0.0f},
      {ScrollRect::MovementType::Unrestricted, -400.01f, -399.99f},
  };
  for (const Case& c : cases) {
    List list;
    list.scroll->movementType = c.type;
    list.input().PointerDown(1, kEmptySpot);
    list.ui.scene.Step();
    list.input().PointerMove(1, kEmptySpot + Vec2{0, -10});  // past the threshold
    list.ui.scene.Step();
    // The move before this one started the drag, so the pull counts from there: 200 pixels, or 400
    // units.
    list.input().PointerMove(1, kEmptySpot + Vec2{0, -210});
    list.ui.scene.Step();
    EXPECT_GE(list.y(), c.minPull) << static_cast<int>(c.type);
    EXPECT_LE(list.y(), c.maxPull) << static_cast<int>(c.type);
  }
}

TEST(UiScroll, NormalizedPositionReadsAndMovesTheContent) {
  List list;
  std::vector<float> seen;
  Subscription s = list.scroll->onValueChanged.Subscribe([&seen](Vec2 p) { seen.push_back(p.y); });
  list.ui.scene.Step();
  EXPECT_TRUE(seen.empty()) << "nothing moved";
  EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), 1.0f) << "at the top";

  // 1 is the top and 0 the bottom, so y = (1 - set) * 3080, and 0.5 gives 1540. The order matters:
  // the list starts at 1, and each row must move it for a change to be reported.
  const struct {
    float set, y;
  } cases[] = {{0.0f, 3080.0f}, {0.5f, 1540.0f}, {1.0f, 0.0f}};
  for (const auto& c : cases) {
    seen.clear();
    list.scroll->SetVerticalNormalizedPosition(c.set);
    EXPECT_NEAR(list.y(), c.y, 0.01f);
    EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), c.set, 1e-5f);
    list.ui.scene.Step();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], c.set, 1e-5f);
  }

  // The last row left the content at the top, so one wheel step of 100 lands at y = 100.
  list.scroll->scrollSensitivity = 100.0f;
  list.input().Scroll(kEmptySpot, {0, -1});
  list.ui.scene.Step();
  EXPECT_NEAR(list.y(), 100.0f, 1.0f) << "a wheel step down shows what lies below";
}

}  // namespace
}  // namespace engine
