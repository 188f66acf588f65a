/*
 * Answers clipping queries from the RectTransform on the same object, looked up at each call, so
 * one added later counts.
 */
#include "engine/clipper.h"

#include "engine/game_object.h"
#include "engine/rect_transform.h"

namespace engine {

Rect Clipper::clipRect() const {
  const RectTransform* r = GetComponent<RectTransform>();
  return r != nullptr ? r->GetWorldRect() : Rect{};
}

bool Clipper::Contains(Vec2 screen) const {
  const RectTransform* r = GetComponent<RectTransform>();
  return r != nullptr && r->ContainsWorldPoint(screen);
}

}  // namespace engine
