// The rate prompt on the main menu: a panel asking for a store rating. When
// it starts it stays hidden once "rate" is stored; otherwise, when
// "currentLevel" is stored it takes the current level index, and it shows
// the panel when that index is a multiple of 10 and "Win" holds "yes". Rate
// opens the store page (a setting) and stores "rate" = "yes" for good; close
// hides the panel. Nothing in the game writes "currentLevel" or "Win".
#pragma once

#include "engine/event.h"
#include "menus/base_ui_comp.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class RateScript : public mProject::BaseUIComp {
 public:
  static constexpr const char* kRateKey = "rate";
  static constexpr const char* kCurrentLevelKey = "currentLevel";
  static constexpr const char* kWinKey = "Win";

  // The hidden panel and this component under parent.
  static RateScript& Build(engine::GameObject& parent);

  void ButtonRateClick();
  void ButtonCloseClick();

  engine::GameObject* RateObject = nullptr;
  engine::Button* ButtonRate = nullptr;
  engine::Button* ButtonRateClose = nullptr;
  int currentLevel = 0;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Subscription rate_, close_;
};
