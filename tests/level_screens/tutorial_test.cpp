// The board tutorials: which levels open one, the highlighted items that
// alone take a tap, the step recorded once, and the steps the board starts
// itself (the power-up a step waits for, the first box collected); and the
// menu bubbles along their chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "config_tables/tutorial_info.h"
#include "engine/pointer_input.h"
#include "engine/rect_mask_2d.h"
#include "engine/scroll_rect.h"
#include "engine/resources.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "level_screens/in_game_booster_item.h"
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
  // The shipped level n, as a new player reaches it.
  void StartAsset(int n) {
    const LevelInfo* level = engine::Resources::Load<LevelInfo>(LevelInfo::ResourcePath(n));
    ASSERT_NE(level, nullptr);
    level_ = *level;
    data->SetCurLevelIndex(n - 1);
    Start(level_);
  }
  // A player's press on a booster button, through the pointer path.
  void Press(BOOSTER_TYPE type) {
    const InGameBoosterItem* button = InGameBoosterItem::Find(type);
    ASSERT_NE(button, nullptr);
    scene->Service<engine::PointerInput>().Tap(button->GetComponent<engine::RectTransform>()->GetWorldRect().center());
    scene->Step();
  }
  ITEM_TYPE KindAt(int i, int j) const {
    const Item* item = board->GetNode(i, j)->item;
    return item != nullptr ? item->type : ITEM_TYPE::NONE;
  }
  int Count(ITEM_TYPE kind) const {
    int n = 0;
    for (const Node* node : board->nodes) n += node->item != nullptr && node->item->type == kind;
    return n;
  }
  int TimesDone(TutorialState step) const {
    return static_cast<int>(std::count(data->Data.TutorialDoneState.begin(), data->Data.TutorialDoneState.end(), step));
  }
  static InGameTutorial1& View() { return *TutorialManager::Instance()->inGameTutorial1; }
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

// Level 11 as shipped: the first step's boxes break the ice under them; the
// hammer step then takes only its own button (a player with none is given
// one), then only the ice it points at, which the hammer smashes.
TEST_F(Tutorials, LevelElevensHammerStepTakesItsButtonThenItsIce) {
  data->SetNumberOfSingleBreaker(0);
  StartAsset(11);
  ASSERT_EQ(Shown(), TutorialState::Level11);
  const int moves = board->moveLeft;
  ASSERT_TRUE(TutorialTap(7, 1));
  ASSERT_TRUE(Settle());
  scene->RunFor(0.1);
  for (int j = 0; j < 3; ++j) EXPECT_NE(KindAt(8, j), ITEM_TYPE::BREAKABLE) << "column " << j;

  ASSERT_EQ(Shown(), TutorialState::Level11Step2);
  EXPECT_EQ(View().boosterButton, InGameBoosterItem::Find(BOOSTER_TYPE::SINGLE_BREAKER));
  EXPECT_TRUE(board->ListTutorialItems.empty());
  EXPECT_EQ(InGameBoosterItem::Stock(BOOSTER_TYPE::SINGLE_BREAKER), 1);
  EXPECT_FALSE(itemGrid::canTouch);
  EXPECT_FALSE(TutorialTap(8, 3)) << "the ice before the button";
  Press(BOOSTER_TYPE::COLUMN_BREAKER);
  EXPECT_EQ(board->booster, BOOSTER_TYPE::NONE) << "another booster's button";
  EXPECT_NE(View().boosterButton, nullptr);

  Press(BOOSTER_TYPE::SINGLE_BREAKER);
  EXPECT_EQ(board->booster, BOOSTER_TYPE::SINGLE_BREAKER);
  EXPECT_EQ(View().boosterButton, nullptr);
  ASSERT_EQ(board->ListTutorialItems.size(), 1u);
  EXPECT_EQ(board->ListTutorialItems[0], board->GetNode(8, 3)->item) << "the first ice, row by row";
  EXPECT_EQ(Shown(), TutorialState::Level11Step2);
  EXPECT_FALSE(TutorialTap(0, 0)) << "a box, not the ice";
  EXPECT_EQ(board->booster, BOOSTER_TYPE::SINGLE_BREAKER);

  ASSERT_TRUE(TutorialTap(8, 3));
  ASSERT_TRUE(Settle());
  EXPECT_NE(KindAt(8, 3), ITEM_TYPE::BREAKABLE);
  EXPECT_EQ(Count(ITEM_TYPE::BREAKABLE), 4);
  EXPECT_EQ(InGameBoosterItem::Stock(BOOSTER_TYPE::SINGLE_BREAKER), 0);
  EXPECT_EQ(board->moveLeft, moves - 2);
  EXPECT_EQ(Shown(), TutorialState::None);
  EXPECT_TRUE(itemGrid::canTouch);
  EXPECT_EQ(TimesDone(TutorialState::Level11), 1);
  EXPECT_EQ(TimesDone(TutorialState::Level11Step2), 1);
  scene->RunFor(1.0);
  EXPECT_FALSE(TutorialManager::Instance()->IsShown());

  Stop();
  StartAsset(11);
  EXPECT_EQ(Shown(), TutorialState::None) << "played again";
  EXPECT_EQ(InGameBoosterItem::Stock(BOOSTER_TYPE::SINGLE_BREAKER), 0) << "no second gift";
}

