// The level's finish banner ("Popup/StartAnimFinshPopup"): when a level is won
// the board pushes it and calls ShowFinish, whose callback lets the win screen
// follow. The banner plays kFinishSeconds of game time, then runs the callback
// and closes. A banner closed early (the level stopped) runs the callback as
// it goes, so whoever waits on it is never left waiting.
#pragma once

#include "engine/routine.h"
#include "menus/base_ui_menu.h"
#include "menus/ui_param.h"

namespace engine {
class Text;
}

class StartAnimFinshPopup : public mProject::BaseUIMenu {
 public:
  static constexpr float kFinishSeconds = 4.47f;  // the length of the "finish" animation
  static constexpr const char* kFinishText = "Level complete!";

  void ShowFinish(mProject::UIAction callBack);
  // Not closed by the back key: the banner ends by itself.
  void HandleSafeChoice() override {}

  engine::Text* txtBanner = nullptr;

 protected:
  void OnDisable() override;

 private:
  engine::Routine Finish();
  void RunCallback();

  mProject::UIAction onShowFinishComplete_;
};
