/*
 * Checks what a tap on the board does, from the search for touching boxes to the move, the score
 * and the power-up that follow. Each test draws a board as rows of tokens with Start and reaches
 * its items through ItemAt and Cell. Tap followed by one scene step shows the state right after
 * the tap, while TapAndSettle shows the board once everything has come to rest. A test that draws
 * several boards calls StopGame between them, so that each starts from a fresh game.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "board/test_kinds.h"
#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "engine/text_renderer.h"
#include "items/above_of_item.h"
#include "items/game_pool.h"
#include "items/score_up.h"

namespace {

using TapGroups = BoardFixture;

// A top row of n blue boxes (the rest green and red) over rows that hold no
// blue box and no group of their own.
std::vector<std::string> BlueRun(int n) {
  // For n = 3 the top row reads B B B R G R G R G R: from column n on, even columns are green and
  // odd ones red, so no two of them match. The two lower rows alternate yellow and pink in
  // opposite phase, so they match neither sideways nor up and down.
  std::string top, middle, bottom;
  for (int j = 0; j < 10; ++j) {
    const char* sep = j > 0 ? " " : "";
    top += sep + std::string(j < n ? "B" : (j % 2 == 0 ? "G" : "R"));
    middle += sep + std::string(j % 2 == 0 ? "Y" : "P");
    bottom += sep + std::string(j % 2 == 0 ? "P" : "Y");
  }
  return {top, middle, bottom};
}

TEST_F(TapGroups, TheGroupsSizeDecidesWhatItLeaves) {
  struct Case {
    int size;
    std::set<ITEM_TYPE> left;  // what the tapped cell holds once settled; empty: a box
  };
  // The steps lie at 5, 7 and 9: up to 4 boxes leave nothing special, 5 and 6 a rocket of either
  // direction, 7 and 8 a bomb, 9 and 10 the rainbow of the group's colour. Both sizes of each band
  // are listed so that a shifted threshold shows up.
  const Case cases[] = {{1, {}},
                        {2, {}},
                        {3, {}},
                        {4, {}},
                        {5, {ITEM_ROW, ITEM_COLUMN}},
                        {6, {ITEM_ROW, ITEM_COLUMN}},
                        {7, {ITEM_BOMB}},
                        {8, {ITEM_BOMB}},
                        {9, {BLUERAINBOW}},
                        {10, {BLUERAINBOW}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    Start(BlueRun(c.size));
    if (c.size == 1) {
      // A lone box only shakes (and the board, stuck, waits for its shuffle).
      Item* box = ItemAt(0, 0);
      ASSERT_TRUE(Tap(0, 0));
      scene->Step();
      EXPECT_EQ(board->moveLeft, 20);
      EXPECT_FALSE(board->isDrop);
      EXPECT_EQ(ItemAt(0, 0), box);
      EXPECT_EQ(box->RootAnim->currentStateName(), "Shake");
      // Blockers compare this counter with their own stamp to tell one tap from the next, so it
      // has to move on even when the tap takes no group.
      EXPECT_EQ(itemGrid::countClick, 1) << "the tap itself still counts";
      GameController::Instance()->StopGame();
      continue;
    }
    ASSERT_TRUE(TapAndSettle(0, 0));
    EXPECT_EQ(board->moveLeft, 19) << "one move";
    // A box is worth 2 points here, so a group of 5 gives 10.
    EXPECT_EQ(board->Score(), 2 * c.size) << "size x BlockScore";
    const Item* left = ItemAt(0, 0);
    ASSERT_NE(left, nullptr);
    if (c.left.empty())
      EXPECT_TRUE(left->isNormal) << "refilled with a box";
    else
      EXPECT_TRUE(c.left.count(left->type)) << "got type " << left->type;
    // Column 0 is left out because the tapped cell may hold a power-up; the rest of the group's
    // cells must hold ordinary boxes again.
    for (int j = 1; j < c.size; ++j) EXPECT_TRUE(ItemAt(0, j)->isNormal) << "refilled: " << j;
    GameController::Instance()->StopGame();
  }
}

TEST_F(TapGroups, RocketsComeAsRowsAndColumnsAboutEqually) {
  int rows = 0;
  constexpr int kGroups = 200;
  for (int k = 0; k < kGroups; ++k) {
    Start(BlueRun(5));
    ASSERT_TRUE(Tap(0, 0));
    // One step is enough for the tap to be handled and the power-up to be chosen. The choice is
    // read from the tapped box's next field, without waiting for the slide to end.
    scene->Step();
    ASSERT_NE(board->first, nullptr);
    rows += board->first->next == ITEM_ROW ? 1 : 0;
    EXPECT_TRUE(board->first->next == ITEM_ROW || board->first->next == ITEM_COLUMN);
    GameController::Instance()->StopGame();
  }
  // For 200 groups the bounds are 70 and 130. With an even chance the count averages 100 with a
  // standard deviation of about 7, so both bounds lie more than four deviations away and a fair
  // draw hardly ever fails.
  EXPECT_GT(rows, kGroups * 35 / 100);
  EXPECT_LT(rows, kGroups * 65 / 100);
}

TEST_F(TapGroups, TheSearchVisitsInItsDirectionsOrderTappedBoxFirst) {
  Start({"B B G",
         "B B R",
         "Y # B"});
  struct Case {
    int i, j;
    FIND_DIRECTION direction;
    int matches;
    std::vector<std::pair<int, int>> order;
  };
  // The orders are those of a depth-first walk. From (0, 0) with ROW it goes right to (0, 1), from
  // there down to (1, 1), and from there left to (1, 0). A breadth-first walk would reach (1, 0)
  // before (1, 1). COLUMN tries up and down before left and right, which turns the same square the
  // other way round. NONE gives the same order as ROW.
  const Case cases[] = {
      {0, 0, FIND_DIRECTION::NONE, 2, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
      {0, 0, FIND_DIRECTION::ROW, 2, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
      {0, 0, FIND_DIRECTION::COLUMN, 2, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
      {1, 1, FIND_DIRECTION::NONE, 2, {{1, 1}, {1, 0}, {0, 0}, {0, 1}}},
      {0, 0, FIND_DIRECTION::NONE, 5, {}},  // fewer than asked for
      {2, 2, FIND_DIRECTION::NONE, 2, {}},  // the red box and the hole wall it off
      {2, 1, FIND_DIRECTION::NONE, 1, {}},  // a hole holds no box
  };
  for (const Case& c : cases) {
    std::vector<Item*> got;
    Cell(c.i, c.j)->FindMatches(c.direction, c.matches, got);
    // The expected list holds the items themselves, so the comparison covers both which boxes are
    // found and the order they come in.
    std::vector<Item*> want;
    for (const auto& [i, j] : c.order) want.push_back(ItemAt(i, j));
    EXPECT_EQ(got, want) << c.i << "," << c.j << " direction " << static_cast<int>(c.direction);
  }
  GameController::Instance()->StopGame();

  // A plus: the centre's four neighbours all join, in the direction's order.
  Start({"G B G",
         "B B B",
         "G B G"});
  struct Plus {
    FIND_DIRECTION direction;
    std::vector<std::pair<int, int>> order;
  };
  // Each arm touches only green boxes besides the centre, so the walk returns to the centre after
  // every arm and the plain neighbour order shows: left, right, up, down for ROW, and up, down,
  // left, right for COLUMN.
  for (const Plus& c : {Plus{FIND_DIRECTION::ROW, {{1, 1}, {1, 0}, {1, 2}, {0, 1}, {2, 1}}},
                        Plus{FIND_DIRECTION::COLUMN, {{1, 1}, {0, 1}, {2, 1}, {1, 0}, {1, 2}}}}) {
    std::vector<Item*> got;
    Cell(1, 1)->FindMatches(c.direction, 2, got);
    std::vector<Item*> want;
    for (const auto& [i, j] : c.order) want.push_back(ItemAt(i, j));
    EXPECT_EQ(got, want) << "direction " << static_cast<int>(c.direction);
  }
}

TEST_F(TapGroups, PowerUpsEndTheSearchAndFormTheirOwn) {
  Start({"B @34 B",
         "B @33 G"});
  std::vector<Item*> got;
  // Column 1 holds only power-ups, so the blue box at (0, 2) is cut off and the group is just the
  // two boxes of column 0.
  Cell(0, 0)->FindMatches(FIND_DIRECTION::NONE, 2, got);
  EXPECT_EQ(got, (std::vector<Item*>{ItemAt(0, 0), ItemAt(1, 0)}));
  // The list still holds the boxes of the search before, so the exact comparison also requires the
  // search to empty it first.
  Cell(0, 1)->FindSpecialMatches(FIND_DIRECTION::NONE, 2, got);
  EXPECT_EQ(got, (std::vector<Item*>{ItemAt(0, 1), ItemAt(1, 1)}));
  // Asking for a single match rules out the group size as the reason for the empty result.
  Cell(0, 1)->FindMatches(FIND_DIRECTION::NONE, 1, got);
  EXPECT_TRUE(got.empty()) << "a power-up is no box";
}

TEST_F(TapGroups, TapsAreRefusedWhileTheBoardIsBusy) {
  struct Case {
    const char* name;
    void (*make)(itemGrid&);
  };
  // Each entry spoils one condition on a board where the tap would otherwise take the two blue
  // boxes. The lambdas capture nothing, which lets them convert to the plain function pointer in
  // Case.
  const Case cases[] = {
      {"combining", [](itemGrid& g) { g.IsCombining = true; }},
      {"a power-up runs", [](itemGrid& g) { g.runningCount = 1; }},
      {"not waiting for the player", [](itemGrid& g) { g.state = GAME_STATE::OPENING_POPUP; }},
      {"no moves left", [](itemGrid& g) { g.moveLeft = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start({"B B G"});
    c.make(*board);
    // Read after the condition is set, because one case changes moveLeft itself.
    const int moves = board->moveLeft;
    ASSERT_TRUE(Tap(0, 0));
    // An accepted box tap sets drag, so it must still be false before the scene has stepped.
    EXPECT_FALSE(ItemAt(0, 0)->drag);
    scene->Step();
    EXPECT_EQ(board->moveLeft, moves);
    EXPECT_FALSE(board->isDrop);
    // These marks were set by hand, with no slide or power-up behind them that would clear them at
    // its end.
    board->IsCombining = false;
    board->runningCount = 0;
    GameController::Instance()->StopGame();
  }
}

TEST_F(TapGroups, WhileItemsFallABoxTapCountsAndAPowerUpTapDoesNot) {
  Start({"B B @34",
         "G R Y"});
  Item& faller = *ItemAt(1, 2);
  // Lifting the item off its cell before Drop gives it a way to fall, so the board counts a
  // falling item while both taps arrive. No step runs between the taps, so they meet the same
  // fall.
  faller.transform().localPosition.y = 8.0f;
  faller.Drop();
  ASSERT_GT(board->droppingCount, 0);

  ASSERT_TRUE(Tap(0, 2));
  EXPECT_FALSE(ItemAt(0, 2)->drag) << "power-ups wait for the falls";
  ASSERT_TRUE(Tap(0, 0));
  EXPECT_TRUE(ItemAt(0, 0)->drag);
  scene->Step();
  EXPECT_EQ(board->moveLeft, 19);
  EXPECT_FALSE(ItemAt(0, 2)->isActiveSpecial);
}

TEST_F(TapGroups, ALonePowerUpTapSpendsAMove) {
  Start({"@34 G",
         "B R"});
  // The neighbours are a green and a blue box, so the power-up has no other to combine with. The
  // pointer is taken before the tap, since the item is looked up by cell only while it surely sits
  // there.
  const Item* rocket = ItemAt(0, 0);
  ASSERT_TRUE(Tap(0, 0));
  scene->Step();
  EXPECT_EQ(board->moveLeft, 19);
  EXPECT_TRUE(rocket->isActiveSpecial);
}

TEST_F(TapGroups, ATapBlockingLayerStopsAGroupStartingButNotJoining) {
  // Points the layer's palette row at a template with a bare AboveOfItem, whose flags the test
  // then sets itself.
  EditPalette([](BlockConfigInfo& p) { p.ItemsOvers[1].PrefabName = "Test/Over"; });
  engine::TemplateRegistry::Register("Prefabs/AboveItem/Test/Over",
                                     [](engine::GameObject& root) { root.AddComponent<AboveOfItem>(); });
  struct Case {
    bool lockMatched;
    int groupFromTheSide;  // the group tapped next to the covered box
  };
  // Without lockMatched the covered box joins the group tapped beside it, making 3 boxes and 6
  // points. With it the box is left out, for 2 boxes and 4 points.
  for (const Case c : {Case{false, 3}, Case{true, 2}}) {
    SCOPED_TRACE(c.lockMatched);
    Start({"Bw B B",
           "G R G"});
    AboveOfItem* layer = Cell(0, 0)->above;
    ASSERT_NE(layer, nullptr);
    layer->canClickThough = false;
    layer->lockMatched = c.lockMatched;
    ASSERT_TRUE(Tap(0, 0));
    scene->Step();
    EXPECT_EQ(board->moveLeft, 20) << "no group starts under the layer";
    // The refused tap is still remembered: boost points at the covered box although no move was
    // spent.
    EXPECT_EQ(board->boost, ItemAt(0, 0));

    std::vector<Item*> group;
    Cell(0, 1)->FindMatches(FIND_DIRECTION::NONE, 2, group);
    EXPECT_EQ(static_cast<int>(group.size()), c.groupFromTheSide);
    ASSERT_TRUE(TapAndSettle(0, 1));
    EXPECT_EQ(board->Score(), 2 * c.groupFromTheSide);
    GameController::Instance()->StopGame();
  }
}

TEST_F(TapGroups, BlockersThatStampTheTapTakeOneHitPerTap) {
  struct Case {
    const char* kind;
    int hitsPerTap;
  };
  for (const Case c : {Case{"Stamped", 1}, Case{"Counting", 2}}) {
    SCOPED_TRACE(c.kind);
    // The kind is not movable, so it can still be found at (1, 0) after the board has settled, and
    // aroundCanBreak lets neighbouring boxes hit it.
    EditPalette([&](BlockConfigInfo& p) { UseTestKind(p, COOKIES1, c.kind, false, true); });
    // The blocker touches two boxes of the group.
    Start({"B B G",
           "@28 B R",
           "Y G Y"});
    ASSERT_TRUE(TapAndSettle(0, 0));
    const Item* blocker = ItemAt(1, 0);
    ASSERT_NE(blocker, nullptr);
    // The blocker touches (0, 0) and (1, 1), so it is told twice. TestCounting keeps both hits,
    // while TestStamped drops the second because its stamp already equals the tap counter.
    const int hits = c.hitsPerTap == 1 ? dynamic_cast<const TestStamped*>(blocker)->hits
                                       : dynamic_cast<const TestCounting*>(blocker)->hits;
    EXPECT_EQ(hits, c.hitsPerTap);
    GameController::Instance()->StopGame();
  }
}

TEST_F(TapGroups, NeighbourLayersThatBreakTakeOneHitPerTap) {
  EditPalette([](BlockConfigInfo& p) { p.ItemsOvers[1].PrefabName = "Test/Over"; });
  engine::TemplateRegistry::Register("Prefabs/AboveItem/Test/Over",
                                     [](engine::GameObject& root) { root.AddComponent<AboveOfItem>(); });
  Start({"B B Gw",
         "Rw Y P"});
  Cell(0, 2)->above->isNeighborBreak = true;
  Cell(1, 0)->above->isNeighborBreak = true;
  // The first tap of a game brings the tap counter to 1, so this stamp makes the layer look
  // already hit when that tap arrives.
  Cell(1, 0)->above->currentClick = 1;  // already hit by the coming tap
  ASSERT_TRUE(TapAndSettle(0, 0));
  EXPECT_EQ(Cell(0, 2)->above, nullptr) << "next to the group: broken";
  EXPECT_NE(Cell(1, 0)->above, nullptr) << "stamped with this tap: spared";
}

// The active score pop-ups of the effect pool.
std::vector<const ScoreUp*> PopUps() {
  std::vector<const ScoreUp*> out;
  const engine::GameObject& pool = GamePool::EffectPool->gameObject();
  // The pool may also hold idle pop-ups as children, so having the component is not enough and the
  // active flag decides.
  for (std::size_t k = 0; k < pool.childCount(); ++k)
    if (const auto* p = pool.GetChild(k)->GetComponent<ScoreUp>(); p != nullptr && pool.GetChild(k)->activeSelf())
      out.push_back(p);
  return out;
}

TEST_F(TapGroups, AGroupScoresItsSizeTimesBlockScoreWithAPopUp) {
  for (const int size : {3, 5}) {
    SCOPED_TRACE(size);
    Start(BlueRun(size));
    std::vector<int> totals;
    // The subscription is declared after totals and so goes out of scope before the vector its
    // callback writes to.
    auto sub = GameController::OnScoreChanged.Subscribe([&](int v) { totals.push_back(v); });
    ASSERT_TRUE(TapAndSettle(0, 0));
    EXPECT_EQ(board->Score(), 2 * size);
    ASSERT_FALSE(totals.empty());
    EXPECT_EQ(totals.back(), 2 * size) << "each box adds its own 0 as it goes, the group its points";
    const auto popUps = PopUps();
    ASSERT_EQ(popUps.size(), 1u);
    EXPECT_EQ(popUps[0]->_textScore->text, std::to_string(2 * size));
    EXPECT_EQ(popUps[0]->_textScore->color, popUps[0]->ContentColors[0]) << "in blue";
    // The pop-up must still be showing once the board has settled, and a little over one second
    // more must see it gone.
    scene->RunFor(1.1);
    EXPECT_TRUE(PopUps().empty()) << "gone after a second";
    GameController::Instance()->StopGame();
  }
}

TEST_F(TapGroups, SlidingBoxesMeetAtTheTappedBoxAndVanishWithoutEffect) {
  Start(BlueRun(5));
  // Tapping the middle of the five boxes makes them slide in from both sides.
  ASSERT_TRUE(Tap(0, 2));
  scene->Step();
  ASSERT_TRUE(board->IsCombining);
  const engine::Vec3 meet = Cell(0, 2)->transform().position();
  Item* sliding = ItemAt(0, 4);
  EXPECT_FALSE(sliding->isDestroyWithFx);
  EXPECT_EQ(sliding->image->sortingOrder, 2);
  // Stops at the step in which the slide ends, or after one second at most, so the sliding box is
  // measured right where it arrived.
  scene->RunUntil([&] { return !board->IsCombining; }, 1.0);
  EXPECT_NEAR((sliding->transform().position() - meet).Length(), 0.0f, 1e-4f);
  EXPECT_TRUE(IsPowerUpType(ItemAt(0, 2)->type));
  EXPECT_EQ(board->Score(), 10) << "scored when the slide ends";
}

}  // namespace
