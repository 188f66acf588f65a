// The main menu's small popups and the widgets they share: switches, the
// feedback mail, the promotion page, the locked-level notice, the rate
// prompt, tabs, the page strip and the two-tree switch.
#include <gtest/gtest.h>

#include <string>

#include "board/game_controller.h"
#include "common/configuration.h"
#include "engine/application.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/player_prefs.h"
#include "engine/text.h"
#include "engine/tween_manager.h"
#include "menus/button_toggle.h"
#include "menus/main_menu_container.h"
#include "menus/menu_controller.h"
#include "menus/need_unlock_popup.h"
#include "menus/pom_popup.h"
#include "menus/rate_script.h"
#include "menus/setting_popup.h"
#include "menus/tab_button.h"
#include "menus/ui_layout.h"
#include "progress/game_screen_test_env.h"
#include "services/screen_shake.h"
#include "services/color_shapes.h"
#include "services/sound_controller.h"

namespace {

using mProject::CanvasManager;

// Opens popups through the canvas as the game does and reads their effect from the audio log, the
// stored preferences and the last opened address.
class SmallPopups : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    // The clip registry is shared between tests, so the clip is added only when it is missing.
    if (!engine::AudioClipRegistry::Has("menu")) engine::AudioClipRegistry::Register("menu", {.length = 90.0f});
  }
  // T must be the menu type behind the identifier, since the result of the cast is returned as a
  // reference. Reopening a popup calls for a new reference from a new call.
  template <class T>
  T& Open(const char* identifier) {
    auto* popup = dynamic_cast<T*>(CanvasManager::Push(identifier));
    scene->Step();
    return *popup;
  }
  // Works because a ButtonToggle puts a Button on its own object, which a later test checks.
  engine::Button& ButtonOf(const ButtonToggle& toggle) { return *toggle.GetComponent<engine::Button>(); }
  // The loudness of the one voice playing this clip (-1: none plays it).
  float Loudness(const char* clip) const {
    // Walks the log of calls, skips plays whose voice has ended, and asks for the volume as it is
    // now and not as it was at the start. If several voices match, the latest one counts.
    float volume = -1.0f;
    for (const engine::AudioCall& call : audio().calls())
      if (call.kind == engine::AudioCallKind::Play && call.clip == clip &&
          audio().IsPlaying(call.voice))
        volume = audio().VoiceVolume(call.voice);
    return volume;
  }
};

TEST_F(SmallPopups, TheMusicSwitchSilencesTheMusicAtOnceAndBringsItBack) {
  // Started before the popup opens, so there is a running voice for the switch to act on.
  GameController::Instance()->PlayMenuBackgroundMusic();
  auto& popup = Open<SettingPopup>(GlobalInfo::UISettingPopup);
  EXPECT_EQ(popup.ButtonMusic->textState->text, "ON");
  EXPECT_EQ(Loudness("menu"), SoundController::kVolumeScale);
  Tap(ButtonOf(*popup.ButtonMusic));
  EXPECT_FALSE(SoundController::IsMusicOn());
  EXPECT_EQ(popup.ButtonMusic->textState->text, "OFF");
  // Accepts both ways of being silent: a voice at volume 0, or no voice at all, reported as -1.
  EXPECT_LE(Loudness("menu"), 0.0f) << "no music heard";
  Tap(ButtonOf(*popup.ButtonMusic));
  EXPECT_EQ(Loudness("menu"), SoundController::kVolumeScale);
}

// The click obeys the state after the tap, not the one before: switching off gives 0 clicks,
// switching on again gives 1.
TEST_F(SmallPopups, TurningSoundOnIsHeardAndTurningItOffIsNot) {
  auto& popup = Open<SettingPopup>(GlobalInfo::UISettingPopup);
  audio().ClearLog();
  Tap(ButtonOf(*popup.ButtonSound));
  EXPECT_FALSE(SoundController::IsSoundOn());
  EXPECT_EQ(audio().CountPlays("click"), 0);
  Tap(ButtonOf(*popup.ButtonSound));
  EXPECT_TRUE(SoundController::IsSoundOn());
  EXPECT_EQ(audio().CountPlays("click"), 1);
}

