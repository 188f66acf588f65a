// A scroll view: dragging inside it moves content (a RectTransform, a child
// of the viewport) within viewport (this object's rectangle when null).
//
//   drag       the content follows the pointer on the enabled axes; past the
//              edges an Elastic view gives way less and less, a Clamped one
//              not at all
//   release    with inertia, the content keeps the drag's velocity, which
//              decays by decelerationRate per second (0.135: 13.5 % left
//              after one second) and stops below 1 unit per second; an
//              Elastic view springs back over about elasticity seconds
//   press      stops a moving content at once
//   wheel      moves it by scrollSensitivity units per step
// Motion runs in LateUpdate on the unscaled frame time, so a paused game
// still scrolls. velocity is in content units per second, normalized
// positions go 0..1 (vertical: 0 bottom, 1 top; content no larger than the
// view reads 0 or 1). onValueChanged carries normalizedPosition in the
// LateUpdate of any frame in which the content or the view moved or resized
// (compared with the state at Start or the last enabling).
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/pointer_handlers.h"
#include "engine/rect.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float position);
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);

  bool isDragging() const { return dragging_; }
  void StopMovement() { velocity = {}; }

  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1.0f;
  Vec2 velocity;
  Event<Vec2> onValueChanged;

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnInitializePotentialDrag(const PointerEventData& eventData) override;
  void OnBeginDrag(const PointerEventData& eventData) override;
  void OnDrag(const PointerEventData& eventData) override;
  void OnEndDrag(const PointerEventData& eventData) override;
  void OnScroll(const PointerEventData& eventData) override;

 private:
  const RectTransform* viewRect() const;
  void UpdateBounds() const;
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentAnchoredPosition(Vec2 position);
  float NormalizedAxis(int axis) const;
  void SetNormalizedAxis(float value, int axis);
  void UpdatePrevData();

  mutable Rect viewBounds_;
  mutable Rect contentBounds_;
  Rect prevViewBounds_;
  Rect prevContentBounds_;
  Vec2 prevPosition_;
  Vec2 pointerStartLocal_;
  Vec2 contentStartPosition_;
  bool dragging_ = false;
};

}  // namespace engine
