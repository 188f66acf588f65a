// The display's bottom menu: the in-level booster buttons arm and disarm the
// board's booster, open the shop without stock, and the settings button.
#include "level_screens/game_play_bottom_menu.h"

#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/text.h"
#include "level_screens/in_game_booster_item.h"
#include "level_screens/in_game_test_env.h"

namespace {

// Starts a small level with a known stock per booster, and finds and taps the buttons by booster
// type, so the tests do not depend on the order of the buttons.
class BoosterButtons : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    // The stock is set before Start so that the buttons open with it. The four amounts differ, so
    // a label showing another booster's stock is caught, and the reset booster's 0 leads to the
    // shop.
    data->SetNumberOfSingleBreaker(2);
    data->SetNumOfColumnBreaker(3);
    data->SetNumOfRowBreaker(1);
    data->SetNumberOfResetBreaker(0);
    Start(Level({"BGY", "PRB", "YBG"}, {{10, 0, TARGET_TYPE::ITEM}}));
  }
  InGameBoosterItem& Button(BOOSTER_TYPE type) const {
    for (InGameBoosterItem* item : bottom->boosters)
      if (item->boosterType == type) return *item;
    // ASSERT macros need a void function, so a missing button is recorded with ADD_FAILURE and the
    // first button is returned to satisfy the reference.
    ADD_FAILURE() << "no button for booster " << static_cast<int>(type);
    return *bottom->boosters.front();
  }
  void Press(BOOSTER_TYPE type) { Tap(*Button(type).button); }
};

TEST_F(BoosterButtons, ShowTheirStockAndAreFoundByTheirObjectNames) {
  const struct {
    BOOSTER_TYPE type;
    const char* object;
    const char* stock;
  } cases[] = {{BOOSTER_TYPE::SINGLE_BREAKER, "boosterHammer", "2"},
               {BOOSTER_TYPE::COLUMN_BREAKER, "boosterBoulder", "3"},
               {BOOSTER_TYPE::ROW_BREAKER, "boosterTornado", "1"},
               {BOOSTER_TYPE::RESET_BREAKER, "boosterReset", "0"}};
  ASSERT_EQ(bottom->boosters.size(), 4u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.object);
    const InGameBoosterItem& item = Button(c.type);
    EXPECT_EQ(item.gameObject().name(), c.object);
    EXPECT_EQ(item.txtAmount->text, c.stock);
    EXPECT_FALSE(item.isActive());
  }
  EXPECT_EQ(bottom->buttonSetting->gameObject().name(), "buttonSetting");
  data->SetNumOfRowBreaker(7);
  // The labels follow this event, so a new stock reaches an open menu without showing it again.
  GameData::OnNumBoosterChanged.Raise();
  EXPECT_EQ(Button(BOOSTER_TYPE::ROW_BREAKER).txtAmount->text, "7");
}

TEST_F(BoosterButtons, TheLastTappedIsArmedAndTappingItAgainDisarmsIt) {
  InGameBoosterItem& row = Button(BOOSTER_TYPE::ROW_BREAKER);
  InGameBoosterItem& column = Button(BOOSTER_TYPE::COLUMN_BREAKER);
  Press(BOOSTER_TYPE::ROW_BREAKER);
  EXPECT_EQ(board->booster, BOOSTER_TYPE::ROW_BREAKER);
  EXPECT_TRUE(row.isActive());
  EXPECT_TRUE(row.objEffect->activeSelf());
  EXPECT_EQ(row.imgBackground->color, InGameBoosterItem::kActiveBackground);
  EXPECT_EQ(row.imgIcon->sprite, "ui_booster_tornado_on");

  Press(BOOSTER_TYPE::COLUMN_BREAKER);
  EXPECT_EQ(board->booster, BOOSTER_TYPE::COLUMN_BREAKER);
  EXPECT_FALSE(row.isActive()) << "back to normal";
  EXPECT_FALSE(row.objEffect->activeSelf());
  EXPECT_EQ(row.imgBackground->color, engine::Color::white());
  EXPECT_EQ(row.imgIcon->sprite, "ui_booster_tornado");
  EXPECT_TRUE(column.isActive());
  // One static pointer holds the armed button. Arming the column therefore has to put the row
  // button back to normal, or two buttons would look armed while the board holds one booster.
  EXPECT_EQ(InGameBoosterItem::curBooster, &column);

  Press(BOOSTER_TYPE::COLUMN_BREAKER);
  EXPECT_EQ(board->booster, BOOSTER_TYPE::NONE);
  EXPECT_FALSE(column.isActive());
  // All three presses click, the one that disarms included.
  EXPECT_EQ(audio().CountPlays("click"), 3);
}