TEST_F(SmallPopups, TheShapesSwitchIsStoredAndShownAgainOnTheNextOpening) {
  auto& popup = Open<SettingPopup>(GlobalInfo::UISettingPopup);
  int changes = 0;
  // Holds the subscription for the length of the test. It is declared after the counter and so
  // destroyed before it, which keeps the captured reference valid for as long as the callback can
  // run.
  engine::Subscription sub = ColorShapes::OnChanged.Subscribe([&] { ++changes; });
  EXPECT_EQ(popup.ButtonShapes->textState->text, "OFF");
  Tap(ButtonOf(*popup.ButtonShapes));
  EXPECT_TRUE(ColorShapes::IsOn());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(ColorShapes::kKey), 1);
  EXPECT_EQ(changes, 1);
  PressBack();
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(GlobalInfo::UISettingPopup), nullptr);
  // A second opening has to read the stored value, as the popup was closed in between; its own
  // reference is used from here on.
  auto& again = Open<SettingPopup>(GlobalInfo::UISettingPopup);
  EXPECT_EQ(again.ButtonShapes->textState->text, "ON");
}

TEST_F(SmallPopups, TheShakeSwitchStartsOnAndIsStored) {
  auto& popup = Open<SettingPopup>(GlobalInfo::UISettingPopup);
  EXPECT_EQ(popup.ButtonShake->textState->text, "ON") << "absent reads as on";
  Tap(ButtonOf(*popup.ButtonShake));
  EXPECT_FALSE(ScreenShake::IsOn());
  // The default of -1 tells a stored 0 from a key that was never written, which would otherwise
  // read the same.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(ScreenShake::kKey, -1), 0);
  EXPECT_EQ(popup.ButtonShake->textState->text, "OFF");
}

// In a mail link a plus sign is taken literally, so a space has to become %20 and a real plus %2B.
TEST_F(SmallPopups, TheFeedbackMailEscapesSpacesAsPercentTwenty) {
  EXPECT_EQ(SettingPopup::MyEscapeURL("a b+c&d"), "a%20b%2Bc%26d");
  auto& popup = Open<SettingPopup>(GlobalInfo::UISettingPopup);
  Tap(*popup.ButtonSupport);
  const std::string& link = engine::Application::lastOpenedURL();
  EXPECT_EQ(link, "mailto:" + Configuration::Instance()->supportEmail +
                      "?subject=Feedback%20Meadow%20Mayhem%20.&body=please%20tell%20us%20what%20we%20can%20improve%20in%20"
                      "the%20game.");
  // Covers the whole link, so it holds only while the configured address has no plus in it either.
  EXPECT_EQ(link.find('+'), std::string::npos);
}

TEST_F(SmallPopups, ThePromotionOpensItsPageAndTheNoticeClosesByBackKey) {
  auto& pom = Open<PomPopup>(GlobalInfo::UIPomPopup);
  Tap(*pom.EnterNow);
  EXPECT_EQ(engine::Application::lastOpenedURL(), Configuration::Instance()->promotionPageUrl);
  // The back key acts on the popup in front, so the promotion is closed before the notice is
  // opened.
  PressBack();
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(GlobalInfo::UIPomPopup), nullptr);
  Open<NeedUnlockPopup>(GlobalInfo::UINeedUnlockPopup);
  PressBack();
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(GlobalInfo::UINeedUnlockPopup), nullptr);
}

