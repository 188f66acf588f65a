// The in-level display as a screen: the score count-up, the five-moves-left
// warning, the skip panel of the finishing show, and its subscriptions.
#include "level_screens/in_game_menu.h"

#include <string>
#include <vector>

#include "board/stage_loader.h"
#include "engine/button.h"
#include "engine/rect_transform.h"
#include "engine/skeleton_animation.h"
#include "engine/image.h"
#include "engine/text.h"
#include "items/char_controller.h"
#include "level_screens/character_pose.h"
#include "progress/game_data.h"
#include "level_screens/in_game_target_item.h"
#include "level_screens/in_game_test_env.h"

namespace {

using Display = InGameTest;

TEST_F(Display, TheScoreCountsUpInWholeNumbersAndTheMarkerSlidesToItsShareOfTheBar) {
  // The steps 100, 100 and 200 add up to 400, the score at which the bar is full.
  Start(Level({"BGY", "PRB"}, {{10, 0, TARGET_TYPE::ITEM}}, 20, {100, 100, 200}));  // 3 stars at 400
  EXPECT_EQ(menu->TextTotalScore->text, "0");
  board->SetScore(300);
  // Half of the count-up time must land strictly between the old and the new score; a label that
  // jumped would show 0 or 300.
  scene->RunFor(InGameMenu::kCountSeconds / 2);
  const int halfway = std::stoi(menu->TextTotalScore->text);
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 300) << "counting, not there yet";
  scene->RunFor(InGameMenu::kCountSeconds / 2 + 0.05);
  EXPECT_EQ(menu->TextTotalScore->text, "300");
  scene->RunFor(1.0);
  const float width = menu->Progress->rect().width;
  // 300 of 400 is 0.75 of the bar. The marker is checked after a further wait, since it slides and
  // need not arrive together with the number.
  EXPECT_NEAR(menu->TotalScoreRect->anchoredPosition().x, width * 0.75f, 0.5f);

  board->SetScore(5000);  // past the 3-star score: the marker stops at the bar's end
  scene->RunFor(1.0);
  EXPECT_EQ(menu->TextTotalScore->text, "5000");
  EXPECT_NEAR(menu->TotalScoreRect->anchoredPosition().x, width, 0.5f);
  // No frame is run between this call and the checks, so neither the number nor the marker may
  // animate down to 0.
  board->SetScore(0);
  EXPECT_EQ(menu->TextTotalScore->text, "0") << "a score of 0 shows at once";
  EXPECT_FLOAT_EQ(menu->TotalScoreRect->anchoredPosition().x, 0.0f);
}

TEST_F(Display, FiveMovesLeftWarnsForTheLengthOfItsWaveUnlessTheLevelIsEnding) {
  // A move count and board state to announce, and whether the warning is due.
  struct Case {
    const char* name;
    int movesAfter;
    GAME_STATE state;
    bool warns;
  };
  const Case cases[] = {
      {"six to five", 5, GAME_STATE::WAITING_USER_SWAP, true},
      {"five during the finishing show", 5, GAME_STATE::OPENING_POPUP, false},
      {"seven to six", 6, GAME_STATE::WAITING_USER_SWAP, false},
      {"five to four", 4, GAME_STATE::WAITING_USER_SWAP, false},
  };
  Start(Level({"BGY", "PRB"}, {{10, 0, TARGET_TYPE::ITEM}}));
  engine::GameObject& warning = menu->FiveMoveLeft->gameObject();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    audio().ClearLog();
    board->state = c.state;
    // The count is written outright, so the first case goes from the level's 20 straight to 5. The
    // warning depends on the new value and the board state, not on having seen 6 before.
    board->moveLeft = c.movesAfter;
    GameController::OnNumMoveChanged.Raise();
    EXPECT_EQ(top->txtNumOfMove->text, std::to_string(c.movesAfter));
    EXPECT_EQ(warning.activeSelf(), c.warns);
    EXPECT_EQ(audio().CountPlays("FiveMovesLeft"), c.warns ? 1 : 0);
    if (!c.warns) continue;
    EXPECT_EQ(menu->FiveMoveLeft->currentAnimation(), "wave");
    // Looks 0.1 before the end of the wave and then 0.1 after it. The warning is hidden again
    // before the next case, which expects it to stay hidden.
    scene->RunFor(InGameMenu::kWaveSeconds - 0.1);
    EXPECT_TRUE(warning.activeSelf());
    scene->RunFor(0.2);
    EXPECT_FALSE(warning.activeSelf()) << "gone once the wave has played";
  }
}

TEST_F(Display, TheSkipPanelComesWithTheFinishingShowAndItsButtonSkipsToTheWin) {
  // Blue pair meets the goal with moves to spare: the show offers the skip.
  Start(Level({"BBG", "GYR", "YRP"}, {{2, 0, TARGET_TYPE::ITEM}}, 6));
  EXPECT_FALSE(menu->panelSkipFinish->activeSelf());
  TapCell(0, 0);
  ASSERT_TRUE(scene->RunUntil([&] { return menu->panelSkipFinish->activeSelf(); }, 30.0))
      << "OnShowSkillFinish(true) shows the panel";
  // With no moves left there would be nothing to pay out, and the score check after the skip would
  // mean nothing.
  ASSERT_GT(board->moveLeft, 0);
  const int before = board->Score();
  audio().ClearLog();

  Tap(*menu->buttonSkipFinish);
  EXPECT_FALSE(menu->panelSkipFinish->activeSelf());
  EXPECT_EQ(audio().CountPlays("click"), 1);
  // A lower bound: with three columns the skip must add at least 3 * 10 = 30 points.
  EXPECT_GE(board->Score(), before + board->column * 10) << "the moves left are paid out at once";
  ASSERT_TRUE(scene->RunUntil([] { return mProject::CanvasManager::IsSpecificUIShown(GlobalInfo::UIWinPopup); },
                              30.0));
  EXPECT_FALSE(menu->panelSkipFinish->activeSelf());
}

