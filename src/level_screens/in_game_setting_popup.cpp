/*
 * Builds the in-level settings popup and carries out its choices. Replay and Quit each push a
 * question with two callbacks and then close this popup, so the callbacks capture nothing and use
 * only static or free functions. A confirmed choice goes through BehindLoading, which gives the
 * loading transition one step to run at its start and one for its completion. The music and sound
 * switches write straight to SoundController and are redrawn from it, so the popup holds no copy
 * of their state.
 */
#include "level_screens/in_game_setting_popup.h"

#include <string>

#include "board/game_controller.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "level_screens/in_game_loading.h"
#include "level_screens/menu_return.h"
#include "level_screens/screen_sound.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "menus/ui_layout.h"
#include "progress/game_data.h"
#include "services/sound_controller.h"

namespace {
// Returns the button and hands its "off" mark back through the reference, straight into the
// popup's field. At x -180 and 180 two buttons 320 wide leave a gap of 40 between them.
engine::Button& Switch(engine::GameObject& root, const char* name, const char* label, float x, engine::Image*& off) {
  engine::Button& b = UiLayout::AddButton(root, name, "ui_button_blue", {x, 180}, {320, 150});
  UiLayout::AddText(b.gameObject(), "Label", label, {0, 0}, {300, 110}, 56);
  off = &UiLayout::AddImage(b.gameObject(), "Off", "ui_close", {120, 40}, {70, 70});
  return b;
}

const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UIInGameSettingPopup, [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>().sizeDelta = {860, 900};
      root.AddComponent<engine::Image>("ui_panel").type = engine::Image::Type::Sliced;
      auto& popup = root.AddComponent<InGameSettingPopup>();
      popup._UILayer = mProject::eUILayer::Popup;
      UiLayout::AddText(root, "txtTitle", "Settings", {0, 360}, {700, 120}, 80).color = UiLayout::kPanelText;
      popup.ButtonMusic = &Switch(root, "ButtonMusic", "Music", -180, popup.imgMusicOff);
      popup.ButtonSound = &Switch(root, "ButtonSound", "Sound", 180, popup.imgSoundOff);
      popup.buttonReplay = &UiLayout::AddButton(root, "buttonReplay", "ui_button_green", {0, -40}, {480, 150});
      UiLayout::AddText(popup.buttonReplay->gameObject(), "Label", "Replay", {0, 0}, {440, 110}, 64);
      popup.buttonQuit = &UiLayout::AddButton(root, "buttonQuit", "ui_button_red", {0, -240}, {480, 150});
      UiLayout::AddText(popup.buttonQuit->gameObject(), "Label", "Quit", {0, 0}, {440, 110}, 64);
      popup.ButtonClose = &UiLayout::AddButton(root, "ButtonClose", "ui_close", {370, 400}, {110, 110});
    });

void PushSettingsAgain() { mProject::CanvasManager::Push(GlobalInfo::UIInGameSettingPopup); }

// Runs start behind the loading transition, then completed as it fades out.
void BehindLoading(mProject::UIAction start, mProject::UIAction completed) {
  mProject::BaseUIMenu* pushed = mProject::CanvasManager::Push(GlobalInfo::UIInGameLoading);
  // The cast gives null both when nothing was pushed and when the screen is of another type;
  // either way the steps below still run.
  if (auto* loading = dynamic_cast<InGameLoading*>(pushed)) {
    loading->Load(std::move(start), std::move(completed));
    return;
  }
  // Without the transition both steps run at once, in the same order, so the level still ends.
  // Empty actions are skipped.
  if (start) start();
  if (completed) completed();
}

void EndLevel() {
  if (GameController* controller = GameController::Instance()) controller->StopGame();
}
}  // namespace

void InGameSettingPopup::Awake() {
  // The handlers capture this, so their subscriptions are kept in members of the popup.
  if (buttonReplay != nullptr) replay_ = buttonReplay->onClick.Subscribe([this] { ButtonReplayClick(); });
  if (buttonQuit != nullptr) quit_ = buttonQuit->onClick.Subscribe([this] { ButtonQuitClick(); });
  if (ButtonClose != nullptr) close_ = ButtonClose->onClick.Subscribe([this] { OnButtonCloseClick(); });
  if (ButtonMusic != nullptr) music_ = ButtonMusic->onClick.Subscribe([this] { ButtonMusicClick(); });
  if (ButtonSound != nullptr) sound_ = ButtonSound->onClick.Subscribe([this] { ButtonSoundClick(); });
}

// The settings may have changed since the popup was last shown, so the marks are read again each
// time it is enabled.
void InGameSettingPopup::OnEnable() { ShowSwitches(); }

void InGameSettingPopup::ShowSwitches() {
  if (imgMusicOff != nullptr) imgMusicOff->gameObject().SetActive(!SoundController::IsMusicOn());
  if (imgSoundOff != nullptr) imgSoundOff->gameObject().SetActive(!SoundController::IsSoundOn());
}

void InGameSettingPopup::ButtonMusicClick() {
  // The setting changes first, so the click is asked for under the new setting and ShowSwitches
  // reads the new value.
  SoundController::SetIsMusicOn(!SoundController::IsMusicOn());
  PlayScreenSound(scene(), "click");
  ShowSwitches();
}

void InGameSettingPopup::ButtonSoundClick() {
  SoundController::SetIsSoundOn(!SoundController::IsSoundOn());
  PlayScreenSound(scene(), "click");
  ShowSwitches();
}

void InGameSettingPopup::OnButtonCloseClick() {
  PlayScreenSound(scene(), "click");
  Pop();
}

void InGameSettingPopup::ButtonReplayClick() {
  PlayScreenSound(scene(), "click");
  // The order of the two callbacks matters: the first leads back to these settings, the second
  // carries out the replay.
  mProject::CanvasManager::Push(GlobalInfo::UIAreYouSurePopup, {[] { PushSettingsAgain(); }, [] { ConfirmReplay(); }});
  Pop();
}

void InGameSettingPopup::ButtonQuitClick() {
  PlayScreenSound(scene(), "click");
  mProject::CanvasManager::Push(GlobalInfo::UIAreYouSurePopup, {[] { PushSettingsAgain(); }, [] { ConfirmQuit(); }});
  Pop();
}

// The life is taken here and not in a callback: with the transition running, this happens before
// the level ends behind it. A player with 5 lives sees 4 while the fade is still under way.
void InGameSettingPopup::ConfirmReplay() {
  if (GameController* controller = GameController::Instance()) controller->StopBackgroundMusic();
  BehindLoading(
      [] {
        // The level is stopped before ReturnToMenu, so the menu does not open over a running game.
        EndLevel();
        ReturnToMenu(true);
      },
      [] { PlayMenuMusic(); });
  if (GameData* data = GameData::Instance()) data->SetLife(data->Life() - 1);
  mProject::CanvasManager::Push(GlobalInfo::UISubLifePopup);
}

// Unlike a replay, nothing is taken at once. The life goes in the completed step, when the
// transition starts to fade out, and the life-lost display follows on the menu.
void InGameSettingPopup::ConfirmQuit() {
  if (GameController* controller = GameController::Instance()) controller->StopBackgroundMusic();
  BehindLoading(
      [] {
        EndLevel();
        ReturnToMenu();
      },
      [] {
        // The life is taken before ShowSubLifeOnMenu is called, so the count is already lowered by
        // then.
        if (GameData* data = GameData::Instance()) data->SetLife(data->Life() - 1);
        ShowSubLifeOnMenu();
        PlayMenuMusic();
      });
}
