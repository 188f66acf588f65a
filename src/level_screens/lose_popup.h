// The lose screen ("Popup/LosePopup"): every showing takes a life. Replay
// starts the level again while a life is left, else opens the lives popup,
// whose close shows this screen again. Until the main menu exists, Close
// replays too (there is nowhere else to go).
#pragma once

#include "engine/event.h"
#include "menus/base_ui_menu.h"
#include "menus/ui_param.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class LosePopup : public mProject::BaseUIMenu {
 public:
  void Init(const mProject::UIParams& initParams) override;
  void HandleSafeChoice() override { OnButtonBackClick(); }
  void ButtonReplayClick();
  void OnButtonBackClick();
  void OnLivePopupClose();

  engine::Text* txtLevel = nullptr;
  engine::Text* txtLive = nullptr;
  engine::Button* buttonReplay = nullptr;
  engine::Button* ButtonClose = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowLife();

  engine::Subscription replay_;
  engine::Subscription close_;
  engine::Subscription lifeChanged_;
};
