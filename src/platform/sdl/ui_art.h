// Interface pictures: panels and buttons (nine-sliced, so one picture serves
// every size), stars, icons and bar parts. Sizes are a hundredth of their
// native canvas size (engine::Image::kPixelsPerUnit).
//   "ui_panel", "ui_panel_dark", "ui_button_green", "ui_button_blue",
//   "ui_button_red", "ui_bar_back", "ui_bar_fill", "ui_star", "ui_star_empty",
//   "ui_heart", "ui_coin", "ui_close", "ui_lock", "ui_circle"
// and the in-level display's: "ui_hud_panel", "ui_hud_bar" (nine-sliced),
//   "ui_hud_slot" (nine-sliced), "ui_hud_moves", "ui_score_marker", "ui_tick",
//   "ui_hud_gear", "ui_booster_back", "ui_booster_glow", "ui_banner_back",
//   "ui_booster_<hammer|boulder|tornado|reset>" and each with "_on" (armed)
#pragma once

#include <vector>

#include "platform/sdl/art_entry.h"

namespace platform {

class UiArt {
 public:
  static std::vector<ArtEntry> Entries();
};

}  // namespace platform
