// The way into the game and the main menu around the map, driven as a player
// drives them: taps through the pointer path, the back key, the fixed clock.
#include <gtest/gtest.h>

#include <string>

#include "board/game_controller.h"
#include "board/item_grid.h"
#include "engine/animator.h"
#include "engine/application.h"
#include "engine/button.h"
#include "engine/log.h"
#include "engine/text.h"
#include "level_screens/start_popup.h"
#include "menus/main_menu.h"
#include "menus/start_loading.h"
#include "menus/ui_manager.h"
#include "config_tables/popup_content.h"
#include "engine/image.h"
#include "engine/resources.h"
#include "rewards/unlock_character_popup.h"
#include "progress/game_screen_test_env.h"

namespace {

using mProject::CanvasManager;

// Adds the menu clip to the game screen environment and a way to open the main menu; the tests
// then work through its buttons and public fields.
class MainMenuTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    // Registered only if absent, since the registry is shared. At 90 seconds the clip outlasts
    // these short runs, so it cannot end by itself before a check.
    if (!engine::AudioClipRegistry::Has("menu")) engine::AudioClipRegistry::Register("menu", {.length = 90.0f});
  }
  // Returns after one frame, so the menu has been through its first update when a test looks at
  // it.
  MainMenu& OpenMenu() {
    auto* menu = dynamic_cast<MainMenu*>(CanvasManager::Push(GlobalInfo::UIMenuMain));
    scene->Step();
    return *menu;
  }
};

TEST_F(MainMenuTest, TheSplashShowsOneSecondThenHidesOverTheMenuAndStartsItsMusic) {
  // The bootstrap as the game scene brings it: a fresh scene with it on.
  scene.reset();
  // The old scene is destroyed before this one is built, so the two never exist together. The
  // fixed clock advances a sixtieth of a second per frame, which makes the times below exact to a
  // frame.
  scene = std::make_unique<engine::Scene>(std::make_unique<engine::FixedClock>(1.0 / 60.0));
  BuildGameScene(*scene, true);
  scene->Step();
  EXPECT_EQ(engine::Application::targetFrameRate(), UiManager::kFrameRate);
  auto* splash = dynamic_cast<StartLoading*>(CanvasManager::IsSpecificUIShown(GlobalInfo::UIStartLoading));
  ASSERT_NE(splash, nullptr);
  // Stops 0.05 seconds, three frames, before the splash is due to hide; the 0.1 that follows ends
  // the same distance after it.
  scene->RunFor(StartLoading::kShowSeconds - 0.05);
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(GlobalInfo::UIMenuMain), nullptr);
  scene->RunFor(0.1);
  EXPECT_TRUE(splash->animator->IsInState("Hide"));
  EXPECT_NE(CanvasManager::IsSpecificUIShown(GlobalInfo::UIMenuMain), nullptr) << "pushed under the fading splash";
  EXPECT_EQ(Front(), GlobalInfo::UIStartLoading);
  EXPECT_FALSE(audio().IsClipPlaying("menu"));
  // About 0.05 seconds of the hiding have passed already, so a full hide time runs just beyond its
  // end, when the splash has gone and the music may start.
  scene->RunFor(StartLoading::kHideSeconds);
  EXPECT_EQ(Front(), GlobalInfo::UIMenuMain);
  EXPECT_TRUE(audio().IsClipPlaying("menu"));
}

// Looks buttons up by object name, so a renamed button fails here too. Each popup is popped before
// the next tap, and the back key is tried last, with the menu alone on screen.
TEST_F(MainMenuTest, EachButtonOpensItsScreenAndTheBackKeyDoesNothing) {
  struct Case {
    const char* button;
    const char* opens;  // null: the build has no such screen yet
  };
  const Case cases[] = {{"ButtonPlay", GlobalInfo::UIStartPopup},     {"ButtonSetting", GlobalInfo::UISettingPopup},
                        {"_buttonAddLive", GlobalInfo::UILivePopup},  {"ButtonPom", GlobalInfo::UIPomPopup},
                        {"ButtonRank", GlobalInfo::UIRankingPopup},   {"ButtonSpin", GlobalInfo::UISpinPopup}};
  data->SetCurLevelIndex(6);
  MainMenu& menu = OpenMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    engine::Button* button = nullptr;
    for (engine::Button* b : {menu.ButtonPlay, menu.ButtonSetting, menu._buttonAddLive, menu.ButtonPom,
                              menu.ButtonRank, menu.ButtonSpin})
      if (b->gameObject().name() == c.button) button = b;
    ASSERT_NE(button, nullptr);
    engine::LogCapture log;
    // Emptied before the tap so that the count of 1 belongs to this button and not to an earlier
    // one.
    audio().ClearLog();
    Tap(*button);
    EXPECT_EQ(audio().CountPlays("click"), 1);
    if (c.opens == nullptr) {
      EXPECT_EQ(Front(), GlobalInfo::UIMenuMain);
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not in this build"));
      continue;
    }
    EXPECT_EQ(Front(), c.opens);
    CanvasManager::PopAllLayer(mProject::eUILayer::Popup);
    scene->RunFor(0.5);  // the backdrop's fade takes presses while it plays
  }
  Tap(*menu.ButtonPlay);
  auto* start = dynamic_cast<StartPopup*>(CanvasManager::IsSpecificUIShown(GlobalInfo::UIStartPopup));
  ASSERT_NE(start, nullptr);
  // The saved index 6 is shown counted from 1.
  EXPECT_EQ(start->TxtLevel->text, "Level 7");
  CanvasManager::PopAllLayer(mProject::eUILayer::Popup);
  scene->RunFor(0.5);
  PressBack();
  EXPECT_EQ(Front(), GlobalInfo::UIMenuMain);
}

