// Clips its children to its rectangle (see Clipper). The graphic on the same
// object is the mask's shape; showMaskGraphic = false tells the renderer to
// draw only the children, not the shape itself.
#pragma once

#include "engine/clipper.h"

namespace engine {

class Mask : public Clipper {
 public:
  bool showMaskGraphic = true;
};

}  // namespace engine
