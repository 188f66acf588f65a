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
#include "progress/game_screen_test_env.h"

namespace {

using mProject::CanvasManager;

class MainMenuTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    if (!engine::AudioClipRegistry::Has("menu")) engine::AudioClipRegistry::Register("menu", {.length = 90.0f});
  }
  void TearDown() override {
    engine::TemplateRegistry::Unregister(Path(GlobalInfo::UIUnlockCharacterPopup));
    GameScreenTest::TearDown();
  }
  MainMenu& OpenMenu() {
    auto* menu = dynamic_cast<MainMenu*>(CanvasManager::Push(GlobalInfo::UIMenuMain));
    scene->Step();
    return *menu;
  }
};

TEST_F(MainMenuTest, TheSplashShowsOneSecondThenHidesOverTheMenuAndStartsItsMusic) {
  // The bootstrap as the game scene brings it: a fresh scene with it on.
  scene.reset();
  scene = std::make_unique<engine::Scene>(std::make_unique<engine::FixedClock>(1.0 / 60.0));
  BuildGameScene(*scene, true);
  scene->Step();
  EXPECT_EQ(engine::Application::targetFrameRate(), UiManager::kFrameRate);
  auto* splash = dynamic_cast<StartLoading*>(CanvasManager::IsSpecificUIShown(GlobalInfo::UIStartLoading));
  ASSERT_NE(splash, nullptr);
  scene->RunFor(StartLoading::kShowSeconds - 0.05);
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(GlobalInfo::UIMenuMain), nullptr);
  scene->RunFor(0.1);
  EXPECT_TRUE(splash->animator->IsInState("Hide"));
  EXPECT_NE(CanvasManager::IsSpecificUIShown(GlobalInfo::UIMenuMain), nullptr) << "pushed under the fading splash";
  EXPECT_EQ(Front(), GlobalInfo::UIStartLoading);
  EXPECT_FALSE(audio().IsClipPlaying("menu"));
  scene->RunFor(StartLoading::kHideSeconds);
  EXPECT_EQ(Front(), GlobalInfo::UIMenuMain);
  EXPECT_TRUE(audio().IsClipPlaying("menu"));
}

TEST_F(MainMenuTest, EachButtonOpensItsScreenAndTheBackKeyDoesNothing) {
  struct Case {
    const char* button;
    const char* opens;  // null: the build has no such screen yet
  };
  const Case cases[] = {{"ButtonPlay", GlobalInfo::UIStartPopup},     {"ButtonSetting", GlobalInfo::UISettingPopup},
                        {"_buttonAddLive", GlobalInfo::UILivePopup},  {"ButtonPom", GlobalInfo::UIPomPopup},
                        {"ButtonRank", GlobalInfo::UIRankingPopup},   {"ButtonSpin", nullptr}};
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
  EXPECT_EQ(start->TxtLevel->text, "Level 7");
  CanvasManager::PopAllLayer(mProject::eUILayer::Popup);
  scene->RunFor(0.5);
  PressBack();
  EXPECT_EQ(Front(), GlobalInfo::UIMenuMain);
}

TEST_F(MainMenuTest, TheLifeNumberFollowsEveryChangeWhileShown) {
  MainMenu& menu = OpenMenu();
  EXPECT_EQ(menu._txtLive->text, std::to_string(data->Life()));
  data->SetLife(3);
  EXPECT_EQ(menu._txtLive->text, "3");
}

TEST_F(MainMenuTest, AFirstWinBonusIsCreditedOnceOnTheNextPush) {
  itemGrid::Instance()->bonus = 30;
  const int coins = data->Coin();
  // No coin show in this build: the coins arrive without it.
  OpenMenu();
  EXPECT_EQ(data->Coin(), coins + 30);
  EXPECT_EQ(itemGrid::Instance()->bonus, 0);
  CanvasManager::PopAllLayer(mProject::eUILayer::Menu);
  OpenMenu();
  EXPECT_EQ(data->Coin(), coins + 30) << "a replayed level leaves no bonus";
}

TEST_F(MainMenuTest, ANewCharacterIsPresentedOnceWithItsIndex) {
  int shownWith = 0, pushes = 0;
  engine::TemplateRegistry::Register(Path(GlobalInfo::UIUnlockCharacterPopup), [&](engine::GameObject& root) {
    struct Probe : mProject::BaseUIMenu {
      int* with = nullptr;
      int* count = nullptr;
      void Init(const mProject::UIParams& p) override {
        *with = p.empty() ? 0 : p[0].AsInt();
        ++*count;
      }
    };
    root.AddComponent<engine::RectTransform>();
    auto& probe = root.AddComponent<Probe>();
    probe._UILayer = mProject::eUILayer::Popup;
    probe.with = &shownWith;
    probe.count = &pushes;
  });
  MainMenu& menu = OpenMenu();
  MainMenu::CharacterUnlockedIndex = 2;
  menu.ShowUnlockCharacter();
  EXPECT_EQ(pushes, 1);
  EXPECT_EQ(shownWith, 2);
  EXPECT_EQ(MainMenu::CharacterUnlockedIndex, -1);
  CanvasManager::PopAllLayer(mProject::eUILayer::Popup);
  menu.ShowUnlockCharacter();
  EXPECT_EQ(pushes, 1) << "a second return shows nothing";
}

TEST_F(MainMenuTest, TheLifeLostMarkShowsForOnePlayOfItsAnimation) {
  MainMenu& menu = OpenMenu();
  EXPECT_FALSE(menu._subLife->activeSelf());
  menu.ShowSubLife();
  EXPECT_TRUE(menu._subLife->activeSelf());
  const float length = menu._subLife->GetComponent<engine::Animator>()->currentStateLength();
  ASSERT_GT(length, 0.0f);
  scene->RunFor(length - 0.05);
  EXPECT_TRUE(menu._subLife->activeSelf());
  scene->RunFor(0.1);
  EXPECT_FALSE(menu._subLife->activeSelf());
}

}  // namespace
