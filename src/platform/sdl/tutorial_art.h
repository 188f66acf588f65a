// The tutorial overlay's pictures. Sizes are a hundredth of their canvas
// size (engine::Image::kPixelsPerUnit).
//   "tutorial_bubble"  the speech bubble (nine-sliced)
//   "tutorial_arrow"   an arrow pointing down (flipped to point up)
//   "tutorial_hand"    a pointing hand, its fingertip at the top
#pragma once

#include <vector>

#include "platform/sdl/art_entry.h"

namespace platform {

class TutorialArt {
 public:
  static std::vector<ArtEntry> Entries();
};

}  // namespace platform