// Level 31 as shipped: after its first step the boulder rolls down the ice
// column from its top, then the tornado sweeps the ice along the bottom.
// A player who has boosters keeps the rest of them.
TEST_F(Tutorials, LevelThirtyOneWalksTheBoulderThenTheTornado) {
  data->SetNumOfColumnBreaker(3);
  data->SetNumOfRowBreaker(0);
  StartAsset(31);
  ASSERT_EQ(Shown(), TutorialState::Level31);
  ASSERT_TRUE(TutorialTap(5, 1));
  ASSERT_TRUE(Settle());
  scene->RunFor(0.1);
  EXPECT_NE(KindAt(5, 3), ITEM_TYPE::BREAKABLE) << "the ice beside the boxes";

  ASSERT_EQ(Shown(), TutorialState::Level31Step2);
  EXPECT_EQ(View().boosterButton, InGameBoosterItem::Find(BOOSTER_TYPE::COLUMN_BREAKER));
  Press(BOOSTER_TYPE::COLUMN_BREAKER);
  ASSERT_EQ(board->ListTutorialItems.size(), 1u);
  EXPECT_EQ(board->ListTutorialItems[0], board->GetNode(3, 3)->item)
      << board->ListTutorialItems[0]->node->i << "," << board->ListTutorialItems[0]->node->j;
  ASSERT_TRUE(TutorialTap(3, 3));
  EXPECT_EQ(Shown(), TutorialState::None) << "between the steps";
  EXPECT_TRUE(TutorialManager::Instance()->IsShown()) << "the dim stays up";
  EXPECT_FALSE(itemGrid::canTouch);
  ASSERT_TRUE(Settle());
  scene->RunFor(0.1);
  for (int i = 0; i < 9; ++i) EXPECT_NE(KindAt(i, 3), ITEM_TYPE::BREAKABLE) << "row " << i;
  EXPECT_EQ(InGameBoosterItem::Stock(BOOSTER_TYPE::COLUMN_BREAKER), 2);

  ASSERT_EQ(Shown(), TutorialState::Level31Step3);
  EXPECT_EQ(InGameBoosterItem::Stock(BOOSTER_TYPE::ROW_BREAKER), 1) << "given one";
  Press(BOOSTER_TYPE::ROW_BREAKER);
  ASSERT_EQ(board->ListTutorialItems.size(), 1u);
  EXPECT_EQ(board->ListTutorialItems[0], board->GetNode(8, 0)->item);
  ASSERT_TRUE(TutorialTap(8, 0));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Count(ITEM_TYPE::BREAKABLE), 0);
  EXPECT_EQ(InGameBoosterItem::Stock(BOOSTER_TYPE::ROW_BREAKER), 0);
  EXPECT_EQ(Shown(), TutorialState::None);
  EXPECT_TRUE(itemGrid::canTouch);
  for (const TutorialState step : {TutorialState::Level31, TutorialState::Level31Step2, TutorialState::Level31Step3})
    EXPECT_EQ(TimesDone(step), 1) << static_cast<int>(step);
}

