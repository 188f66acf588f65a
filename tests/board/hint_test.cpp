// What the board shows before a tap: each box the look of what its group
// would make, and power-ups that touch each other glowing for their combo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "items/normal_item.h"
#include "items/special_item.h"

namespace {

class Hints : public BoardFixture {
 protected:
  int LookAt(int i, int j) const {
    const auto* box = dynamic_cast<const NormalItem*>(ItemAt(i, j));
    return box != nullptr ? box->hintLook() : -1;
  }
  bool GlowAt(int i, int j) const {
    const auto* power = dynamic_cast<const SpecialItem*>(ItemAt(i, j));
    return power != nullptr && power->glowing();
  }
};

TEST_F(Hints, EveryBoxShowsTheLookOfItsGroupsSize) {
  struct Case {
    std::vector<std::string> rows;
    int look;  // of the blue group's boxes
  };
  const Case cases[] = {
      {{"B B B B G", "Y G Y G Y"}, NormalItem::kPlainLook},
      {{"B B B B B", "Y G Y G Y"}, 0},                       // rocket
      {{"B B B B B", "B B G Y G"}, 1},                       // bomb
      {{"B B B B B", "B B B B G"}, 2},                       // disc
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows[0] + " / " + c.rows[1]);
    Start(c.rows);
    EXPECT_EQ(LookAt(0, 0), c.look);
    EXPECT_EQ(LookAt(0, 3), c.look);
    EXPECT_EQ(LookAt(1, 1), c.look == 1 || c.look == 2 ? c.look : NormalItem::kPlainLook)
        << "a lone box or another group's look";
    GameController::Instance()->StopGame();
    GameController::IsPlaying = false;
  }
}

TEST_F(Hints, AGroupThatShrinksShowsItsNewLookAfterTheNextPass) {
  // Five blues look like a rocket; the green pair under the first one goes,
  // that blue falls away and four are left together.
  Start({"B B B B B",
         "G Y G Y R",
         "G Y P R R"});
  EXPECT_EQ(LookAt(0, 1), 0);
  ASSERT_TRUE(TapAndSettle(1, 0));
  ASSERT_EQ(ItemAt(2, 0)->color, 0) << "the first blue fell to the bottom";
  ASSERT_NE(ItemAt(0, 0)->color, 0) << "this seed drops no blue beside the four";
  EXPECT_EQ(LookAt(0, 1), NormalItem::kPlainLook);
  EXPECT_EQ(LookAt(0, 4), NormalItem::kPlainLook);
}

TEST_F(Hints, ACoveredGroupShowsNoLookOfItsSize) {
  // Five blues under webs that take no taps: no rocket look, while the open
  // greens below still show theirs.
  Start({"Bx Bx Bx Bx Bx",
         "G  G  Y  P  R",
         "Y  P  G  G  G"});
  for (int j = 0; j < 5; ++j) EXPECT_EQ(LookAt(0, j), NormalItem::kPlainLook) << "column " << j;
  EXPECT_EQ(LookAt(1, 0), NormalItem::kPlainLook);
  ASSERT_TRUE(TapAndSettle(0, 0));
  EXPECT_EQ(ItemAt(0, 0)->color, 0) << "a tap on a covered box makes nothing";
}

TEST_F(Hints, TouchingPowerUpsGlowAndALoneOneDoesNot) {
  Start({"@34 @34 G",
         "Y   P   @33"});
  EXPECT_TRUE(GlowAt(0, 0));
  EXPECT_TRUE(GlowAt(0, 1));
  EXPECT_FALSE(GlowAt(1, 2));
}

}  // namespace
