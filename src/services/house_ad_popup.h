// The house advertisement ("HouseAd", always on top): a full screen of our
// own that runs kShowSeconds of game time with a close button. Init
// parameters: 0 the action run when it ran to the end (the reward is
// earned; null for an interstitial), 1 the action run when it closes.
// Closing early forfeits the reward. The back key closes it too.
#pragma once

#include "engine/event.h"
#include "engine/routine.h"
#include "menus/base_ui_menu.h"
#include "menus/ui_param.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class HouseAdPopup : public mProject::BaseUIMenu {
 public:
  static constexpr const char* kIdentifier = "HouseAd";
  static constexpr int kShowSeconds = 5;

  void Init(const mProject::UIParams& initParams) override;
  void HandleSafeChoice() override { ButtonCloseClick(); }
  void ButtonCloseClick();
  bool RanToTheEnd() const { return ranToEnd_; }

  engine::Button* ButtonClose = nullptr;
  engine::Text* txtTime = nullptr;

 protected:
  void Awake() override;

 private:
  engine::Routine Run();

  mProject::UIAction onEarned_, onClosed_;
  engine::RoutineHandle run_;
  engine::Subscription close_;
  bool ranToEnd_ = false;
};
