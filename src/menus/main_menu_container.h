// A horizontal strip of pages inside a vertical scroll view. When it starts
// it waits for the end of the first frame, then shows the top of the scroll
// view at rest. UpdateSize (only while IsUse) gives every page this
// component's size and lays them side by side, page i at x = i times the
// width (truncated to whole units), and sizes the strip to hold them all.
#pragma once

#include <vector>

#include "engine/routine.h"
#include "menus/base_ui_comp.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

class MainMenuContainer : public mProject::BaseUIComp {
 public:
  void UpdateSize();

  std::vector<engine::RectTransform*> Rects;
  bool IsUse = true;
  engine::RectTransform* Container = nullptr;
  engine::RectTransform* ScrollRect = nullptr;
  engine::ScrollRect* Scroll = nullptr;

 protected:
  void Start() override;

 private:
  engine::Routine ScrollToTop();
};
