/*
 * Checks the character shown beside the board, the hint wheel's text and the list shuffle. The
 * character is picked from the level by UpdateState, and then plays animations raised through an
 * event that it subscribes to in Start, so the scene must step once before an event can reach it.
 * The other tests call static functions directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/board_fixture.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/skeleton_animation.h"
#include "engine/skeleton_data.h"
#include "items/char_controller.h"
#include "items/game_helper.h"
#include "rewards/hint_wheel_script.h"

namespace {

using Character = BoardFixture;

// With 13 characters, level 39 gives 39 / 20 = 1, while 500 / 20 = 25 is held to the last index,
// 12. A negative level gives the first character.
TEST(CharacterChoice, ANewCharacterEveryTwentyLevelsUpToTheLast) {
  const struct {
    int level, expected;
  } cases[] = {{0, 0}, {19, 0}, {20, 1}, {39, 1}, {40, 2}, {239, 11}, {240, 12}, {500, 12}, {-3, 0}};
  for (const auto& c : cases) EXPECT_EQ(CharController::CharacterIndexForLevel(c.level, 13), c.expected) << c.level;
}

TEST_F(Character, ReactsOnlyWhenIdleAndReturnsToIdleAfterTheReaction) {
  engine::SkeletonDataRegistry::Register(
      "CharTest", {.animations = {{"idle", 2.0f, true, {}}, {"collect", 0.6f, false, {}}, {"lose", 0.9f, false, {}}}});
  engine::GameObject& object = scene->CreateObject("Character");
  auto& skeleton = object.AddComponent<engine::SkeletonAnimation>("CharTest");
  std::vector<engine::Image*> borders;
  for (int k = 0; k < 3; ++k) borders.push_back(&scene->CreateObject("Top").AddComponent<engine::Image>());
  auto& character = object.AddComponent<CharController>();
  character.TopBorder = borders;
  for (int k = 0; k < 3; ++k) character.CharacterUIInfos.push_back({"c", {10.0f * k, 0.0f}, "CharTest", 2 - k});
  // Level 25 picks entry 25 / 20 = 1, which names top picture 2 - 1 = 1; the other two are
  // switched off.
  GameData::Instance()->SetCurLevelIndex(25);
  character.UpdateState();
  EXPECT_EQ(character._a, 1);
  EXPECT_EQ(skeleton.currentAnimation(0), "idle");
  EXPECT_EQ(std::count_if(borders.begin(), borders.end(), [](auto* b) { return b->gameObject().activeSelf(); }), 1);
  EXPECT_TRUE(borders[1]->gameObject().activeSelf()) << "row 1 names top picture 1";
  scene->Step();  // Start subscribes

  itemGrid::ChangeCharAniToCollect();
  EXPECT_EQ(skeleton.currentAnimation(0), "collect");
  scene->RunFor(0.3);
  // Raised 0.3 seconds into the 0.6-second collect animation.
  CharController::OnCharPlayAnim.Raise(eCharState::Lose);
  EXPECT_EQ(skeleton.currentAnimation(0), "collect") << "busy: the reaction is dropped";
  // Now 0.8 seconds in, past the end of collect. Idle here also shows that the dropped reaction
  // was not queued.
  scene->RunFor(0.5);
  EXPECT_EQ(skeleton.currentAnimation(0), "idle") << "back to idle after the collect animation";
  CharController::OnCharPlayAnim.Raise(eCharState::Lose);
  EXPECT_EQ(skeleton.currentAnimation(0), "lose");
  // Idle is the exception to the busy rule: it cuts the lose animation short at once.
  CharController::OnCharPlayAnim.Raise(eCharState::Idle);
  EXPECT_EQ(skeleton.currentAnimation(0), "idle");
}

TEST(HintWheel, NamesTheNextMultipleOfTwentyAboveTheFurthestLevel) {
  EXPECT_EQ(HintWheelScript::LevelText(37), "Reach Level 40 to get 1 Spin");
  // A level that is itself a multiple moves on to the next one, 60 and not 40.
  EXPECT_EQ(HintWheelScript::LevelText(40), "Reach Level 60 to get 1 Spin");
  EXPECT_EQ(HintWheelScript::LevelText(0), "Reach Level 20 to get 1 Spin");
}

TEST(GameHelperShuffle, KeepsTheEntriesAndLeavesShortListsAlone) {
  // A shuffle may by chance return the order it was given, so a fixed seed keeps the check for a
  // changed order repeatable.
  engine::Random::InitState(3);
  std::vector<int> empty, one{7}, many{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  GameHelper::Shuffle(empty);
  GameHelper::Shuffle(one);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, std::vector<int>{7});
  std::vector<int> shuffled = many;
  GameHelper::Shuffle(shuffled);
  EXPECT_NE(shuffled, many);
  // Sorting undoes the shuffle, so equality shows that no entry was lost or doubled.
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, many);
}

}  // namespace
