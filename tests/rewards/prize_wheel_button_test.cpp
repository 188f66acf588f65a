// The main menu's wheel button: when it looks ready, its bars, its timer.
#include "rewards/prize_wheel_button.h"

#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/text.h"
#include "menus/main_menu.h"
#include "progress/game_screen_test_env.h"
#include "rewards/unlock_character_popup.h"

namespace {

using mProject::CanvasManager;

// Opens the main menu and hands back its wheel button. The tests then change the game data and
// look at the button, which is expected to follow without being opened again.
class PrizeWheelButtonTest : public GameScreenTest {
 protected:
  PrizeWheelButton& Open() {
    auto* menu = dynamic_cast<MainMenu*>(CanvasManager::Push(GlobalInfo::UIMenuMain));
    scene->Step();
    return *menu->ButtonSpin->GetComponent<PrizeWheelButton>();
  }
};

TEST_F(PrizeWheelButtonTest, ItLooksReadyExactlyWhileASpinIsWaiting) {
  const int maxStars = GameConfig::Instance()->ConfigInfo.MaxStars;
  PrizeWheelButton& button = Open();
  EXPECT_TRUE(button.IsReady()) << "the first advertisement spin";
  EXPECT_EQ(button.currentAnim(), button._readyAnim);
  // The next two checks run no frame, so the setter itself has to bring the button up to date.
  data->SetNumOfAdsSpin(0);
  EXPECT_FALSE(button.IsReady());
  EXPECT_EQ(button.currentAnim(), button._noAnim);
  scene->RunFor(1.1);
  EXPECT_FALSE(button._txtTime->text.empty()) << "the advertisement spin's countdown shows";
  // Each row sets all four values, so no row depends on the one before. A spin waits with full
  // stars, with a free spin, or when the level passes 20: from 15 to 21 it does, from 21 to 21
  // that milestone is already behind.
  struct Case {
    int stars, freeSpins, oldLevel, maxLevel;
    bool ready, levelBarFull;
  };
  const Case cases[] = {
      {maxStars, 0, 0, 0, true, false}, {maxStars - 1, 0, 0, 0, false, false}, {0, 1, 0, 0, true, false},
      {0, 0, 15, 21, true, true},       {0, 0, 21, 21, false, false},          {0, 0, 15, 20, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stars << " stars, " << c.freeSpins << " spins, levels " << c.oldLevel << ".."
                                    << c.maxLevel);
    data->SetCountStars(c.stars);
    data->SetOldLevel(c.oldLevel);
    data->SetMaxLevelPlayed(c.maxLevel);
    // Has to come last, or the refresh would run before the other three values are in place.
    data->SetNumFreeSpin(c.freeSpins);  // its notification refreshes the button
    EXPECT_EQ(button.IsReady(), c.ready);
    EXPECT_EQ(button.CheckLevel(), c.levelBarFull);
    // Away from a milestone the bar shows progress within the current 20 levels: level 21 gives 1
    // / 20 = 0.05. From 15 to 21 the full bar takes precedence over that value.
    EXPECT_FLOAT_EQ(button._imgBlueProgress->fillAmount(),
                    c.levelBarFull ? 1.0f : static_cast<float>(c.maxLevel % 20) / 20.0f);
  }
  // With 20 levels reached the level bar is full (its milestone test takes
  // 20 itself), but no spin waits yet: the wheel counts 20 once level 21 opens.
}

// The empty name must come back empty, with no first character read, and a name already
// capitalised must stay as it is.
TEST(UnlockCharacterPopupText, UppercaseFirst) {
  EXPECT_EQ(UnlockCharacterPopup::UppercaseFirst("pip"), "Pip");
  EXPECT_EQ(UnlockCharacterPopup::UppercaseFirst(""), "");
  EXPECT_EQ(UnlockCharacterPopup::UppercaseFirst("Clover"), "Clover");
}

}  // namespace
