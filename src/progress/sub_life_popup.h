// The life-lost popup ("Popup/SubLifePopup"), shown after the in-level
// settings' replay took a life: the lives left and the time to the next one.
// It closes itself kShowSeconds of game time after each push; a showing that
// ends earlier (the popup closed by someone else) takes its timer with it,
// so a later push always gets the whole time. The back key does nothing.
//
// While enabled it follows the lives countdown (countDown, CountdownManager's
// LiveCountdown when left null): txtTime shows its time on every tick, and
// at once when it runs or lives are below five, "Full" when lives are full
// and on GameData::OnFullLive; txtLive shows the lives, also on
// GameData::OnLifeChanged. The subscriptions end when it is disabled.
#pragma once

#include "engine/event.h"
#include "engine/routine.h"
#include "menus/base_ui_menu.h"
#include "menus/ui_param.h"

namespace engine {
class Text;
}  // namespace engine
class LocalCountDown;

class SubLifePopup : public mProject::BaseUIMenu {
 public:
  static constexpr float kShowSeconds = 2.5f;
  static constexpr const char* kFullText = "Full";

  void Init(const mProject::UIParams& initParams) override;

  LocalCountDown* countDown = nullptr;
  engine::Text* txtTime = nullptr;
  engine::Text* txtLive = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine CloseLater();
  void ShowLife();

  engine::RoutineHandle closing_;
  engine::Subscription tick_;
  engine::Subscription lifeChanged_;
  engine::Subscription fullLive_;
};
