// The pointer handler interfaces, one family kept together like the events
// they answer. A component implements the ones it wants; PointerInput finds
// the handling object by walking up from the object under the pointer to the
// first one with an enabled component implementing the interface, and calls
// every such component on it.
//
//   down             the pointer went down over it
//   up               the pointer that went down over it came up (anywhere)
//   click            down and up over the same handling object, with no drag
//                    taking the press away in between
//   potential drag   a drag may start (a scroll view stops its fling)
//   begin/drag/end   the pointer moved past the drag threshold; once dragging
//                    begins on another object than the pressed one, the
//                    pressed one gets its up and no click
//   scroll           a mouse wheel over it
#pragma once

#include "engine/pointer_event_data.h"

namespace engine {

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(const PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& eventData) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEventData& eventData) = 0;
};

}  // namespace engine
