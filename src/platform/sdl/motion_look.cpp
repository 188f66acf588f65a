/*
 * Works out how items on the board are squashed, pulsed and followed by ghosts. Observe walks the
 * scene and calls Trail to record places; ShapeOf only reads. Tracks live in a fixed array and are
 * matched by object and frame number, so both functions depend on frame_ moving on between frames.
 */
#include "platform/sdl/motion_look.h"

#include <algorithm>
#include <cmath>

#include "engine/animation_clip_player.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "items/item.h"
#include "items/special_item.h"

namespace platform {
namespace {

// Null unless s is the item's main image, so its other sprites get neither shape nor trail.
const Item* ItemOf(const engine::GameObject& o, const engine::SpriteRenderer& s) {
  const Item* item = o.GetComponent<Item>();
  return item != nullptr && item->image == &s ? item : nullptr;
}

void ObserveTree(MotionLook& look, const engine::GameObject& o, std::array<engine::Vec3, MotionLook::kTrail>& scratch) {
  // Returning here skips the children too.
  if (!o.activeInHierarchy() || o.GetComponent<engine::Canvas>() != nullptr) return;
  if (const Item* item = o.GetComponent<Item>(); item != nullptr && item->image != nullptr)
    look.Trail(o, *item->image, scratch);
  for (std::size_t i = 0; i < o.childCount(); ++i) ObserveTree(look, *o.GetChild(i), scratch);
}

}  // namespace

void MotionLook::Observe(const engine::Scene& scene) {
  // Trail needs somewhere to copy to; the result is dropped, as only the recording matters.
  std::array<engine::Vec3, kTrail> scratch;
  for (std::size_t i = 0; i < scene.rootCount(); ++i) ObserveTree(*this, *scene.GetRoot(i), scratch);
}

MotionLook::Shape MotionLook::ShapeOf(const engine::GameObject& o, const engine::SpriteRenderer& s) const {
  Shape shape;
  const Item* item = ItemOf(o, s);
  if (item == nullptr) return shape;
  if (const auto* clip = o.GetComponent<engine::AnimationClipPlayer>(); clip != nullptr && clip->IsPlaying("Landing")) {
    // The lower bound avoids dividing by a length of zero.
    const float length = std::max(clip->ClipLength("Landing"), 1e-3f);
    const float t = std::clamp(clip->time() / length, 0.0f, 1.0f);
    // Flattest at once, a small rebound past square, settled at the end.
    const float k = std::cos(t * engine::mathf::kPi * 1.5f) * (1.0f - t);
    // k starts at 1, crosses zero a third of the way, is -1/3 at two thirds and ends at 0.
    shape.sy = 1.0f - kLandingSquash * k;
    shape.sx = 1.0f + kLandingSquash * 0.6f * k;
    // Half the change in height is how far the lower edge of a unit-high picture moves when scaled
    // about its centre.
    shape.lift = (shape.sy - 1.0f) * 0.5f;
    return shape;
  }
  if (dynamic_cast<const SpecialItem*>(item) != nullptr && !item->isActiveSpecial && !item->isCollecting) {
    // Out of step across the board, so the power-ups do not beat together.
    const engine::Vec3 at = o.transform().position();
    const float phase = (at.x * 0.7f + at.y * 0.45f);
    const float k = 1.0f + kPulse * std::sin(static_cast<float>(seconds_) * 2.0f * engine::mathf::kPi / kPulseSeconds + phase);
    shape.sx = shape.sy = k;
  }
  return shape;
}

MotionLook::Track& MotionLook::TrackOf(const engine::GameObject& o) {
  // With no track for the object, the one with the lowest frame is cleared and reused.
  Track* oldest = &tracks_[0];
  for (Track& t : tracks_) {
    if (t.object == &o) return t;
    if (t.frame < oldest->frame) oldest = &t;
  }
  *oldest = Track{};
  oldest->object = &o;
  return *oldest;
}

int MotionLook::Trail(const engine::GameObject& o, const engine::SpriteRenderer& s, std::array<engine::Vec3, kTrail>& out) {
  const Item* item = ItemOf(o, s);
  // Flying to a goal, or sliding into a new power-up (drawn above the others).
  if (item == nullptr || !(item->isCollecting || s.sortingOrder == 2)) return 0;
  Track& track = TrackOf(o);
  // A track not drawn last frame starts again: the item was elsewhere meanwhile.
  if (track.frame != frame_ - 1 && track.frame != frame_) track.count = 0;
  // A repeated call in one frame records nothing; it returns the stored places, including one
  // added this frame.
  if (track.frame == frame_) {
    std::copy_n(track.places.begin(), track.count, out.begin());
    return track.count;
  }
  const int shown = track.count;
  std::copy_n(track.places.begin(), shown, out.begin());
  // Set before the spacing test, so a slow item keeps its track.
  track.frame = frame_;
  // Newest first, kSpacing apart, so a slow start does not pile the ghosts up.
  const engine::Vec3 now = o.transform().position();
  if (track.count > 0 && (now - track.places[0]).Length() < kSpacing) return shown;
  // Moves from the back, so no place is overwritten before it is copied; a full track loses its
  // oldest.
  for (int k = std::min(track.count, kTrail - 1); k > 0; --k)
    track.places[static_cast<std::size_t>(k)] = track.places[static_cast<std::size_t>(k - 1)];
  track.places[0] = now;
  track.count = std::min(track.count + 1, kTrail);
  return shown;
}

}  // namespace platform
