/*
 * Answers a graphic's questions by looking up components: its own rectangle, and the groups and
 * clippers that affect it.
 */
#include "engine/graphic.h"

#include "engine/canvas_group.h"
#include "engine/clipper.h"
#include "engine/game_object.h"
#include "engine/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

bool Graphic::ContainsScreenPoint(Vec2 screen) const {
  const RectTransform* r = rectTransform();
  return r != nullptr && r->ContainsWorldPoint(screen);
}

Color Graphic::effectiveColor() const {
  Color c = color;
  c.a *= CanvasGroup::AlphaAt(gameObject());
  return c;
}

bool Graphic::GetClipRect(Rect& clip) const {
  bool clipped = false;
  // Starts at the parent, so a clipper on the graphic's own object does not clip it.
  for (const GameObject* o = gameObject().parent(); o != nullptr; o = o->parent()) {
    const Clipper* c = o->GetComponent<Clipper>();
    if (c == nullptr || !c->isActiveAndEnabled()) continue;
    const Rect r = c->clipRect();
    // The first clipper overwrites whatever the caller passed in; later ones narrow it.
    clip = clipped ? Rect::Intersect(clip, r) : r;
    clipped = true;
  }
  return clipped;
}

}  // namespace engine
