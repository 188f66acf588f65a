// The win screen ("Popup/WinPopup"): the level, the stars, the score and the
// first-win bonus of the level just won. Each showing adds its stars to the
// prize wheel's star count.
//
// Continue (its button, the close button or the back key) works once per
// showing: it ends the level, makes the next level the current one and grants
// the bonus coins. Until the main menu and its map exist, it then starts that
// level at once (or level 1 again past the last level shipped).
#pragma once

#include <array>

#include "menus/base_ui_menu.h"
#include "menus/ui_param.h"
#include "engine/event.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class WinPopup : public mProject::BaseUIMenu {
 public:
  void Init(const mProject::UIParams& initParams) override;
  void HandleSafeChoice() override { OnButtonContinueClick(); }
  void UpdateInfo();
  void OnButtonContinueClick();

  engine::Text* txtLevel = nullptr;
  engine::Text* txtScore = nullptr;
  engine::Text* txtBonus = nullptr;
  std::array<engine::Image*, 3> imgStars = {};
  engine::Button* buttonContinue = nullptr;
  engine::Button* ButtonClose = nullptr;
  bool canClick = false;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Subscription continue_;
  engine::Subscription close_;
};
