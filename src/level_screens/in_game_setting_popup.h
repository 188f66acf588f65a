// The in-level settings ("Popup/InGameSettingPopup"): music and sound
// switches, Replay and Quit, each asking first. A confirmed Replay stops the
// music, takes a life at once (with the life-lost popup) and, behind the
// loading transition, ends the level and opens its start screen again. A
// confirmed Quit ends the level behind the transition and takes the life
// when it is over. Cancelling either brings these settings back.
#pragma once

#include "engine/event.h"
#include "menus/base_ui_menu.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class InGameSettingPopup : public mProject::BaseUIMenu {
 public:
  void HandleSafeChoice() override { OnButtonCloseClick(); }
  void ButtonReplayClick();
  void ButtonQuitClick();
  void OnButtonCloseClick();
  void ButtonMusicClick();
  void ButtonSoundClick();

  engine::Button* buttonReplay = nullptr;
  engine::Button* buttonQuit = nullptr;
  engine::Button* ButtonClose = nullptr;
  engine::Button* ButtonMusic = nullptr;
  engine::Button* ButtonSound = nullptr;
  engine::Image* imgMusicOff = nullptr;  // struck through while the switch is off
  engine::Image* imgSoundOff = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void ShowSwitches();
  static void ConfirmReplay();
  static void ConfirmQuit();

  engine::Subscription replay_, quit_, close_, music_, sound_;
};
