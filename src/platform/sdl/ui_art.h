// Interface pictures: panels and buttons (nine-sliced, so one picture serves
// every size), stars, icons and bar parts. Sizes are a hundredth of their
// native canvas size (engine::Image::kPixelsPerUnit).
//   "ui_panel", "ui_panel_dark", "ui_button_green", "ui_button_blue",
//   "ui_button_red", "ui_bar_back", "ui_bar_fill", "ui_star", "ui_star_empty",
//   "ui_heart", "ui_coin", "ui_close", "ui_lock", "ui_circle"
#pragma once

#include <vector>

#include "platform/sdl/art_entry.h"

namespace platform {

class UiArt {
 public:
  static std::vector<ArtEntry> Entries();
};

}  // namespace platform
