// The "Well done!" banner ("Popup/CompletePopup") that the board shows for a
// few seconds when the goals are met, before the finishing show. The board
// opens and closes it; it has no buttons and ignores the back key.
#pragma once

#include "menus/base_ui_menu.h"

class CompletePopup : public mProject::BaseUIMenu {
 public:
  static constexpr const char* kText = "Well done!";
};