// Shows the order in which the flags are looked at. The first case sets text, off icon and colour
// and only the text reacts; the second drops the text and only the icon does. With no flag set,
// the pictures are swapped.
TEST_F(SmallPopups, ASwitchShowsItsStateTheWayItsFirstFlagSays) {
  struct Case {
    const char* name;
    void (*set)(ButtonToggle&);
    bool textShown, iconShown, greys, swapsPicture;
  };
  const Case cases[] = {
      {"text", [](ButtonToggle& t) { t.IsUseTextState = t.IsUseOffIcon = t.IsColorIcon = true; }, true, false, false,
       false},
      {"off icon", [](ButtonToggle& t) { t.IsUseOffIcon = t.IsColorIcon = true; }, false, true, false, false},
      {"text and colour", [](ButtonToggle& t) { t.IsUseTextAndColor = true; }, true, false, true, false},
      {"colour", [](ButtonToggle& t) { t.IsColorIcon = true; }, false, false, true, false},
      {"pictures", [](ButtonToggle&) {}, false, false, false, true},
  };
  engine::GameObject& root = *CanvasManager::UIRoot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Image& image = UiLayout::AddImage(root, "Switch", "on", {0, 0}, {100, 100});
    auto& toggle = image.gameObject().AddComponent<ButtonToggle>();
    toggle.textState = &UiLayout::AddText(image.gameObject(), "State", "-", {0, 0}, {100, 40}, 30);
    toggle.OffIcon = &UiLayout::AddRect(image.gameObject(), "Off", {0, 0}, {10, 10});
    // Hidden beforehand, so an icon found active later can only have been switched on by SetState.
    // In the same way the text starts as "-" and keeps it where text is not used.
    toggle.OffIcon->SetActive(false);
    toggle.spriteOn = "on";
    toggle.spriteOff = "off";
    c.set(toggle);
    EXPECT_NE(toggle.GetComponent<engine::Button>(), nullptr) << "a button is added";
    toggle.SetState(false);
    EXPECT_EQ(toggle.textState->text, c.textShown ? "OFF" : "-");
    EXPECT_EQ(toggle.OffIcon->activeSelf(), c.iconShown);
    // Grey is recognised by red falling below 1; the image starts out white.
    EXPECT_EQ(image.color.r < 1.0f, c.greys);
    EXPECT_EQ(image.sprite, c.swapsPicture ? "off" : "on");
    // Switching on has to undo whatever the off state did, so colour and picture are checked in
    // all cases, including those that never changed them.
    toggle.SetState(true);
    EXPECT_EQ(image.color.r, 1.0f);
    EXPECT_EQ(image.sprite, "on");
    if (c.textShown) {
      EXPECT_EQ(toggle.textState->text, "ON");
    }
  }
}

