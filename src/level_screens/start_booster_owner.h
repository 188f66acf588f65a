// A screen that holds pre-level booster buttons (the start screen, the lose
// screen): the buttons ask it to refresh their numbers after a purchase and
// close it when they open the booster-buy popup.
#pragma once

namespace mProject {
class BaseUIMenu;
}

class StartBoosterOwner {
 public:
  virtual void UpdateBoosterState() = 0;
  virtual mProject::BaseUIMenu& OwnerScreen() = 0;

 protected:
  ~StartBoosterOwner() = default;
};
