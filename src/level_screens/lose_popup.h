// The lose screen ("Popup/LosePopup"): the level, the lives with the time to
// the next one, the pre-level boosters for the next try, Replay and Close.
// A showing takes a life, but not the showing that follows the lives popup
// opened from Replay: that popup's purchase would otherwise be spent at once.
// Replay starts the level again while a life is left, else opens the lives
// popup, whose close shows this screen again. Close goes back to the menu
// behind the loading transition.
//
// Init(initParams): with parameters the lives group shows (the board's and
// the offer's pushes give none); a first parameter false means "no life".
#pragma once

#include "engine/event.h"
#include "level_screens/start_booster_button.h"
#include "level_screens/start_booster_owner.h"
#include "menus/base_ui_menu.h"
#include "menus/ui_param.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class LocalCountDown;

class LosePopup : public mProject::BaseUIMenu, public StartBoosterOwner {
 public:
  static constexpr const char* kFullText = "Full";

  void Init(const mProject::UIParams& initParams) override;
  void HandleSafeChoice() override { OnButtonBackClick(); }
  void InitPopup();
  void UpdateUI();
  void UpdateBoosterState() override;
  mProject::BaseUIMenu& OwnerScreen() override { return *this; }
  void ButtonReplayClick();
  void OnButtonBackClick();
  void OnLivePopupClose();

  engine::Text* txtLevel = nullptr;
  engine::Text* txtLive = nullptr;
  engine::Text* txtTime = nullptr;
  LocalCountDown* countDown = nullptr;
  engine::GameObject* lifeGroup = nullptr;
  engine::Button* buttonReplay = nullptr;
  engine::Button* ButtonClose = nullptr;
  StartBoosterButtons boosters = {};
  bool isInited = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowLife();

  engine::Subscription replay_, close_, lifeChanged_, fullLive_, tick_;
};
