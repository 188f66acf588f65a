// A level's start screen ("Popup/StartPopup"): the level number, the three
// pre-level boosters, Play and Close. Play refuses without a life (the lives
// popup opens instead and brings this screen back when it closes), runs
// callbackOnPressPlay once, closes the full screens and starts the level
// through the loading transition. Close (and the back key) keeps the
// selection: it is the board's.
//
// Init(initParams) at every push: the first parameter, when it is an action,
// becomes callbackOnPressPlay. The buttons are built the first time the
// screen is enabled; every showing refreshes them.
#pragma once

#include "engine/event.h"
#include "level_screens/start_booster_button.h"
#include "level_screens/start_booster_owner.h"
#include "menus/base_ui_menu.h"
#include "menus/ui_param.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class StartPopup : public mProject::BaseUIMenu, public StartBoosterOwner {
 public:
  void Init(const mProject::UIParams& initParams) override;
  void HandleSafeChoice() override { ButtonCloseClick(); }
  // Builds the buttons once, then UpdateUI.
  void Init();
  void UpdateUI();
  void UpdateBoosterState() override;
  mProject::BaseUIMenu& OwnerScreen() override { return *this; }
  void ButtonPlayClick();
  void ButtonCloseClick();
  void OnLivePopupClose();

  engine::Button* ButtonClose = nullptr;
  engine::Button* ButtonPlay = nullptr;
  engine::Text* TxtLevel = nullptr;
  StartBoosterButtons boosters = {};
  mProject::UIAction callbackOnPressPlay;
  bool isInit = false;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Subscription play_, close_;
};
