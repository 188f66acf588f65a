/*
 * Turns drags, wheel steps and leftover velocity into anchored positions for the content.
 * UpdateBounds measures view and content in the view's local space, CalculateOffset gives the
 * correction a proposed move needs at the edges, and SetContentAnchoredPosition writes the result
 * and measures again. The pointer handlers apply the drag itself, while LateUpdate handles spring,
 * inertia, the velocity estimate and the change event. The cached bounds are only as fresh as the
 * last UpdateBounds, so it has to run before they are used.
 */
#include "engine/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"

namespace engine {
namespace {

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// A critically damped spring towards target, as the elastic edge uses.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps the division below finite when elasticity is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x). From rest at 0 towards 100, with smoothTime 0.1 and dt 0.02, x is 0.4
  // and decay about 0.67, so out is about 6.2 and velocity about 536.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  if ((target - current > 0.0f) == (out > target)) {  // overshot
    out = target;
    velocity = 0.0f;
  }
  return out;
}

// How far an elastic edge gives for a pull of overStretch.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  // The give grows ever more slowly and stays below viewSize: in a view of 1000, a pull of 100
  // yields about 52 and a pull of 1000 about 355.
  const float give = 1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f);
  return give * viewSize * (overStretch < 0.0f ? -1.0f : 1.0f);
}

}  // namespace

const RectTransform* ScrollRect::viewRect() const {
  return viewport != nullptr ? viewport : GetComponent<RectTransform>();
}

void ScrollRect::UpdateBounds() const {
  const RectTransform* view = viewRect();
  viewBounds_ = view != nullptr ? view->rect() : Rect{};
  if (content == nullptr || view == nullptr) {
    contentBounds_ = {};
    return;
  }
  const auto corners = content->GetWorldCorners();
  // Starts from a real corner, since starting from zero would stretch the box to the view's
  // origin.
  Vec2 lo = view->WorldToLocal(corners[0].xy()), hi = lo;
  for (const Vec3& c : corners) {
    const Vec2 p = view->WorldToLocal(c.xy());
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Content smaller than the view acts as large as the view, placed by its pivot.
  Vec2 size = hi - lo;
  Vec2 center = (lo + hi) * 0.5f;
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = At(viewBounds_.size(), axis) - At(size, axis);
    if (excess > 0.0f) {
      // Content 100 high in a view of 400 with pivot y 1 has an excess of 300: the centre drops by
      // 150, so the top edge stays and the extra height goes below.
      At(center, axis) -= excess * (At(content->pivot, axis) - 0.5f);
      At(size, axis) = At(viewBounds_.size(), axis);
    }
  }
  contentBounds_ = {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  // delta is a move not yet made; zero asks about the present place. With the view at 0..100 and
  // content at 0..300, a delta of 20 on x returns -20. UpdateBounds makes content at least as
  // large as the view, so both edges of an axis cannot be uncovered at once.
  const Vec2 lo = contentBounds_.min() + delta, hi = contentBounds_.max() + delta;
  if (horizontal) {
    const float toMin = viewBounds_.xMin() - lo.x, toMax = viewBounds_.xMax() - hi.x;
    if (toMin < -0.001f) offset.x = toMin;
    else if (toMax > 0.001f) offset.x = toMax;
  }
  if (vertical) {
    const float toMin = viewBounds_.yMin() - lo.y, toMax = viewBounds_.yMax() - hi.y;
    if (toMax > 0.001f) offset.y = toMax;
    else if (toMin < -0.001f) offset.y = toMin;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  const Vec2 now = content->anchoredPosition();
  // A locked axis keeps its present value, whatever the caller worked out for it.
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position == now) return;
  content->SetAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::UpdatePrevData() {
  prevPosition_ = content != nullptr ? content->anchoredPosition() : Vec2{};
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
}

void ScrollRect::OnEnable() {
  UpdateBounds();
  UpdatePrevData();
}

// Again at Start: content and viewport are usually set after the component
// was added, which already enabled it.
void ScrollRect::Start() {
  UpdateBounds();
  UpdatePrevData();
}

void ScrollRect::OnDisable() {
  // Left set, it would hold back the spring and inertia in LateUpdate after the next enabling.
  dragging_ = false;
  velocity = {};
}

void ScrollRect::LateUpdate() {
  if (content == nullptr) return;
  UpdateBounds();
  const float dt = scene().time().unscaledDeltaTime;
  const Vec2 offset = CalculateOffset({});
  if (!dragging_ && dt > 0.0f && (offset != Vec2{} || velocity != Vec2{})) {
    Vec2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& v = At(velocity, axis);
      if (movementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
        // The target is the position at which the edge is met again, worked out anew each frame.
        At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), v, elasticity, dt);
        if (std::fabs(v) < 1.0f) v = 0.0f;
      } else if (inertia) {
        // Raising to the power dt makes the decay independent of frame rate: two frames of 0.5 s
        // each keep about 0.367, together 0.135.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1.0f) v = 0.0f;
        At(position, axis) += v * dt;
      } else {
        v = 0.0f;
      }
    }
    if (movementType == MovementType::Clamped) {
      // Tests the move before it is made, so clamped content is never written past the edge here.
      const Vec2 clamp = CalculateOffset(position - content->anchoredPosition());
      position = position + clamp;
      // Stopped by the edge: the fling is over on that axis.
      if (clamp.x != 0.0f) velocity.x = 0.0f;
      if (clamp.y != 0.0f) velocity.y = 0.0f;
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0.0f) {
    const Vec2 moved = (content->anchoredPosition() - prevPosition_) / dt;
    // Moves a share of the way to the latest speed, 20 % at dt 0.02, so one jerky frame does not
    // decide the fling and holding still lets the velocity die down.
    velocity = velocity + (moved - velocity) * std::min(dt * 10.0f, 1.0f);
  }
  if (viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
      content->anchoredPosition() != prevPosition_) {
    // The baseline is renewed before the event, so content moved by a listener counts as a change
    // in the next frame.
    UpdatePrevData();
    onValueChanged.Raise(normalizedPosition());
  }
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData& /*eventData*/) { velocity = {}; }

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
  const RectTransform* view = viewRect();
  if (content == nullptr || view == nullptr) return;
  UpdateBounds();
  pointerStartLocal_ = view->WorldToLocal(eventData.position);
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
  const RectTransform* view = viewRect();
  if (!dragging_ || content == nullptr || view == nullptr) return;
  UpdateBounds();
  const Vec2 pointerDelta = view->WorldToLocal(eventData.position) - pointerStartLocal_;
  // Measured from the start of the drag rather than step by step, so after a pull past the edge
  // the content meets the pointer at the same spot again.
  Vec2 position = contentStartPosition_ + pointerDelta;
  const Vec2 offset = CalculateOffset(position - content->anchoredPosition());
  // This puts the content exactly at the edge; an Elastic view then gives back part of the pull.
  // In a view of 1000, an offset of -100 ends about 52 past the edge.
  position = position + offset;
  if (movementType == MovementType::Elastic) {
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.width);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& /*eventData*/) { dragging_ = false; }

