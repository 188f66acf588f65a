// The display's top menu: goal slots, the score bar and its stars, and where
// the board's collected items fly.
#include "level_screens/game_play_top_menu.h"

#include <string>
#include <vector>

#include "board/stage_loader.h"
#include "engine/camera.h"
#include "engine/image.h"
#include "engine/particle_system.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "level_screens/in_game_target_item.h"
#include "level_screens/in_game_test_env.h"

namespace {

using TopMenu = InGameTest;

TEST_F(TopMenu, ShowsASlotPerGoalWithItsPieceAndAmountAndHidesTheRest) {
  // One level to show: its goals, each given as amount, piece number and kind, and the icons
  // expected for them. For an ITEM goal the number picks the box, so {12, 1} shows 12 over
  // box_green.
  struct Case {
    const char* name;
    std::vector<ItemTargetInfo> goals;
    std::vector<std::string> icons;  // of the shown slots, in order
  };
  const Case cases[] = {
      {"one goal", {{10, 0, TARGET_TYPE::ITEM}}, {"box_blue"}},
      {"two goals", {{12, 1, TARGET_TYPE::ITEM}, {7, 3, TARGET_TYPE::ITEM}}, {"box_green", "box_pink"}},
      {"four goals",
       {{4, 0, TARGET_TYPE::ITEM},
        {5, 1, TARGET_TYPE::ITEM},
        {6, 2, TARGET_TYPE::BOMB_BREAKER},
        {9, 4, TARGET_TYPE::ITEM}},
       {"box_blue", "box_green", "bomb", "box_red"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one display, so the level of the previous case is stopped before the next
    // starts. In the first pass nothing is playing yet.
    if (GameController::IsPlaying) GameController::Instance()->StopGame();
    Start(Level({"BGY", "PRB"}, c.goals));
    // Starts far left of any slot, so the first comparison holds and each later slot must stand to
    // the right of the one before.
    float lastX = -1e9f;
    for (int k = 0; k < GamePlayTopMenu::kSlotCount; ++k) {
      const InGameTargetItem* slot = top->slot(k);
      const bool shown = k < static_cast<int>(c.goals.size());
      ASSERT_EQ(slot->gameObject().activeSelf(), shown) << "slot " << k;
      if (!shown) continue;
      EXPECT_EQ(slot->GetImgIcon()->sprite, c.icons[static_cast<std::size_t>(k)]) << "slot " << k;
      EXPECT_EQ(slot->GetTxtAmount()->text, std::to_string(c.goals[static_cast<std::size_t>(k)].TargetAmount));
      EXPECT_FALSE(slot->GetObjCheck()->activeSelf());
      const float x = slot->GetComponent<engine::RectTransform>()->anchoredPosition().x;
      EXPECT_GT(x, lastX) << "slots stand in goal order";
      lastX = x;
    }
    // After the loop lastX belongs to the last shown slot. Centred slots mirror each other around
    // 0; with a single goal the first slot is also the last, so its x must be 0.
    EXPECT_NEAR(top->slot(0)->GetComponent<engine::RectTransform>()->anchoredPosition().x,
                -lastX, 0.01f) << "the shown slots are centred";
    EXPECT_EQ(top->txtNumOfMove->text, "20");
  }
}

TEST_F(TopMenu, AScoreJumpPastTheLastThresholdLightsTheStarsInOrderAsTheBarPassesThem) {
  // The level is given steps, which add up to the thresholds: 100, then 100 + 200 = 300, then 300
  // + 300 = 600.
  Start(Level({"BGY", "PRB"}, {{10, 0, TARGET_TYPE::ITEM}}, 20, {100, 200, 300}));  // thresholds 100, 300, 600
  // The marks sit at their share of the 3-star score.
  const float width = top->progressBar->rect().width;
  // 100 / 600 is a sixth of the bar, 300 / 600 is half, and 600 / 600 is its end.
  EXPECT_NEAR(top->rectTransformStar1->anchoredPosition().x, width / 6.0f, 0.01f);
  EXPECT_NEAR(top->rectTransformStar2->anchoredPosition().x, width / 2.0f, 0.01f);
  EXPECT_NEAR(top->rectTransformStar3->anchoredPosition().x, width, 0.01f);
  audio().ClearLog();

  board->SetScore(900);
  const auto lit = [&] {
    return std::vector<bool>{top->isStar1, top->isStar2, top->isStar3};
  };
  std::vector<std::vector<bool>> seen;
  for (int frame = 0; frame < 120; ++frame) {
    scene->Step();
    // Records the stars only when they change. Two stars lit in the same frame would leave out a
    // state and fail the comparison. The list has no all-off entry, so the first star must be lit
    // after the first frame.
    if (seen.empty() || seen.back() != lit()) seen.push_back(lit());
  }
  const std::vector<std::vector<bool>> expected = {
      {true, false, false}, {true, true, false}, {true, true, true}};
  EXPECT_EQ(seen, expected) << "one star after another, frame by frame";
  EXPECT_EQ(Plays({"star1", "star2", "star3"}), (std::vector<std::string>{"star1", "star2", "star3"}));
  // The fill stops at 1 although 900 / 600 is 1.5, while curScore still runs on to the full 900.
  EXPECT_FLOAT_EQ(top->imgProgress->fillAmount(), 1.0f);
  EXPECT_FALSE(top->isScoreChanging) << "the bar settles on the score";
  EXPECT_FLOAT_EQ(top->curScore, 900.0f);
  for (const engine::RectTransform* star :
       {top->rectTransformStar1, top->rectTransformStar2, top->rectTransformStar3}) {
    EXPECT_EQ(star->GetComponent<engine::Image>()->sprite, top->spriteStarOn);
    EXPECT_NEAR(star->transform().localScale.x, GamePlayTopMenu::kStarScale, 1e-4f);
  }

  // The next level starts with the stars off and the bar empty.
  GameController::Instance()->StopGame();
  Start(Level({"BGY", "PRB"}, {{10, 0, TARGET_TYPE::ITEM}}));
  EXPECT_FALSE(top->isStar1 || top->isStar2 || top->isStar3);
  EXPECT_EQ(top->rectTransformStar3->GetComponent<engine::Image>()->sprite, top->spriteStarOff);
  EXPECT_FLOAT_EQ(top->rectTransformStar3->transform().localScale.x, 1.0f);
  EXPECT_FLOAT_EQ(top->imgProgress->fillAmount(), 0.0f);
}

TEST_F(TopMenu, AGoalCountedDownToZeroShowsTheTickAndPlaysItsCompletionOnce) {
  // Two blues to collect; the pair on the top row meets the goal with one tap.
  Start(Level({"BBG", "GYR", "YRP"}, {{3, 0, TARGET_TYPE::ITEM}, {2, 1, TARGET_TYPE::ITEM}}));
  // This slot asks for 3 blues and the tapped pair brings 2, so 3 - 2 = 1 is left and the tick
  // must stay hidden until the count is brought to 0 further down.
  InGameTargetItem& blue = *top->slot(0);
  audio().ClearLog();
  int counted = 0;
  const engine::Subscription goals = GameController::OnUpdateTarget.Subscribe([&](int index, bool) {
    if (index == 0) ++counted;
  });
  TapCell(0, 0);
  // The event comes once per arriving piece, so the wait ends at the second arrival, while the pop
  // of the counter is still under way.
  ASSERT_TRUE(scene->RunUntil([&] { return counted == 2; }, 10.0));
  EXPECT_EQ(blue.GetTxtAmount()->text, "1") << "each arrival counts down";
  EXPECT_EQ(audio().CountPlays("collectTarget"), 1) << "arrivals together share one sound";
  EXPECT_FALSE(blue.GetObjCheck()->activeSelf());
  // The arrival pops the counter and throws sparks from the icon; it settles.
  EXPECT_GT(blue.GetTxtAmount()->transform().localScale.x, 1.05f);
  EXPECT_GT(blue.CollectEffect->particleCount(), 0u);
  // The extra 0.05 carries the scene past the frame in which the bounce ends, so the scale is back
  // at exactly 1.
  scene->RunFor(InGameTargetItem::kBounceSeconds + 0.05);
  EXPECT_FLOAT_EQ(blue.GetTxtAmount()->transform().localScale.x, 1.0f);

  // The last blue: the board's own count reaching 0.
  board->Targets[0] = 0;
  // The board's count is written before the event is raised, because the event carries the goal's
  // index and not the new amount.
  GameController::OnUpdateTarget.Raise(0, true);
  EXPECT_TRUE(blue.GetObjCheck()->activeSelf());
  EXPECT_FALSE(blue.GetTxtAmount()->gameObject().activeSelf());
  EXPECT_EQ(audio().CountPlays("goalBlocksMatched"), 1);
  EXPECT_FALSE(audio().IsClipPlaying("collectTarget")) << "the collect sound gives way";
  for (std::size_t i = 0; i < blue.CollectFullEffect->childCount(); ++i)
    EXPECT_TRUE(blue.CollectFullEffect->GetChild(i)->GetComponent<engine::ParticleSystem>()->isPlaying());
  // The count is still 0, so this repeats the completed goal; the slot must remember that it has
  // celebrated and not play the sound again.
  GameController::OnUpdateTarget.Raise(0, true);
  EXPECT_EQ(audio().CountPlays("goalBlocksMatched"), 1) << "a goal is met once";
  EXPECT_EQ(top->slot(1)->GetTxtAmount()->text, "2") << "the other goal is untouched";
}

TEST_F(TopMenu, CollectedItemsFlyToTheSlotWhereverItStandsAndToAFixedPointWithoutTheDisplay) {
  Start(Level({"BGY", "PRB"}, {{10, 0, TARGET_TYPE::ITEM}, {10, 1, TARGET_TYPE::ITEM}}));
  const engine::Camera& camera = *engine::Camera::MainOf(*scene);
  // Flight targets are world points and the icons are screen rectangles, so both are compared in
  // pixels.
  const auto screenOf = [&](const engine::Vec3& world) { return camera.WorldToScreenPoint(world).xy(); };
  for (int k = 0; k < 2; ++k) {
    const engine::Vec2 icon = top->slot(k)->GetImgIcon()->rectTransform()->GetWorldRect().center();
    EXPECT_NEAR((screenOf(GamePlayTopMenu::GetTargetPosition(k)) - icon).Length(), 0.0f, 0.05f) << "goal " << k;
    EXPECT_FLOAT_EQ(GamePlayTopMenu::GetTargetPosition(k).z, 0.0f);
  }
  const engine::Vec3 before = GamePlayTopMenu::GetTargetPosition(1);
  engine::RectTransform& slot = *top->slot(1)->GetComponent<engine::RectTransform>();
  slot.SetAnchoredPosition(slot.anchoredPosition() + engine::Vec2{-200.0f, -100.0f});
  // Asked again after the slot has moved, the function must give the new place, so a position kept
  // from the first call would fail here.
  const engine::Vec3 after = GamePlayTopMenu::GetTargetPosition(1);
  EXPECT_NEAR((screenOf(after) - screenOf(before) - engine::Vec2{-100.0f, -50.0f}).Length(), 0.0f, 0.05f)
      << "200 x 100 reference units are 100 x 50 pixels at 540 x 960";
  const engine::Vec2 moves = top->txtNumOfMove->rectTransform()->GetWorldRect().center();
  EXPECT_NEAR((screenOf(GamePlayTopMenu::GetTxtNumOfMovePosition()) - moves).Length(), 0.0f, 0.05f);

  menu->Pop();
  // With the display closed there is no slot to measure, so fixed world points are returned. That
  // holds even for index 2, which this level with its two goals does not use.
  EXPECT_EQ(GamePlayTopMenu::GetTargetPosition(2), (engine::Vec3{0.5f, 7.0f, 0.0f}));
  EXPECT_EQ(GamePlayTopMenu::GetTxtNumOfMovePosition(), (engine::Vec3{2.5f, 7.0f, 0.0f}));
}

}  // namespace
