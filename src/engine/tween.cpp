/*
 * Carries one tween through setup, start, per-frame writes and release. Values of each kind travel
 * as a TweenValue of one, three or four components, so Read and Write hide what is animated from
 * the rest. The manager calls CaptureStart when the delay is over, then ApplyAt within the loops
 * and ApplyFinal at the end. CaptureStart has to come first: it settles the start, the end and the
 * built path that the other two use.
 */
#include "engine/tween.h"

#include <algorithm>
#include <bit>

#include "engine/color_target.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/tween_manager.h"

namespace engine {

Tween& Tween::SetEase(Ease ease, float overshoot) {
  ease_ = ease;
  overshoot_ = overshoot;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Negative delays become 0. The countdown is reset only while waiting, so a call during the
  // delay starts it over and a later call changes just what delay() reports.
  delay_ = std::max(0.0f, seconds);
  if (state_ == State::Waiting) delayLeft_ = delay_;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  // -3 becomes -1 and 0 becomes 1, so later code can test loops_ > 0 for a finite count.
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  speedBased_ = speedBased;
  // The distance is unknown before CaptureStart, so a speed-based tween reports 0 until then;
  // switching back reads the given number as seconds again.
  if (state_ == State::Waiting) duration_ = speedBased ? 0.0f : std::max(0.0f, durationOrSpeed_);
  return *this;
}

Tween& Tween::SetUpdate(bool independent) {
  independent_ = independent;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  relative_ = relative;
  return *this;
}

Tween& Tween::From(float value) {
  // Counts the x, y and z bits. A y-only tween has the mask 0b010: one axis, and countr_zero gives
  // index 1, where the value is stored below.
  const int axes = std::popcount(static_cast<unsigned>(axes_ & 0b111));
  if (state_ != State::Waiting || (components() != 1 && !(components() == 3 && axes == 1))) {
    Log::Error("tween From(float) refused: started already or not a one-value tween");
    return *this;
  }
  if (components() == 1)
    start_ = TweenValue::Of(value);
  else
    start_[std::countr_zero(static_cast<unsigned>(axes_))] = value;
  hasFrom_ = true;
  Write(start_);
  return *this;
}

Tween& Tween::From(const Vec3& value) {
  if (state_ != State::Waiting || components() != 3) {
    Log::Error("tween From(Vec3) refused: started already or not a vector tween");
    return *this;
  }
  start_ = TweenValue::Of(value);
  hasFrom_ = true;
  Write(start_);
  return *this;
}

Tween& Tween::From(const Color& value) {
  if (state_ != State::Waiting || components() != 4) {
    Log::Error("tween From(Color) refused: started already or not a colour tween");
    return *this;
  }
  start_ = TweenValue::Of(value);
  hasFrom_ = true;
  Write(start_);
  return *this;
}

Tween& Tween::SetLink(GameObject& object) {
  manager_->Link(*this, object);
  return *this;
}

Tween& Tween::OnStart(SmallFunction<void()> callback) {
  onStart_ = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(SmallFunction<void()> callback) {
  onUpdate_ = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(SmallFunction<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(SmallFunction<void()> callback) {
  onKill_ = std::move(callback);
  return *this;
}

int Tween::components() const {
  switch (kind_) {
    case Kind::Alpha:
    case Kind::Float: return 1;
    case Kind::Color:
    case Kind::ColorValue: return 4;
    default: return 3;
  }
}

Vec3 Tween::Masked(const Vec3& current, const TweenValue& v) const {
  // Unmasked axes are taken from the current value on each write, so an x tween and a y tween can
  // run together on one transform.
  if ((axes_ & 0b111) == 0b111) return v.vec3();
  return {(axes_ & 1) != 0 ? v.x : current.x, (axes_ & 2) != 0 ? v.y : current.y,
          (axes_ & 4) != 0 ? v.z : current.z};
}

TweenValue Tween::Read() const {
  switch (kind_) {
    case Kind::Position:
    case Kind::Path: return TweenValue::Of(transform_->position());
    case Kind::LocalPosition:
    case Kind::LocalPath: return TweenValue::Of(transform_->localPosition);
    case Kind::Scale: return TweenValue::Of(transform_->localScale);
    case Kind::Rotation: return TweenValue::Of(transform_->localEulerAngles);
    case Kind::Color: return TweenValue::Of(colorTarget_->GetColor());
    case Kind::Alpha: return TweenValue::Of(colorTarget_->GetColor().a);
    case Kind::Float:
    case Kind::Vector:
    // Without a getter and without From, the tween starts from start_ as Create left it.
    case Kind::ColorValue: return getter_ ? getter_() : start_;
  }
  return start_;
}

void Tween::Write(const TweenValue& v) {
  switch (kind_) {
    case Kind::Position:
      // Only a one- or two-axis move needs to read where the object is.
      transform_->SetPosition((axes_ & 0b111) == 0b111 ? v.vec3() : Masked(transform_->position(), v));
      break;
    case Kind::LocalPosition: transform_->localPosition = Masked(transform_->localPosition, v); break;
    case Kind::Scale: transform_->localScale = Masked(transform_->localScale, v); break;
    case Kind::Rotation: transform_->localEulerAngles = Masked(transform_->localEulerAngles, v); break;
    case Kind::Color: colorTarget_->SetColor(v.color()); break;
    case Kind::Alpha: {
      // Alpha alone, so a colour tween on the same target can run beside it.
      Color c = colorTarget_->GetColor();
      c.a = v.x;
      colorTarget_->SetColor(c);
      break;
    }
    case Kind::Float:
    case Kind::Vector:
    case Kind::ColorValue: setter_(v); break;
    case Kind::Path: transform_->SetPosition(v.vec3()); break;
    case Kind::LocalPath: transform_->localPosition = v.vec3(); break;
  }
}

void Tween::CaptureStart() {
  if (!hasFrom_) start_ = Read();
  float distance = 0.0f;
  if (IsPath()) {
    // The points are shifted before Build uses them: a start of (1, 2) turns the point (3, 0) into
    // (4, 2).
    if (relative_)
      for (Vec3& p : points_) p += start_.vec3();
    path_.Build(start_.vec3(), points_, pathType_, subdivisions_);
    distance = path_.length();
  } else {
    const int n = components();
    for (int i = 0; i < n; ++i) {
      // An x-only mask copies y and z from the start, so they add nothing to the distance. Colours
      // need bit 3 for alpha, which is why kAllAxes has four bits.
      if ((axes_ & (1u << i)) == 0)
        end_[i] = start_[i];  // untouched axes stay put
      else if (relative_)
        end_[i] += start_[i];
    }
    distance = TweenValue::Distance(start_, end_, n);
  }
  // A distance of 6 at speed 3 lasts 2 seconds.
  if (speedBased_) duration_ = durationOrSpeed_ > 0.0f ? distance / durationOrSpeed_ : 0.0f;
}

void Tween::ApplyAt(double fraction) {
  float f = mathf::Clamp01(static_cast<float>(fraction));
  // Time is mirrored before easing, so the way back retraces the way out: 0.25 into the second
  // loop is eased as 0.75.
  if (loopType_ == LoopType::Yoyo && (loopsDone_ & 1) != 0) f = 1.0f - f;
  const float e = ApplyEase(ease_, f, overshoot_);
  if (IsPath())
    Write(TweenValue::Of(path_.PointAt(e)));
  else
    Write(TweenValue::Lerp(start_, end_, e));
}

void Tween::ApplyFinal() {
  // Taken from the loop count, not from loopsDone_: 2 Yoyo loops finish at the start, 3 at the
  // end. An endless tween completed early finishes at the end.
  const bool backAtStart = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
  if (IsPath())
    Write(TweenValue::Of(path_.PointAt(backAtStart ? 0.0f : 1.0f)));
  else
    Write(backAtStart ? start_ : end_);
}

// Destroys the callbacks with their captures, so it must not run while one of them is executing;
// Compact calls it outside the update loop. generation_ is kept, or old handles could match the
// reused record.
void Tween::Release() {
  setter_ = nullptr;
  getter_ = nullptr;
  onStart_ = nullptr;
  onUpdate_ = nullptr;
  onComplete_ = nullptr;
  onKill_ = nullptr;
  points_.clear();
  target_ = nullptr;
  link_ = nullptr;
  transform_ = nullptr;
  colorTarget_ = nullptr;
  state_ = State::Free;
}

}  // namespace engine
