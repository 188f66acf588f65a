// Base of the tutorial overlay's views: each knows the overlay it belongs to.
#pragma once

#include "menus/base_ui_comp.h"

class TutorialManager;

class BaseTutorial : public mProject::BaseUIComp {
 public:
  TutorialManager* Manager = nullptr;
};
