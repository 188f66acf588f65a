/*
 * Checks that the lost-life popup closes itself 2.5 seconds of game time after it is pushed, and
 * that the timer belongs to one showing. Each test pushes the popup through the canvas manager,
 * runs the scene's clock and asks the manager whether the popup is still up.
 */
#include "progress/sub_life_popup.h"

#include "engine/text.h"
#include "game_screen_test_env.h"

namespace {

using mProject::CanvasManager;

class SubLifePopupTest : public GameScreenTest {
 protected:
  static SubLifePopup* Push() {
    return dynamic_cast<SubLifePopup*>(CanvasManager::Push(GlobalInfo::UISubLifePopup));
  }
  static bool Shown() { return CanvasManager::IsSpecificUIShown(GlobalInfo::UISubLifePopup) != nullptr; }
};

TEST_F(SubLifePopupTest, ClosesItselfTwoAndAHalfSecondsOfGameTimeAfterThePush) {
  struct Case {
    const char* name;
    float timeScale;
    double stillShownAt;  // clock seconds after the push
    double goneBy;
  };
  const Case cases[] = {
      {"normal speed", 1.0f, 2.45, 2.55},
      {"half speed", 0.5f, 4.9, 5.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The timer follows scaled time: at 0.5, its 2.5 seconds take 5.0 clock seconds, hence the
    // checks at 4.9 and 5.1.
    scene->time().timeScale = c.timeScale;
    SetLivesFromFull(4);
    SubLifePopup* popup = Push();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtLive->text, "4");
    EXPECT_EQ(popup->txtTime->text, "1:29");
    scene->RunFor(c.stillShownAt);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(popup->txtTime->text, live->GetTime()) << "follows the countdown";
    scene->RunFor(c.goneBy - c.stillShownAt);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Front(), kHome);
  }
}

TEST_F(SubLifePopupTest, AShowingClosedEarlyTakesItsTimerWithIt) {
  SubLifePopup* popup = Push();
  scene->RunFor(1.0);
  CanvasManager::Pop(GlobalInfo::UISubLifePopup);
  scene->RunFor(0.5);
  EXPECT_EQ(Push(), popup) << "reused";
  // 3.0 seconds after the first push but 1.5 after the second, so a surviving first timer would
  // show here.
  scene->RunFor(1.5);
  EXPECT_TRUE(Shown()) << "the first timer would have closed it by now";
  // Now 2.6 seconds after the second push, just past its own limit.
  scene->RunFor(1.1);
  EXPECT_FALSE(Shown());
}

}  // namespace