TEST_F(BoosterButtons, ABusyBoardTakesNoBoosterAndUsingOneReturnsEveryButtonToNormal) {
  board->state = GAME_STATE::DESTROYING_ITEMS;
  Press(BOOSTER_TYPE::SINGLE_BREAKER);
  EXPECT_EQ(board->booster, BOOSTER_TYPE::NONE);
  // The state is put back before lockSwap is set, so each of the two conditions is seen to refuse
  // the booster by itself.
  board->state = GAME_STATE::WAITING_USER_SWAP;
  board->lockSwap = true;
  Press(BOOSTER_TYPE::SINGLE_BREAKER);
  EXPECT_EQ(board->booster, BOOSTER_TYPE::NONE);
  board->lockSwap = false;

  Press(BOOSTER_TYPE::SINGLE_BREAKER);
  ASSERT_EQ(board->booster, BOOSTER_TYPE::SINGLE_BREAKER);
  TapCell(1, 1);  // the hammer on a box
  ASSERT_TRUE(Settle());
  // The stock falls when the booster is used on a cell, from 2 to 1; arming it is not what costs
  // it.
  EXPECT_EQ(data->NumberOfSingleBreaker(), 1);
  EXPECT_EQ(Button(BOOSTER_TYPE::SINGLE_BREAKER).txtAmount->text, "1");
  EXPECT_FALSE(Button(BOOSTER_TYPE::SINGLE_BREAKER).isActive());
  EXPECT_EQ(top->txtNumOfMove->text, "19") << "a booster costs a move";
}

TEST_F(BoosterButtons, WithoutStockTheShopOpensAndABuyArmsTheBoosterAtOnce) {
  Press(BOOSTER_TYPE::RESET_BREAKER);
  StandInPopup* shop = ShownStandIn(GlobalInfo::UISellBoosterPopup);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(board->booster, BOOSTER_TYPE::NONE);
  // The shop gets three parameters: the booster's number, the close action and the action to run
  // after a purchase. The number is one below the enum value.
  ASSERT_EQ(shop->params.size(), 3u);
  EXPECT_EQ(shop->params[0].AsInt(), static_cast<int>(BOOSTER_TYPE::RESET_BREAKER) - 1);
  EXPECT_FALSE(shop->params[1].AsAction()) << "no close action";
  int announced = 0;
  const engine::Subscription stock = GameData::OnNumBoosterChanged.Subscribe([&] { ++announced; });

  data->SetNumberOfResetBreaker(3);  // what the shop does when the player buys
  // The stock is raised before the buy action runs, since that action arms the booster and needs
  // something to arm. The two steps together announce the stock once.
  shop->params[2].Invoke();
  shop->Pop();
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(board->booster, BOOSTER_TYPE::RESET_BREAKER);
  EXPECT_TRUE(Button(BOOSTER_TYPE::RESET_BREAKER).isActive());
  EXPECT_EQ(Button(BOOSTER_TYPE::RESET_BREAKER).txtAmount->text, "3");
}

TEST_F(BoosterButtons, SettingsOpenOnlyWhileTheBoardAllowsThem) {
  // The refused case comes first: the popup opened by the allowed case stays up and would make a
  // later refusal look like a success. The click sounds in both cases.
  for (const bool allowed : {false, true}) {
    SCOPED_TRACE(allowed ? "allowed" : "refused");
    itemGrid::canPressSetting = allowed;
    audio().ClearLog();
    Tap(*bottom->buttonSetting);
    EXPECT_EQ(ShownStandIn(GlobalInfo::UIInGameSettingPopup) != nullptr, allowed);
    EXPECT_EQ(audio().CountPlays("click"), 1);
  }
  // The flag is static and outlives this test, so it is left at true for the tests that follow.
  itemGrid::canPressSetting = true;
}

}  // namespace