// A level that ends while the board settles before a booster step: no step,
// the dim goes and taps come back.
TEST_F(Tutorials, ALevelEndedBeforeItsBoosterStepUndims) {
  LevelInfo level = Level({"YPYGY", "BBBGP", "GYPYG"}, {{3, 0, TARGET_TYPE::ITEM}});
  StartAs(11, level, {{1, 0}, {1, 1}, {1, 2}});
  ASSERT_EQ(Shown(), TutorialState::Level11);
  ASSERT_TRUE(TutorialTap(1, 1));
  scene->RunFor(20.0);
  EXPECT_EQ(Shown(), TutorialState::None);
  EXPECT_FALSE(TutorialManager::Instance()->IsShown());
  EXPECT_TRUE(itemGrid::canTouch);
  EXPECT_FALSE(data->IsDoneTutorialState(TutorialState::Level11Step2));
}

// Every shipped tutorial level: its first step highlights the cells its
// board marks, and the highlighted tap does what the step's text says.
TEST_F(Tutorials, EachShippedFirstStepsTapDoesWhatItsTextSays) {
  struct Case {
    int level;
    std::pair<int, int> tap;
    ITEM_TYPE obstacle;  // fewer of these, or (hit points) fewer hits left, after the tap
    bool counted;        // the goal counts at once (a cookie counts its last bite only)
  };
  const Case cases[] = {
      {6, {6, 1}, ITEM_TYPE::BREAKABLE, true},  {11, {7, 1}, ITEM_TYPE::BREAKABLE, true},
      {21, {6, 3}, ITEM_TYPE::IceCube, true},   {31, {5, 1}, ITEM_TYPE::BREAKABLE, true},
      {41, {6, 3}, ITEM_TYPE::JAM_PINK, true},  {51, {7, 1}, ITEM_TYPE::COOKIES1, false},
      {61, {6, 2}, ITEM_TYPE::MILK, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    StartAsset(c.level);
    ASSERT_EQ(Shown(), itemGrid::TutorialStepOfLevel(c.level));
    ASSERT_FALSE(board->ListTutorialItems.empty());
    const auto hitPoints = [this, &c] {
      int n = 0;
      for (const Node* node : board->nodes)
        if (node->item != nullptr && node->item->type == c.obstacle)
          n += std::max(node->item->HitPoints(), 1);
      return n;
    };
    const int before = hitPoints();
    const int goalBefore = board->Targets[0];
    ASSERT_TRUE(TutorialTap(c.tap.first, c.tap.second));
    ASSERT_TRUE(Settle());
    EXPECT_LT(hitPoints(), before);
    if (c.counted) {
      EXPECT_LT(board->Targets[0], goalBefore) << "the goal counts the tap";
    }
    Stop();
  }
}

// A menu step's text longer than its view: the text sits in the clipped
// scroll view, whose content grows with the typing and which follows it down.
TEST_F(Tutorials, AMenuBubblesLongTextScrollsDownAsItTypes) {
  TutorialInfo table;
  std::string text;
  for (int k = 0; k < 12; ++k) text += "The meadow is wide and the flowers are many. ";
  table.dataArray = {{TutorialState::Welcome, TutorialState::None, text, 1, false}};
  TutorialManager* overlay = TutorialManager::I();
  ASSERT_NE(overlay, nullptr);
  overlay->info = &table;
  overlay->state = TutorialState::Welcome;
  overlay->CheckUITutorial();
  UiTutorial1& view = *overlay->uiTutorial1;
  ASSERT_NE(view.scroll, nullptr);
  ASSERT_EQ(view.content->transform().parent(), &view.scroll->content->transform());
  EXPECT_NE(view.scroll->GetComponent<engine::RectMask2D>(), nullptr);
  scene->RunFor(1.6 + static_cast<double>(text.size()) / UiTutorial1::kCharsPerSecond + 1.0);
  EXPECT_EQ(view.content->text, text);
  const float viewHeight = view.scroll->GetComponent<engine::RectTransform>()->rect().height;
  EXPECT_GT(view.scroll->content->rect().height, 2 * viewHeight);
  EXPECT_LT(view.scroll->verticalNormalizedPosition(), 0.05f);
}

TEST(UiTutorialText, HeightCountsTheWrappedLines) {
  // 40-unit glyphs half as wide: 10 of them to a 200-unit line, 52 units a line.
  struct Case {
    const char* text;
    float lines;
  } const cases[] = {
      {"", 0}, {"short", 1}, {"ten chars!", 1}, {"two words and more", 2}, {"abcdefghijklmnopqrstuvwxy", 3},
      {"one\ntwo", 2},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(UiTutorial1::TextHeight(c.text, 200, 40), c.lines * 52) << c.text;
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
