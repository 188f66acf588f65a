// The loading transition ("InGameLoading"), on the always-on-top layer so the
// screens it brings in cannot close it. Load, all on real time: fade in over
// kFade; then onLoadingStart; kHold later onLoadingCompleted and the fade
// out; closed kFade after that (0.3 s, 1.3 s and 1.6 s from the start).
// A picture drawn at random from sprites shows with its name in capitals.
#pragma once

#include <string>
#include <vector>

#include "engine/routine.h"
#include "menus/base_ui_menu.h"
#include "menus/ui_param.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

class InGameLoading : public mProject::BaseUIMenu {
 public:
  static constexpr float kFade = 0.3f;
  static constexpr float kHold = 1.0f;

  void Load(mProject::UIAction onStartLoading, mProject::UIAction onCompleted);
  // Not closed by the back key: it ends by itself.
  void HandleSafeChoice() override {}

  engine::Image* img = nullptr;
  std::vector<std::string> sprites = {"loading_meadow", "loading_orchard", "loading_pond"};
  engine::CanvasGroup* canvasGroup = nullptr;
  engine::Text* text = nullptr;
  mProject::UIAction onLoadingStart;
  mProject::UIAction onLoadingCompleted;

 private:
  engine::Routine Run();
};
