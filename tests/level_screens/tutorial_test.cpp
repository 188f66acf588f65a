// The board tutorials: which levels open one, the highlighted items that
// alone take a tap, the step recorded once, and the steps the board starts
// itself (the power-up a step waits for, the first box collected); and the
// menu bubbles along their chain.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config_tables/tutorial_info.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "level_screens/in_game_test_env.h"
#include "level_screens/in_game_tutorial1.h"
#include "level_screens/tutorial_item.h"
#include "level_screens/tutorial_manager.h"
#include "level_screens/ui_tutorial1.h"
#include "menus/canvas_manager.h"
#include "menus/ui_layout.h"
#include "progress/game_data.h"

namespace {

class Tutorials : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    GameController::Instance()->IsUseTutorial = true;
  }
  // The level as number n, with the listed cells marked for its tutorial.
  void StartAs(int n, LevelInfo level, const std::vector<std::pair<int, int>>& cells) {
    for (const auto& [i, j] : cells) level.RowItems[i].Cells[j].IsTutorial = true;
    level_ = std::move(level);
    data->SetCurLevelIndex(n - 1);
    Start(level_);
  }
  static TutorialState Shown() {
    const TutorialManager* overlay = TutorialManager::Instance();
    return overlay != nullptr ? overlay->InGameStep() : TutorialState::None;
  }
  // A press on the item of the cell as the overlay receives it.
  bool TutorialTap(int i, int j) {
    const engine::Vec3 at = board->GetNode(i, j)->item->transform().position();
    return TutorialManager::Instance()->inGameTutorial1->OnTutorialRayCastClick({at.x, at.y});
  }
  void Stop() {
    GameController::Instance()->StopGame();
    GameController::IsPlaying = false;
    scene->Step();
  }

  LevelInfo level_;
};

const std::vector<std::string> kThreeBlues = {"GYPGY", "YPGYP", "RBBBR"};

TEST_F(Tutorials, LevelOneTakesOnlyTheHighlightedTapOnceThenNeverAgain) {
  StartAs(1, Level(kThreeBlues, {{5, 0, TARGET_TYPE::ITEM}}), {{2, 1}, {2, 2}, {2, 3}});
  ASSERT_EQ(Shown(), TutorialState::Level1);
  EXPECT_EQ(board->ListTutorialItems.size(), 3u);
  EXPECT_FALSE(itemGrid::canTouch);
  EXPECT_FALSE(itemGrid::canPressSetting);

  TapCell(0, 0);  // an ordinary tap elsewhere
  EXPECT_FALSE(TutorialTap(0, 1)) << "a tap beside the highlight";
  ASSERT_TRUE(Settle());
  EXPECT_EQ(board->moveLeft, 20);
  EXPECT_EQ(Shown(), TutorialState::Level1);

  ASSERT_TRUE(TutorialTap(2, 2));
  EXPECT_TRUE(board->ListTutorialItems.empty());
  EXPECT_TRUE(itemGrid::canTouch);
  EXPECT_TRUE(data->IsDoneTutorialState(TutorialState::Level1));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(board->moveLeft, 19);
  EXPECT_EQ(Shown(), TutorialState::None);
  // The first collected box handed the goal step to the bubble.
  EXPECT_EQ(TutorialManager::Instance()->state, TutorialState::Level1Goal);
  EXPECT_TRUE(TutorialManager::Instance()->uiTutorial1->isShow);

  // Played again once the goal step is done too: no tutorial, and the first
  // collection passes over the done step without showing anything.
  data->AddDoneTutorial(TutorialState::Level1Goal);
  TutorialManager::Instance()->uiTutorial1->FinishUITutorial();
  scene->RunFor(2.0);
  Stop();
  StartAs(1, Level(kThreeBlues, {{5, 0, TARGET_TYPE::ITEM}}), {{2, 1}, {2, 2}, {2, 3}});
  EXPECT_EQ(Shown(), TutorialState::None);
  EXPECT_TRUE(itemGrid::canTouch);
  TapCell(2, 2);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(board->moveLeft, 19);
  EXPECT_EQ(TutorialManager::Instance()->state, TutorialState::None);
  EXPECT_FALSE(TutorialManager::Instance()->IsShown());
}

