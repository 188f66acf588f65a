// The promotion popup ("Popup/PomPopup"): the game's community page. Enter
// now opens it in the platform's browser (the address is a setting); close
// and the back key play the click and close.
#pragma once

#include "engine/event.h"
#include "menus/base_ui_menu.h"

namespace engine {
class Button;
}  // namespace engine

class PomPopup : public mProject::BaseUIMenu {
 public:
  void HandleSafeChoice() override { ButtonCloseClick(); }
  void OnButtonEnterNowClicked();
  void ButtonCloseClick();

  engine::Button* ButtonClose = nullptr;
  engine::Button* EnterNow = nullptr;

 protected:
  void Awake() override;

 private:
  engine::Subscription close_, enter_;
};
