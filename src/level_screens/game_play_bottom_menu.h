// The lower part of the in-level display: the settings button and the four
// in-level booster buttons (hammer, boulder, tornado, reset).
//
// Settings: "click", then, while the board allows it (itemGrid::
// canPressSetting), pushes GlobalInfo::UIInGameSettingPopup with no
// parameters. With no such popup template registered the press is logged and
// does nothing more.
#pragma once

#include <vector>

#include "engine/event.h"
#include "engine/math.h"
#include "menus/base_ui_comp.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class InGameBoosterItem;

class GamePlayBottomMenu : public mProject::BaseUIComp {
 public:
  // Layout, reference units: the bar stands on the screen's bottom edge,
  // kUnderBottom of it out of sight, kVisibleHeight shown.
  static constexpr float kVisibleHeight = 220.0f;
  static constexpr float kUnderBottom = 30.0f;
  static constexpr float kSideInset = 24.0f;

  // The bar and its buttons under parent, named "GamePlayBottomMenu".
  static GamePlayBottomMenu& Build(engine::GameObject& parent);

  void OnSettingClick();

  engine::Button* buttonSetting = nullptr;
  std::vector<InGameBoosterItem*> boosters;

 protected:
  void Awake() override;

 private:
  engine::Subscription setting_;
};