TEST_F(Display, ClosedItHearsNothingAndShownAgainItShowsTheLevelAsItStands) {
  Start(Level({"BGY", "PRB"}, {{10, 0, TARGET_TYPE::ITEM}}, 20, {100, 100, 100}));
  menu->Pop();
  // The events are static and outlive the screen, so a handler left behind after Pop would go on
  // updating a closed display.
  EXPECT_TRUE(GameController::OnNumMoveChanged.empty());
  EXPECT_TRUE(GameController::OnScoreChanged.empty());
  EXPECT_TRUE(GameController::OnUpdateTarget.empty());
  EXPECT_TRUE(GameController::OnShowSkillFinish.empty());
  EXPECT_TRUE(GameController::OnGameStarted.empty());
  EXPECT_TRUE(itemGrid::OnTotalScoreChanged.empty());
  EXPECT_TRUE(GameData::OnNumBoosterChanged.empty());

  // The level changes while nobody listens, so the values checked after Push can come only from
  // the display reading the board as it opens.
  board->moveLeft = 12;
  board->Targets[0] = 4;
  board->SetScore(250);
  InGameMenu* again = dynamic_cast<InGameMenu*>(mProject::CanvasManager::Push(GlobalInfo::UIGamePlayMenu));
  ASSERT_EQ(again, menu) << "the same instance, reused";
  EXPECT_EQ(top->txtNumOfMove->text, "12");
  EXPECT_EQ(top->slot(0)->GetTxtAmount()->text, "4");
  EXPECT_EQ(menu->TextTotalScore->text, "250");
  // Steps of 100 put the stars at 100, 200 and 300, so 250 has earned two. They are set without
  // the sound that belongs to earning them in play.
  EXPECT_TRUE(top->isStar1 && top->isStar2 && !top->isStar3) << "the stars the score has, quietly";
  EXPECT_EQ(audio().CountPlays("star1"), 0);
}

TEST_F(Display, TheLevelsCharacterStandsBesideTheBoardAndCheersWhenAGoalIsCounted) {
  // Set before Start, because the level index decides which character the display brings in.
  GameData::Instance()->SetCurLevelIndex(45);
  Start(Level({"BBY", "PRG"}, {{10, 0, TARGET_TYPE::ITEM}}));
  CharController* character = menu->CharController;
  ASSERT_NE(character, nullptr);
  EXPECT_EQ(character->_a, 2) << "levels 40 to 59 have the third character";
  EXPECT_EQ(character->ani->skeletonDataName(), "Char2");
  ASSERT_EQ(character->TopBorder.size(), static_cast<std::size_t>(InGameMenu::kTopBorders));
  for (std::size_t k = 0; k < character->TopBorder.size(); ++k)
    EXPECT_EQ(character->TopBorder[k]->gameObject().activeSelf(), k == 2) << "only the character's own trim, " << k;
  engine::GameObject* bodyObject = character->gameObject().Find("Body");
  ASSERT_NE(bodyObject, nullptr);
  auto* body = bodyObject->GetComponent<engine::Image>();
  auto* bodyRect = bodyObject->GetComponent<engine::RectTransform>();
  // The sprite is set on an update, so a frame has to pass before the pose can be read.
  scene->Step();
  EXPECT_EQ(body->sprite, "char_2_idle");
  const float standing = bodyRect->anchoredPosition().y;

  TapCell(0, 0);  // two blues: a goal count
  ASSERT_TRUE(scene->RunUntil([&] { return body->sprite == "char_2_collect"; }, 2.0));
  float highest = standing;
  // The condition runs as the scene advances, so it also samples the height on the way. The top of
  // the hop lies between the two poses and would be missed by looking only at the end.
  scene->RunUntil([&] {
    highest = std::max(highest, bodyRect->anchoredPosition().y);
    return body->sprite == "char_2_idle";
  }, 2.0);
  EXPECT_EQ(body->sprite, "char_2_idle") << "back to idle after the cheer";
  EXPECT_GT(highest, standing + CharacterPose::kHop * 0.5f) << "the cheer is a hop";
  // Raised directly, so the losing pose is tested without playing a level to its loss; the
  // following frame shows it.
  CharController::OnCharPlayAnim.Raise(eCharState::Lose);
  scene->Step();
  EXPECT_EQ(body->sprite, "char_2_lose");
}

// The prefix is the skeleton's name in lower case with an underscore before its number, and the
// pose name follows it, as in char_2_idle. An empty animation name falls back to idle.
TEST(CharacterPoseNames, SpriteNamesFollowTheSkeleton) {
  EXPECT_EQ(CharacterPose::SpritePrefix("Char12"), "char_12");
  EXPECT_EQ(CharacterPose::SpritePrefix("Fox"), "fox");
  EXPECT_EQ(CharacterPose::PoseOf("collect"), CharacterPose::kCollect);
  EXPECT_EQ(CharacterPose::PoseOf("lose"), CharacterPose::kLose);
  EXPECT_EQ(CharacterPose::PoseOf(""), CharacterPose::kIdle);
}

}  // namespace
