// The level's banners: the start banner the board shows when a level starts,
// with its backdrop's fades, and the finish banner's callback.
#include "level_screens/start_anim_finsh_popup.h"

#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/skeleton_animation.h"
#include "engine/text.h"
#include "level_screens/in_game_test_env.h"

namespace {

using Banner = InGameTest;

// Follows the level banners through time, from the first fade to the moment they close themselves.
// One test lets the board open the start banner and samples its opacity at chosen moments; the
// other pushes each banner directly and counts its callback. Both use Shown, which gives null once
// the banner has closed.
StartAnimFinshPopup* Shown() {
  mProject::BaseUIMenu* shown = mProject::CanvasManager::IsSpecificUIShown(GlobalInfo::UIStartAnimFinshPopup);
  return dynamic_cast<StartAnimFinshPopup*>(shown);
}

TEST_F(Banner, ALevelStartsUnderTheStartBannerWhichClosesWhenItsAnimationEnds) {
  // The fixture's Start helper writes 1 here, which skips the banner, so this test sets 0 and
  // calls StartGame itself. No frame has run when the first checks read the fades, so both are
  // still at 0.
  engine::PlayerPrefs::SetInt("showStartAnim", 0);
  const LevelInfo level = Level({"BGY", "PRB"}, {{10, 0, TARGET_TYPE::ITEM}});
  GameController::Instance()->StartGame(false, &level);
  StartAnimFinshPopup* banner = Shown();
  ASSERT_NE(banner, nullptr) << "the board shows the start banner";
  EXPECT_EQ(audio().CountPlays("balloonSequence"), 1);
  EXPECT_EQ(banner->skeleton->currentAnimation(), "start");
  EXPECT_EQ(banner->txtBanner->text, "Level 1");
  EXPECT_EQ(mProject::CanvasManager::IsSpecificUIShown(GlobalInfo::UIGamePlayMenu), menu) << "over the display";
  EXPECT_FLOAT_EQ(banner->imgBg->color.a, 0.0f) << "both start clear";
  EXPECT_FLOAT_EQ(banner->banner->alpha, 0.0f);

  scene->RunFor(0.25);
  EXPECT_GT(banner->imgBg->color.a, 0.3f);
  EXPECT_LT(banner->imgBg->color.a, 0.7f) << "the backdrop fades in over half a second";
  EXPECT_FLOAT_EQ(banner->banner->alpha, 1.0f) << "the banner itself within a tenth";
  scene->RunFor(3.4);  // 3.65 s in
  EXPECT_FLOAT_EQ(banner->imgBg->color.a, 1.0f);
  EXPECT_EQ(board->state, GAME_STATE::WAITING_USER_SWAP) << "taps count from 3.5 s, banner or not";
  scene->RunFor(0.225);  // halfway through the fade out
  EXPECT_NEAR(banner->imgBg->color.a, 0.5f, 0.1f);
  EXPECT_NE(Shown(), nullptr);
  // 0.25 + 3.4 + 0.225 makes 3.875 s so far, so this run ends 0.05 s after the animation does.
  scene->RunFor(StartAnimFinshPopup::kStartSeconds - 3.875 + 0.05);
  EXPECT_EQ(Shown(), nullptr) << "closed when \"start\" completes";
}

TEST_F(Banner, EachBannerRunsItsCallbackOnceAtItsEnd) {
  struct Case {
    const char* name;
    bool start;
    double seconds;
  };
  const Case cases[] = {{"start", true, StartAnimFinshPopup::kStartSeconds},
                        {"finish", false, StartAnimFinshPopup::kFinishSeconds}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* banner = dynamic_cast<StartAnimFinshPopup*>(mProject::CanvasManager::Push(GlobalInfo::UIStartAnimFinshPopup));
    ASSERT_NE(banner, nullptr);
    int calls = 0;
    if (c.start)
      banner->ShowStart([&] { ++calls; });
    else
      banner->ShowFinish([&] { ++calls; });
    // The two runs stop 0.1 s before and 0.1 s after the end, so a callback that came early, late
    // or twice would show.
    scene->RunFor(c.seconds - 0.1);
    EXPECT_EQ(calls, 0);
    EXPECT_NE(Shown(), nullptr);
    scene->RunFor(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Shown(), nullptr);
  }
}

}  // namespace
