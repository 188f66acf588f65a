// Clips its children to its rectangle (see Clipper), with no graphic needed.
#pragma once

#include "engine/clipper.h"

namespace engine {

class RectMask2D : public Clipper {};

}  // namespace engine
