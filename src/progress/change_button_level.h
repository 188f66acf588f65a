// Sits on a level-map element whose appearing or disappearing the level
// buttons answer: each enable and disable raises CoreData::disableLevelButton.
#pragma once

#include "engine/component.h"
#include "progress/core_data.h"

class changeButtonLevel : public engine::Component {
 public:
  void changeLvButton() { CoreData::disableLevelButton.Raise(); }

 protected:
  void OnEnable() override { changeLvButton(); }
  void OnDisable() override { changeLvButton(); }
};
