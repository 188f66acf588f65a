// The world's backdrop of a level, on the root object of the glade and the
// decorations (see world_background.h): its children show only while the
// in-level screen (GlobalInfo::UIGamePlayMenu) is shown, so the menus between
// levels never see them, and the glade's sprite is kept the size of the
// running level's board plus margin on every side (world units), whatever
// the level's size and the camera's zoom. Looked at every frame; children
// are switched and the glade resized only on a change. Without a board of
// cells the glade keeps its picture's size.
#pragma once

#include "engine/component.h"

namespace engine {
class SpriteRenderer;
}

class BoardBackdrop : public engine::Component {
 public:
  engine::SpriteRenderer* glade = nullptr;
  float margin = 1.2f;

  void Fit();

 protected:
  void LateUpdate() override;

 private:
  void Show(bool show);

  int rows_ = -1;
  int columns_ = -1;
  int shown_ = -1;  // -1 not yet decided
};
