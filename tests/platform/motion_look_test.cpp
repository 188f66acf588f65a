// The motion the front end draws onto board items, read off MotionLook as the
// renderer does: landing squash, the power-ups' breathing, trails.
#include "platform/sdl/motion_look.h"

#include <gtest/gtest.h>

#include "board/board_fixture.h"
#include "engine/animation_clip_player.h"
#include "engine/sprite_renderer.h"
#include "items/item.h"

namespace platform {
namespace {

// Puts real items on a small board, changes their state by hand and asks MotionLook how they would
// be drawn. BeginFrame has to come before ShapeOf or Trail, since it passes in the scene's time
// and frame count. The one look member lives through a whole test, so the trail can build up from
// frame to frame.
class MotionLookTest : public BoardFixture {
 protected:
  MotionLook::Shape ShapeNow(const Item& item) {
    look.BeginFrame(scene->time().time, scene->time().frameCount);
    return look.ShapeOf(item.gameObject(), *item.image);
  }
  MotionLook look;
};

TEST_F(MotionLookTest, ABoxSquashesOnItsBaseAsItLandsAndIsSquareOnceLanded) {
  Start({"B"});
  Item& box = *ItemAt(0, 0);
  auto* landing = box.GetComponent<engine::AnimationClipPlayer>();
  ASSERT_NE(landing, nullptr);
  EXPECT_FLOAT_EQ(ShapeNow(box).sy, 1.0f);
  landing->Play("Landing");
  const MotionLook::Shape hit = ShapeNow(box);
  EXPECT_LT(hit.sy, 1.0f - MotionLook::kLandingSquash * 0.9f) << "flattest as it lands";
  EXPECT_GT(hit.sx, 1.0f) << "and wider";
  // Scaling about the centre would raise the base by half the lost height. With sy at 0.8 the lift
  // is -0.1, which brings the base back down.
  EXPECT_FLOAT_EQ(hit.lift, (hit.sy - 1.0f) * 0.5f) << "its base stays where it landed";
  scene->RunFor(0.25);
  const MotionLook::Shape after = ShapeNow(box);
  EXPECT_FLOAT_EQ(after.sx, 1.0f);
  EXPECT_FLOAT_EQ(after.sy, 1.0f);
}

TEST_F(MotionLookTest, APowerUpBreathesWhileItWaitsAndABoxDoesNot) {
  Start({"@ITEM_BOMB B"});
  Item& bomb = *ItemAt(0, 0);
  Item& box = *ItemAt(0, 1);
  // Both start outside the range a breath can reach, so the first sample replaces them. The 90
  // frames must span a full breath for both extremes to be met.
  float low = 2.0f, high = 0.0f;
  for (int k = 0; k < 90; ++k) {
    scene->Step();
    const float s = ShapeNow(bomb).sx;
    low = std::min(low, s);
    high = std::max(high, s);
    EXPECT_FLOAT_EQ(ShapeNow(box).sx, 1.0f);
  }
  EXPECT_NEAR(high, 1.0f + MotionLook::kPulse, 0.005f);
  EXPECT_NEAR(low, 1.0f - MotionLook::kPulse, 0.005f);
  bomb.isActiveSpecial = true;
  EXPECT_FLOAT_EQ(ShapeNow(bomb).sx, 1.0f) << "a fired power-up holds still";
}

TEST_F(MotionLookTest, OnlyAnItemOnItsWayLeavesATrailOfItsLastPlaces) {
  Start({"B G"});
  Item& box = *ItemAt(0, 0);
  std::array<engine::Vec3, MotionLook::kTrail> places;
  const auto frame = [&](float x) {
    box.transform().SetPosition({x, 0.0f, 0.0f});
    scene->Step();
    look.BeginFrame(scene->time().time, scene->time().frameCount);
    return look.Trail(box.gameObject(), *box.image, places);
  };
  EXPECT_EQ(frame(0.0f), 0) << "standing in its cell";
  box.isCollecting = true;  // flying to its goal
  EXPECT_EQ(frame(0.0f), 0) << "nothing behind it yet";
  for (int k = 1; k <= MotionLook::kTrail + 2; ++k) frame(static_cast<float>(k));
  // The loop drew places 1 to kTrail + 2, more than the trail holds, so the oldest dropped out.
  // The current place, 10, is not part of it, which leaves kTrail + 2 down to 3.
  EXPECT_EQ(frame(10.0f), MotionLook::kTrail);
  EXPECT_FLOAT_EQ(places[0].x, static_cast<float>(MotionLook::kTrail + 2)) << "newest first";
  EXPECT_FLOAT_EQ(places[MotionLook::kTrail - 1].x, 3.0f);
  box.isCollecting = false;
  EXPECT_EQ(frame(11.0f), 0);
  box.isCollecting = true;
  // The lambda steps once more, so BeginFrame sees a frame count two above the last one it was
  // given, and that gap discards the trail.
  scene->Step();  // a frame not drawn: the old places are stale
  EXPECT_EQ(frame(12.0f), 0);
}

}  // namespace
}  // namespace platform
