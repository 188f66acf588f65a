// The notice for a tap on a level that is still locked
// ("Popup/NeedUnlockPopup"). Its close button and the back key close it.
#pragma once

#include "engine/event.h"
#include "menus/base_ui_menu.h"

namespace engine {
class Button;
}  // namespace engine

class NeedUnlockPopup : public mProject::BaseUIMenu {
 public:
  void HandleSafeChoice() override { Pop(); }
  void ButtonCloseClick();

  engine::Button* ButtonClose = nullptr;
  engine::Button* ButtonOk = nullptr;

 protected:
  void Awake() override;

 private:
  engine::Subscription close_, ok_;
};
