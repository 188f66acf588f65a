/*
 * Works out an interface rectangle's size, position and world corners from its anchors, pivot and
 * sizeDelta. Sizes come by recursion up the parents and never depend on positions. Positions go
 * through Sync, which adds the anchor reference's movement to the Transform's local position and
 * remembers the reference in syncedReference_. World-space queries call SyncChain first, since an
 * ancestor that is out of date would displace the result.
 */
#include "engine/rect_transform.h"

#include <algorithm>

#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/transform.h"

namespace engine {
namespace {

constexpr Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

const RectTransform* ParentRectTransform(const Component& c) {
  const GameObject* parent = c.gameObject().parent();
  return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

Rect RectTransform::ParentRect() const {
  const RectTransform* parent = ParentRectTransform(*this);
  return parent != nullptr ? parent->rect() : Rect{};
}

// The canvas is refreshed before any field is read, because it drives this rectangle. With anchors
// at 0 and 1, a parent 800 wide and a sizeDelta of -20, the width is -20 + 1 * 800 = 780.
Vec2 RectTransform::size() const {
  if (drivingCanvas_ != nullptr) drivingCanvas_->Refresh();
  const RectTransform* parent = ParentRectTransform(*this);
  const Vec2 parentSize = parent != nullptr ? parent->size() : Vec2{};
  return sizeDelta + Mul(anchorMax - anchorMin, parentSize);
}

Rect RectTransform::rect() const {
  const Vec2 s = size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
  const Rect parent = ParentRect();
  // With anchors at 0.25 and 0.75, pivot 0 and a parent spanning -400 to 400, the fraction is 0.25
  // and the reference -400 + 200 = -200.
  const Vec2 fraction = anchorMin + Mul(anchorMax - anchorMin, pivot);
  return parent.min() + Mul(fraction, parent.size());
}

void RectTransform::Sync() const {
  if (drivingCanvas_ != nullptr) drivingCanvas_->Refresh();
  const Vec2 reference = AnchorReference();
  if (reference == syncedReference_) return;
  // Adding the difference, rather than assigning a position, keeps whatever else has moved the
  // Transform since the last sync.
  Vec3& local = transform().localPosition;
  local.x += reference.x - syncedReference_.x;
  local.y += reference.y - syncedReference_.y;
  syncedReference_ = reference;
}

void RectTransform::SyncChain() const {
  // Sync reads only sizes, never positions, so the order does not matter.
  for (const GameObject* o = &gameObject(); o != nullptr; o = o->parent())
    if (const RectTransform* r = o->GetComponent<RectTransform>()) r->Sync();
}

Vec2 RectTransform::anchoredPosition() const {
  Sync();
  return transform().localPosition.xy() - syncedReference_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  Sync();
  Vec3& local = transform().localPosition;
  local.x = syncedReference_.x + position.x;
  local.y = syncedReference_.y + position.y;
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta, pivot); }

Vec2 RectTransform::offsetMax() const {
  return anchoredPosition() + Mul(sizeDelta, Vec2{1.0f - pivot.x, 1.0f - pivot.y});
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // sizeDelta must be set first, as the position depends on it. Offsets 10 and -10 with pivot 0.5
  // give sizeDelta -20 and position 0, from which offsetMin returns 10 again.
  sizeDelta = max - min;
  SetAnchoredPosition(min + Mul(sizeDelta, pivot));
}

void RectTransform::Stretch() {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  SetOffsets({}, {});
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
  SyncChain();
  const Rect r = rect();
  const Affine2D m = transform().LocalToWorld();
  return {m.Apply({r.xMin(), r.yMin(), 0.0f}), m.Apply({r.xMin(), r.yMax(), 0.0f}),
          m.Apply({r.xMax(), r.yMax(), 0.0f}), m.Apply({r.xMax(), r.yMin(), 0.0f})};
}

Rect RectTransform::GetWorldRect() const {
  const std::array<Vec3, 4> c = GetWorldCorners();
  float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
  for (const Vec3& p : c) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

Vec2 RectTransform::WorldToLocal(Vec2 world) const {
  SyncChain();
  return transform().InverseTransformPoint(Vec3(world)).xy();
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
  SyncChain();
  // A collapsed axis makes the inverse non-finite, and NaN compares false.
  const Affine2D m = transform().LocalToWorld();
  if (m.a * m.d - m.b * m.c == 0.0f) return false;
  return rect().Contains(m.ApplyInverse(Vec3(world)).xy());
}

void RectTransform::SetParent(GameObject* parent, bool worldPositionStays) {
  // Both chains are settled before the move, so pending anchor changes count under the old parent.
  // When the world position need not stay, the old reference is kept and the next Sync adds the
  // difference between the two parents.
  SyncChain();
  if (parent != nullptr)
    if (const RectTransform* p = parent->GetComponent<RectTransform>()) p->SyncChain();
  gameObject().SetParent(parent, worldPositionStays);
  // The engine already placed it; record the new reference so nothing shifts.
  if (worldPositionStays) syncedReference_ = AnchorReference();
}

}  // namespace engine