void ScrollRect::OnScroll(const PointerEventData& eventData) {
  if (content == nullptr) return;
  UpdateBounds();
  // y is negated, so a positive scrollDelta.y lowers the content.
  Vec2 delta{eventData.scrollDelta.x, -eventData.scrollDelta.y};
  // A one-axis view takes either wheel axis, whichever moved more.
  if (vertical && !horizontal) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  } else if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  Vec2 position = content->anchoredPosition() + delta * scrollSensitivity;
  // An Elastic view may go past the edge here; LateUpdate springs it back.
  if (movementType == MovementType::Clamped)
    position = position + CalculateOffset(position - content->anchoredPosition());
  SetContentAnchoredPosition(position);
}

float ScrollRect::NormalizedAxis(int axis) const {
  UpdateBounds();
  const float contentSize = At(contentBounds_.size(), axis), viewSize = At(viewBounds_.size(), axis);
  const float contentMin = At(contentBounds_.min(), axis), viewMin = At(viewBounds_.min(), axis);
  // Nothing to scroll, and the division below would be by about zero.
  if (contentSize <= viewSize + 0.001f) return viewMin > contentMin ? 1.0f : 0.0f;
  // Content of 1000 starting 150 below a view of 400 reads 150 / 600 = 0.25.
  return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
  if (content == nullptr) return;
  UpdateBounds();
  const float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
  // The inverse of NormalizedAxis: 0.25 with 600 hidden puts the content's start 150 before the
  // view's. value is not limited to 0..1.
  const float wantedMin = At(viewBounds_.min(), axis) - value * hidden;
  Vec2 position = content->anchoredPosition();
  const float target = At(position, axis) - At(contentBounds_.min(), axis) + wantedMin;
  if (std::fabs(At(position, axis) - target) > 0.01f) {
    At(position, axis) = target;
    // Written directly, so this also moves an axis that is locked for dragging.
    content->SetAnchoredPosition(position);
    At(velocity, axis) = 0.0f;
    UpdateBounds();
  }
}

Vec2 ScrollRect::normalizedPosition() const { return {NormalizedAxis(0), NormalizedAxis(1)}; }
void ScrollRect::SetNormalizedPosition(Vec2 position) {
  // Each call measures anew, so the second axis sees the content where the first left it.
  SetNormalizedAxis(position.x, 0);
  SetNormalizedAxis(position.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() const { return NormalizedAxis(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float position) { SetNormalizedAxis(position, 0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedAxis(1); }
void ScrollRect::SetVerticalNormalizedPosition(float position) { SetNormalizedAxis(position, 1); }

}  // namespace engine
