// What a pointer handler learns about one pointer (a touch or the mouse).
// Positions are screen pixels, origin at the lower left.
#pragma once

#include "engine/math.h"

namespace engine {

class GameObject;

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;       // now
  Vec2 delta;          // since this pointer's previous event
  Vec2 pressPosition;  // where it went down
  Vec2 scrollDelta;    // wheel steps, for scroll handlers
  // Where the front-most object under the pointer was hit: screen pixels for
  // the interface (canvas world space), world units for a collider.
  Vec3 worldPosition;
  bool overInterface = false;  // that object is an interface graphic

  GameObject* pointerCurrentRaycast = nullptr;  // front-most object under the pointer
  GameObject* pointerPressRaycast = nullptr;    // the same, when it went down
  GameObject* pointerPress = nullptr;           // the object whose handler took the press
  GameObject* pointerDrag = nullptr;            // the object whose handler may drag
  bool dragging = false;
  bool eligibleForClick = false;  // no drag has taken the press away
};

}  // namespace engine