TEST_F(Tutorials, OnlyTheTableLevelsWithAnUndoneFirstStepOpenOne) {
  struct Case {
    int level;
    bool doneBefore;
    TutorialState shown;
  };
  const Case cases[] = {
      {7, false, TutorialState::None},
      {11, false, TutorialState::Level11},
      {11, true, TutorialState::None},
      {21, false, TutorialState::Level21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    if (c.doneBefore) data->AddDoneTutorial(itemGrid::TutorialStepOfLevel(c.level));
    StartAs(c.level, Level(kThreeBlues, {{5, 0, TARGET_TYPE::ITEM}}), {{2, 2}});
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(itemGrid::canTouch, c.shown == TutorialState::None);
    Stop();
  }
}

TEST_F(Tutorials, TheRocketAStepMakesBecomesTheNextStepsTarget) {
  StartAs(2, Level({"YPRPY", "PYRYP", "GGGGG"}, {{10, 1, TARGET_TYPE::ITEM}}), {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}});
  ASSERT_EQ(Shown(), TutorialState::Level2);
  ASSERT_TRUE(TutorialTap(2, 2));
  ASSERT_TRUE(Settle());
  scene->RunFor(0.5);
  EXPECT_EQ(Shown(), TutorialState::Level2UseRocket);
  ASSERT_EQ(board->ListTutorialItems.size(), 1u);
  EXPECT_TRUE(IsPowerUpType(board->ListTutorialItems[0]->type));
  EXPECT_EQ(InGameTutorial1::PointedItem(), board->ListTutorialItems[0]);
}

TEST_F(Tutorials, AMenuChainAllDoneShowsNothing) {
  for (const TutorialState done : {TutorialState::Welcome, TutorialState::PrizeWheel, TutorialState::Leaderboard,
                                   TutorialState::Pom, TutorialState::Live, TutorialState::Coins})
    data->AddDoneTutorial(done);
  TutorialManager* overlay = TutorialManager::I();
  ASSERT_NE(overlay, nullptr);
  overlay->state = TutorialState::Welcome;
  overlay->CheckUITutorial();
  scene->RunFor(2.0);
  EXPECT_EQ(overlay->state, TutorialState::None);
  EXPECT_FALSE(overlay->IsShown());
}

TEST_F(Tutorials, AStepFromBelowFlipsTheArrowUnderItsTargetAndTheBubbleUnderThat) {
  for (const TutorialState done : {TutorialState::Welcome, TutorialState::PrizeWheel, TutorialState::Leaderboard,
                                   TutorialState::Pom})
    data->AddDoneTutorial(done);
  engine::GameObject& lives = UiLayout::AddRect(*mProject::CanvasManager::UIRoot(), "Lives", {-300, 800}, {150, 140});
  lives.AddComponent<TutorialItem>().State = TutorialState::Live;
  TutorialManager* overlay = TutorialManager::I();
  overlay->state = TutorialState::Welcome;
  overlay->CheckUITutorial();
  scene->RunFor(3.0);
  ASSERT_EQ(overlay->state, TutorialState::Live);
  const UiTutorial1& view = *overlay->uiTutorial1;
  EXPECT_EQ(view.targetRect, lives.GetComponent<TutorialItem>());
  ASSERT_TRUE(view.arrow->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(view.arrow->transform().localScale.y, -1.0f);
  const engine::Vec2 target = overlay->ToOverlay(lives.GetComponent<engine::RectTransform>()->GetWorldRect().center());
  const float arrowY = view.arrow->GetComponent<engine::RectTransform>()->anchoredPosition().y;
  EXPECT_NEAR(arrowY, target.y - (140.0f / 2 + UiTutorial1::kArrowGap), 0.5f);
  EXPECT_NEAR(view.popup->GetComponent<engine::RectTransform>()->anchoredPosition().y,
              arrowY - UiTutorial1::kBubbleOffset, 0.5f);
  EXPECT_EQ(view.contentBorder->text, overlay->info->Find(TutorialState::Live)->Content);
}

}  // namespace
