// The win screen ("Popup/WinPopup"): the level, its stars one by one, the
// score counting up and the first-win bonus. Each showing adds its stars to
// the prize wheel's star count.
//
// Continue (its button, the close button or the back key) works once per
// showing: behind the loading transition it closes this screen, ends the
// level, makes the next level the current one (the last level stays current)
// and goes back to the menu, which grants the bonus.
#pragma once

#include <array>

#include "engine/event.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "menus/base_ui_menu.h"
#include "menus/ui_param.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class WinPopup : public mProject::BaseUIMenu {
 public:
  static constexpr float kStarsAfter = 0.2f;   // the first star comes in
  static constexpr float kStarEvery = 0.5f;    // then one star each
  static constexpr float kScoreCount = 0.8f;   // the score counts up in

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
  std::array<engine::Vec2, 3> DefaultAnchorPositions = {};
  bool isInit = false;
  bool canClick = false;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine ShowStars(int stars);
  void ShowScore(float value);
  static void Continue();

  engine::Subscription continue_;
  engine::Subscription close_;
};
