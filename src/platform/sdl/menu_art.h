// Pictures of the menus around the map: the splash, the main menu's and the
// settings' icons, and the colour symbols of the shapes switch. Sizes are a
// hundredth of their native canvas size.
//   "splash_back", "splash_logo", "ui_trophy", "ui_wheel", "ui_megaphone",
//   "ui_mail", "ui_music", "ui_sound", "ui_shapes",
//   "shape_<blue|green|yellow|pink|red>" (drawn over a box, disc or goal icon
//   of that colour while the shapes switch is on)
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/art_entry.h"

namespace platform {

class MenuArt {
 public:
  static std::vector<ArtEntry> Entries();
  // The symbol drawn over this sprite when shapes are on ("box_red_bomb" ->
  // "shape_red"); empty for sprites of no colour.
  static std::string ShapeFor(std::string_view sprite);
};

}  // namespace platform
