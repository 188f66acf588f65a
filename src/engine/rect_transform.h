// The rectangle of an interface object, laid out against its parent's
// rectangle. It works with the object's Transform rather than replacing it:
// the Transform's local position is the pivot's position in the parent's
// local space, and everything here is derived from it.
//
//   anchorMin/anchorMax  corners of the anchor box, as fractions of the parent
//                        rectangle (equal: a point; apart: the size stretches)
//   pivot                the point of this rectangle (fractions of its size)
//                        that sits at the local position; also the centre of
//                        rotation and scale
//   anchoredPosition     the pivot relative to the anchor reference point, the
//                        anchor box point at pivot fractions
//   sizeDelta            size minus the anchor box size
//   rect()               this rectangle in local space (the pivot at 0, 0)
//
// Without a rectangle on the parent, the parent counts as a zero-sized
// rectangle at its origin. A root Canvas drives its own object's rectangle.
//
// Keeping the anchored position. Changing anchors or pivot, a change of the
// parent's size (a canvas resize) and reparenting with the engine's
// GameObject::SetParent all keep anchoredPosition, as a commercial engine
// does for interface objects: each query first moves the local position by
// however far the anchor reference point moved since the last query. Until
// the first query, the local position as built is taken as the anchored
// position. To reparent keeping the world position, use SetParent below.
// Tweens of the local or world position simply move the rectangle.
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/rect.h"

namespace engine {

class Canvas;
class GameObject;

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100.0f, 100.0f};

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // Corners relative to the anchor box corners (lower left, upper right).
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsets(Vec2 min, Vec2 max);
  // Anchors at the parent's corners with zero offsets: covers the parent.
  void Stretch();

  Vec2 size() const;
  Rect rect() const;
  // Lower left, upper left, upper right, lower right, in world space (screen
  // pixels under an overlay canvas).
  std::array<Vec3, 4> GetWorldCorners() const;
  Rect GetWorldRect() const;  // the corners' bounding box
  // Through rotation and scale; a zero scale contains nothing.
  bool ContainsWorldPoint(Vec2 world) const;
  Vec2 WorldToLocal(Vec2 world) const;

  // worldPositionStays = false keeps the anchored position (what interface
  // code usually wants), true keeps the world position.
  void SetParent(GameObject* parent, bool worldPositionStays = false);

  // Brings this rectangle and those above it up to date; queries do it.
  void SyncChain() const;

 private:
  friend class Canvas;

  Rect ParentRect() const;
  Vec2 AnchorReference() const;
  void Sync() const;

  Canvas* drivingCanvas_ = nullptr;   // the root canvas on this object, if any
  mutable Vec2 syncedReference_;      // anchor reference point at the last sync
};

}  // namespace engine