TEST_F(MainMenuTest, TheLifeNumberFollowsEveryChangeWhileShown) {
  MainMenu& menu = OpenMenu();
  EXPECT_EQ(menu._txtLive->text, std::to_string(data->Life()));
  // No frame runs between the change and the check, so the label has to be updated by the change
  // itself and not by a later update.
  data->SetLife(3);
  EXPECT_EQ(menu._txtLive->text, "3");
}

// The push takes the bonus and sets it to zero at once, while the coins are in the counter by the
// end of the effect. With 30 waiting, the first push adds 30 and the second finds 0 and adds
// nothing.
TEST_F(MainMenuTest, AFirstWinBonusIsCreditedOnceOnTheNextPush) {
  itemGrid::Instance()->bonus = 30;
  const int coins = data->Coin();
  OpenMenu();
  EXPECT_EQ(Front(), GlobalInfo::UIRewardEffectPopup) << "the coins fly into the counter";
  EXPECT_EQ(itemGrid::Instance()->bonus, 0);
  scene->RunFor(2.0);
  EXPECT_EQ(data->Coin(), coins + 30);
  EXPECT_EQ(Front(), GlobalInfo::UIMenuMain);
  CanvasManager::PopAllLayer(mProject::eUILayer::Menu);
  OpenMenu();
  EXPECT_EQ(data->Coin(), coins + 30) << "a replayed level leaves no bonus";
}

TEST_F(MainMenuTest, ANewCharacterIsPresentedOnceWithItsIndex) {
  MainMenu& menu = OpenMenu();
  // A static index, where -1 means that nobody waits to be presented. The value 2 picks both the
  // picture and the text row, and showing the popup sets it back to -1, which is why the second
  // call does nothing.
  MainMenu::CharacterUnlockedIndex = 2;
  menu.ShowUnlockCharacter();
  auto* popup = dynamic_cast<UnlockCharacterPopup*>(CanvasManager::IsSpecificUIShown(GlobalInfo::UIUnlockCharacterPopup));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Icon->sprite, "character_2") << "picture 2";
  const auto* table = engine::Resources::Load<PopupContent>(PopupContent::kResourcePath);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(popup->TextContent->text, table->dataArray[2].Content) << "text row 2";
  EXPECT_EQ(MainMenu::CharacterUnlockedIndex, -1);
  Tap(*popup->ButtonClose);
  EXPECT_EQ(Front(), GlobalInfo::UIMenuMain);
  menu.ShowUnlockCharacter();
  EXPECT_EQ(Front(), GlobalInfo::UIMenuMain) << "a second return shows nothing";
}

TEST_F(MainMenuTest, TheLifeLostMarkShowsForOnePlayOfItsAnimation) {
  MainMenu& menu = OpenMenu();
  EXPECT_FALSE(menu._subLife->activeSelf());
  menu.ShowSubLife();
  EXPECT_TRUE(menu._subLife->activeSelf());
  // Read from the state now playing, so the test keeps fitting if the animation's length changes.
  // The two runs below end 0.05 seconds before and after that length.
  const float length = menu._subLife->GetComponent<engine::Animator>()->currentStateLength();
  ASSERT_GT(length, 0.0f);
  scene->RunFor(length - 0.05);
  EXPECT_TRUE(menu._subLife->activeSelf());
  scene->RunFor(0.1);
  EXPECT_FALSE(menu._subLife->activeSelf());
}

}  // namespace
