// One animation of a value from a start to an end, run and recycled by a
// TweenManager. Set it up by chaining right after creation:
//
//   tweens.Move(t, {1, 2}, 0.3f).SetEase(Ease::InBack, 4.0f).SetDelay(0.1f).OnComplete([&] { ... });
//
// To reach it later keep a TweenHandle, never the Tween&: the record is reused
// once the tween has ended.
//
// Timeline, on scaled time (unscaled with SetUpdate(true)):
//   - its time starts when it is created, so it first advances in the next frame
//     (like WaitForSeconds, a 0.5 s tween made in frame f ends in frame f + 30 at 60 fps);
//   - the delay elapses (time left over carries into the tween);
//   - OnStart runs, then the start value is read from the target (unless From
//     gave one) and a speed-based duration is worked out from it;
//   - every frame the value is written, then OnUpdate runs;
//   - in the frame the end is reached the end value is written exactly, then
//     OnUpdate, OnComplete and OnKill run; a zero duration ends in its first update.
// Loops: n plays it n times (0 counts as 1, -1 loops forever). Restart jumps back
// to the start; Yoyo plays every second loop backwards in time. The final value
// is where the last loop ends: the start after an even number of Yoyo loops.
// Completing it early (Kill(target, true), TweenHandle::Complete) writes the end
// value and runs OnComplete and OnKill, but not OnUpdate.
// Once killed (by the manager, a handle, or from any callback, its own included)
// a tween runs no further callback except OnKill, once. Tweens ended because
// their linked object was destroyed end silently, without OnKill.
// Setup calls belong before the tween starts; From and SetDelay are refused or
// meaningless after that.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/ease.h"
#include "engine/math.h"
#include "engine/path.h"
#include "engine/small_function.h"
#include "engine/tween_value.h"

namespace engine {

class ColorTarget;
class GameObject;
class Transform;
class TweenManager;

enum class LoopType : std::uint8_t { Restart, Yoyo };

// How a target is named when finding tweens: the address of the whole object,
// so a pointer to any of its bases names the same target.
template <class T>
const void* TweenTargetId(const T* target) {
  if constexpr (std::is_polymorphic_v<T>)
    return dynamic_cast<const void*>(target);
  else
    return static_cast<const void*>(target);
}

class Tween {
 public:
  Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Default: the manager's defaultEase (OutQuad). overshoot matters to the back eases only.
  Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The duration given at creation becomes a speed, in units (degrees, colour
  // channels, path length) per second; the duration is distance / speed, found
  // when the tween starts. A speed <= 0 ends it at once.
  Tween& SetSpeedBased(bool speedBased = true);
  // independent: advances on unscaled time, so a time scale of 0 does not stop it.
  Tween& SetUpdate(bool independent);
  Tween& SetIgnoreTimeScale(bool ignore = true) { return SetUpdate(ignore); }
  // The end (for paths, every point) is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // Starts from this value instead of the target's, and writes it at once so a
  // delayed tween waits there. From(float) also fits a one-axis tween (MoveY...).
  Tween& From(float value);
  Tween& From(const Vec3& value);
  Tween& From(const Color& value);
  // Renames the tween for Kill(target) / IsTweening(target); a linked object
  // still finds it too.
  template <class T>
  Tween& SetTarget(const T* target) {
    target_ = TweenTargetId(target);
    return *this;
  }
  // Ends the tween silently when the object is destroyed, and lets
  // Kill(object) find it; for value tweens whose setter touches the object.
  Tween& SetLink(GameObject& object);

  Tween& OnStart(SmallFunction<void()> callback);
  Tween& OnUpdate(SmallFunction<void()> callback);
  Tween& OnComplete(SmallFunction<void()> callback);
  Tween& OnKill(SmallFunction<void()> callback);

  // Waiting out its delay or playing; false from the moment it completes or is killed.
  bool IsActive() const { return state_ == State::Waiting || state_ == State::Playing; }
  bool started() const { return state_ == State::Playing; }
  // One loop's length; for a speed-based tween known once it has started.
  float duration() const { return duration_; }
  float delay() const { return delay_; }
  int loops() const { return loops_; }
  std::int64_t completedLoops() const { return loopsDone_; }
  const void* target() const { return target_; }

 private:
  friend class TweenManager;
  friend class TweenHandle;

  enum class Kind : std::uint8_t {
    Position,
    LocalPosition,
    Scale,
    Rotation,
    Color,
    Alpha,
    Float,
    Vector,
    ColorValue,
    Path,
    LocalPath,
  };
  enum class State : std::uint8_t { Free, Waiting, Playing, Completing, Dead };
  static constexpr std::uint8_t kAllAxes = 0b1111;

  bool IsPath() const { return kind_ == Kind::Path || kind_ == Kind::LocalPath; }
  int components() const;
  Vec3 Masked(const Vec3& current, const TweenValue& v) const;
  TweenValue Read() const;
  void Write(const TweenValue& v);
  void CaptureStart();
  void ApplyAt(double fraction);  // of the current loop's time
  void ApplyFinal();
  void Release();

  TweenManager* manager_ = nullptr;
  Tween* nextFree_ = nullptr;
  std::uint32_t generation_ = 1;
  State state_ = State::Free;
  Kind kind_ = Kind::Float;
  Ease ease_ = Ease::OutQuad;
  LoopType loopType_ = LoopType::Restart;
  PathType pathType_ = PathType::CatmullRom;
  std::uint8_t axes_ = kAllAxes;  // which fields a Vec3 kind writes
  bool speedBased_ = false;
  bool independent_ = false;
  bool relative_ = false;
  bool hasFrom_ = false;
  int subdivisions_ = 10;
  int loops_ = 1;
  float overshoot_ = kDefaultOvershoot;
  float delay_ = 0.0f;
  float durationOrSpeed_ = 0.0f;
  float duration_ = 0.0f;
  double delayLeft_ = 0.0;
  double position_ = 0.0;  // seconds into the current loop
  std::int64_t loopsDone_ = 0;
  std::int64_t createdFrame_ = 0;
  const void* target_ = nullptr;
  const GameObject* link_ = nullptr;
  Transform* transform_ = nullptr;
  ColorTarget* colorTarget_ = nullptr;
  TweenValue start_;
  TweenValue end_;
  // 64 bytes: room for a wrapped SmallFunction<void(float)> of the default size.
  SmallFunction<void(const TweenValue&), 64> setter_;
  SmallFunction<TweenValue(), 64> getter_;
  SmallFunction<void()> onStart_;
  SmallFunction<void()> onUpdate_;
  SmallFunction<void()> onComplete_;
  SmallFunction<void()> onKill_;
  std::vector<Vec3> points_;  // keeps its capacity across reuse, as does path_
  Path path_;
};

}  // namespace engine
