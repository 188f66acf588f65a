// Base of every game-specific interface component (screens, tutorial
// overlays), so they can be told apart from the engine's own components.
#pragma once

#include "engine/component.h"

namespace mProject {

class BaseUIComp : public engine::Component {};

}  // namespace mProject
