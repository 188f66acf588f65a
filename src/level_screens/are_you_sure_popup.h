// The confirmation popup ("Popup/AreYouSurePopup"). Pushed with two or more
// parameters, the first is the close action and the second the confirm
// action; otherwise both are cleared and either button just closes.
#pragma once

#include "engine/event.h"
#include "menus/base_ui_menu.h"
#include "menus/ui_param.h"

namespace engine {
class Button;
}

class AreYouSurePopup : public mProject::BaseUIMenu {
 public:
  void Init(const mProject::UIParams& initParams) override;
  void HandleSafeChoice() override { OnButtonBackClick(); }
  void ButtonSureClick();
  void OnButtonBackClick();

  engine::Button* ButtonClose = nullptr;
  engine::Button* buttonSure = nullptr;
  mProject::UIAction closeCallback;
  mProject::UIAction sureCallback;

 protected:
  void Awake() override;

 private:
  void CloseRunning(mProject::UIAction& action);

  engine::Subscription close_, sure_;
};
