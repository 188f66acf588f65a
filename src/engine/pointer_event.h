// What a pointer press tells the component it lands on, and the handler
// interfaces a component implements to receive presses: interface elements
// and world objects with 2D colliders alike.
#pragma once

#include "engine/math.h"

namespace engine {

class GameObject;

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;       // screen pixels, origin at the top-left
  Vec2 pressPosition;  // where the press began
  Vec3 worldPosition;  // the point under the camera, for world objects
  GameObject* pointerPress = nullptr;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};

}  // namespace engine
