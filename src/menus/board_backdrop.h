// Keeps the sprite of its object the size of the running level's board plus
// margin on every side (world units), so the glade under the board frames
// it whatever the level's size and the camera's zoom. The object itself sits
// under the board's centre. Looked at every frame: a resize only when the
// board's rows or columns changed. Without a board of cells the sprite keeps
// its picture's size.
#pragma once

#include "engine/component.h"

class BoardBackdrop : public engine::Component {
 public:
  float margin = 1.2f;

  void Fit();

 protected:
  void LateUpdate() override;

 private:
  int rows_ = -1;
  int columns_ = -1;
};