// Wants a stored win, no earlier rating and a level index divisible by ten. The level key counts
// by its presence: with it, the current index is used, so 10 passes and 11 does not; without it
// the level is taken as 0, which passes although the current index is 11.
TEST_F(SmallPopups, TheRatePromptShowsOnlyForItsStoredKeys) {
  struct Case {
    const char* name;
    bool rated, currentLevelKey;
    int level;
    const char* win;
    bool shown;
  };
  const Case cases[] = {
      {"asked on level 10 after a win", false, true, 10, "yes", true},
      {"not a tenth level", false, true, 11, "yes", false},
      {"no win", false, true, 10, "", false},
      {"rated already", true, true, 10, "yes", false},
      {"no level key: level 0", false, false, 11, "yes", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Wipes what the case before stored, above all the "yes" written by tapping the rate button,
    // which would hide the prompt in the cases that follow.
    engine::PlayerPrefs::DeleteAll();
    if (c.rated) engine::PlayerPrefs::SetString(RateScript::kRateKey, "yes");
    if (c.currentLevelKey) engine::PlayerPrefs::SetInt(RateScript::kCurrentLevelKey, 1);
    engine::PlayerPrefs::SetString(RateScript::kWinKey, c.win);
    data->SetCurLevelIndex(c.level);
    // Built after the keys are written, and stepped once, because the prompt decides at its start
    // whether to show.
    RateScript& rate = RateScript::Build(*CanvasManager::UIRoot());
    scene->Step();
    EXPECT_EQ(rate.RateObject->activeSelf(), c.shown);
    if (!c.shown) continue;
    Tap(*rate.ButtonRate);
    EXPECT_FALSE(rate.RateObject->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetString(RateScript::kRateKey), "yes");
    EXPECT_EQ(engine::Application::lastOpenedURL(), Configuration::Instance()->storePageUrl);
  }
}

TEST_F(SmallPopups, ATabRisesAndGrowsWhileSelectedAndComesBack) {
  engine::GameObject& root = *CanvasManager::UIRoot();
  engine::Image& back = UiLayout::AddImage(root, "Tab", "tab_normal", {0, 0}, {200, 200});
  engine::GameObject& picture = UiLayout::AddRect(back.gameObject(), "Image", {0, 10}, {100, 100});
  engine::GameObject& caption = UiLayout::AddRect(back.gameObject(), "Text", {0, -60}, {100, 40});
  auto& tab = back.gameObject().AddComponent<TabButton>();
  tab._selectedSprite = "tab_on";
  tab._normalSprite = "tab_off";
  const auto y = [](engine::GameObject& o) { return o.GetComponent<engine::RectTransform>()->anchoredPosition().y; };
  // Passing false applies the change without a tween, so the values can be read at once: the
  // picture rises 100 from 10, the caption 50 from -60, and the caption's scale is 1.2 * 1.3 =
  // 1.56.
  tab.SetSelected(false);
  EXPECT_FLOAT_EQ(y(picture), 110.0f);
  EXPECT_FLOAT_EQ(y(caption), -10.0f);
  EXPECT_FLOAT_EQ(caption.transform().localScale.x, 1.2f * 1.3f);
  EXPECT_EQ(back.sprite, "tab_on");
  EXPECT_EQ(back.color.a, 1.0f);
  tab.SetNormal(true);
  // A quarter of the duration leaves the tab between its two states. The full duration that
  // follows carries it past the end, back to the positions it was built with.
  scene->RunFor(tab._duration * 0.25);
  EXPECT_GT(y(picture), 10.0f) << "still on its way down";
  scene->RunFor(tab._duration);
  EXPECT_FLOAT_EQ(y(picture), 10.0f);
  EXPECT_FLOAT_EQ(picture.transform().localScale.x, 1.0f);
  EXPECT_EQ(back.sprite, "tab_off");
  EXPECT_EQ(back.color.a, 0.0f);
}

// Pages are placed by the whole part of the width but sized by all of it. At 300.7 the third page
// starts at 2 * 300 = 600, while it stays 300.7 wide and the strip is three times that.
TEST_F(SmallPopups, PagesLieSideBySideAtTheStripsWholeWidth) {
  engine::GameObject& root = *CanvasManager::UIRoot();
  engine::GameObject& view = UiLayout::AddRect(root, "Pages", {0, 0}, {300.7f, 500});
  auto& strip = view.AddComponent<MainMenuContainer>();
  strip.Container = UiLayout::AddRect(view, "Strip", {0, 0}, {0, 0}).GetComponent<engine::RectTransform>();
  for (int k = 0; k < 3; ++k)
    strip.Rects.push_back(
        UiLayout::AddRect(strip.Container->gameObject(), "Page", {0, 0}, {1, 1}).GetComponent<engine::RectTransform>());
  strip.UpdateSize();
  EXPECT_FLOAT_EQ(strip.Rects[2]->anchoredPosition().x, 600.0f);
  EXPECT_FLOAT_EQ(strip.Rects[2]->sizeDelta.x, 300.7f);
  EXPECT_FLOAT_EQ(strip.Container->sizeDelta.x, 300.7f * 3);
  // With IsUse off, UpdateSize leaves the layout alone, so the page moved to 0 by hand stays there
  // instead of returning to 600.
  strip.IsUse = false;
  strip.Rects[2]->SetAnchoredPosition({0, 0});
  strip.UpdateSize();
  EXPECT_FLOAT_EQ(strip.Rects[2]->anchoredPosition().x, 0.0f);
}

// A stored 1 shows the map tree and hides the menu tree; 0 does the reverse.
TEST_F(SmallPopups, TheCanvasPreferenceShowsTheMapTreeAtStart) {
  for (const int stored : {0, 1}) {
    SCOPED_TRACE(stored);
    engine::PlayerPrefs::SetInt(MenuController::kCanvasKey, stored);
    engine::GameObject& root = *CanvasManager::UIRoot();
    engine::GameObject& holder = UiLayout::AddRect(root, "Switch", {0, 0}, {0, 0});
    auto& controller = holder.AddComponent<MenuController>();
    controller.menucanvas = &UiLayout::AddRect(holder, "Menu", {0, 0}, {0, 0});
    controller.mapCanvas = &UiLayout::AddRect(holder, "Map", {0, 0}, {0, 0});
    // Starts with the menu on and the map off, so the round with 1 has to change both trees and
    // the round with 0 has to leave both as they are.
    controller.mapCanvas->SetActive(false);
    scene->Step();
    EXPECT_EQ(controller.mapCanvas->activeSelf(), stored == 1);
    EXPECT_EQ(controller.menucanvas->activeSelf(), stored != 1);
  }
}

}  // namespace
