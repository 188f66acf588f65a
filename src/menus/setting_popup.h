// The main menu's settings ("Popup/SettingPopup"): the music, sound,
// shapes and shake switches, the feedback mail and close. Music plays the click and
// then flips (the music stops or starts at once); sound flips first and then
// plays the click, so switching sound on is heard and switching it off is
// not. Feedback opens the mail handler with a prepared subject and body.
#pragma once

#include <string>
#include <string_view>

#include "engine/event.h"
#include "menus/base_ui_menu.h"

namespace engine {
class Button;
}  // namespace engine
class ButtonToggle;

class SettingPopup : public mProject::BaseUIMenu {
 public:
  static constexpr const char* kSubject = "Feedback Meadow Mayhem .";
  static constexpr const char* kBody = "please tell us what we can improve in the game.";

  void HandleSafeChoice() override { ButtonCloseClick(); }
  void ButtonSupportClick();
  void ButtonCloseClick();
  void ButtonMusicClick();
  void ButtonSoundClick();
  void ButtonShapesClick();
  void ButtonShakeClick();

  // Escapes text for an address: letters, digits and "-_.~" stay, a space
  // becomes "%20", every other byte "%XX".
  static std::string MyEscapeURL(std::string_view url);
  // "mailto:<address>?subject=...&body=..." with both escaped.
  static std::string MailLink(std::string_view address);

  engine::Button* ButtonSupport = nullptr;
  engine::Button* ButtonClose = nullptr;
  ButtonToggle* ButtonMusic = nullptr;
  ButtonToggle* ButtonSound = nullptr;
  ButtonToggle* ButtonShapes = nullptr;
  ButtonToggle* ButtonShake = nullptr;

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void ShowSwitches();

  engine::Subscription support_, close_, music_, sound_, shapes_, shake_;
};
