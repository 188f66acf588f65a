// Runs a scene's tweens. Reach it with scene.Service<TweenManager>(), or through
// the active scene with the static Tweens below. Once per frame, in
// FramePhase::AfterRoutines (after Update and routines, before LateUpdate), it
// advances every tween by the frame's scaled delta time, or the unscaled one
// for tweens marked SetUpdate(true); see tween.h for a tween's timeline.
//
// Targets. A transform tween is named by its GameObject; a colour tween by its
// ColorTarget and, if that is a component, by its GameObject too; a value tween
// by nothing unless SetTarget / SetLink name it. Kill(x) and IsTweening(x) match
// any of these names (a Transform* stands for its GameObject); a null target
// matches nothing. IsTweening counts tweens still waiting out their delay.
// A polymorphic target (a component) is looked into to find its whole object,
// so it must still be alive when passed.
//
// Destroyed objects. A transform tween, or a colour tween of a component, puts
// a TweenGuard on the object; destroying the object then ends its tweens
// silently, so nothing touches it afterwards. Value tweens whose setter reaches
// into an object should SetLink it. Objects of another scene are not guarded.
// Do not start a tween on an object from its own OnDestroy hooks (the guard
// would be added while the object walks its components).
//
// Reentrancy. Any callback may create or kill tweens, its own included, also
// by target. A killed tween runs no further callback but OnKill; tweens made
// during the update first advance in the next frame's update.
//
// Pooling. Records come from blocks and go back to a free list when the frame's
// update is over. Records that carried a path keep their buffers and serve the
// next path tweens first, so steady play allocates nothing once those buffers
// have grown to the paths in use, unless a callback outgrows SmallFunction's
// inline buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "engine/color_target.h"
#include "engine/ease.h"
#include "engine/math.h"
#include "engine/path.h"
#include "engine/scene.h"
#include "engine/small_function.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/tween_handle.h"

namespace engine {

class TweenManager : public SceneService {
 public:
  // Puts this manager's guard on every object of the tree that has none, so
  // the tree's first tweens attach nothing (pools do it as they build).
  void GuardTree(GameObject& root);
  explicit TweenManager(Scene& scene);
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Transform tweens. Move works in world space, the others on local fields;
  // one-axis forms leave the other axes to whatever else moves them.
  Tween& Move(Transform& transform, const Vec3& to, float duration);
  Tween& MoveX(Transform& transform, float x, float duration);
  Tween& MoveY(Transform& transform, float y, float duration);
  Tween& LocalMove(Transform& transform, const Vec3& to, float duration);
  Tween& LocalMoveX(Transform& transform, float x, float duration);
  Tween& LocalMoveY(Transform& transform, float y, float duration);
  Tween& Scale(Transform& transform, const Vec3& to, float duration);
  Tween& Scale(Transform& transform, float uniform, float duration);
  // localEulerAngles in degrees, interpolated as plain numbers: 0 to 360 is a full turn.
  Tween& Rotate(Transform& transform, const Vec3& eulerDegrees, float duration);
  Tween& Rotate(Transform& transform, float zDegrees, float duration);  // z only

  Tween& ColorTo(ColorTarget& target, const Color& to, float duration);
  // Alpha only: the colour channels are left alone, read back every frame.
  Tween& Fade(ColorTarget& target, float alpha, float duration);

  // Plain values through a setter. With a getter the start is read when the
  // tween starts; with an explicit start the setter is called with it at once.
  Tween& Float(SmallFunction<float()> getter, SmallFunction<void(float)> setter, float to, float duration);
  Tween& Float(float from, float to, SmallFunction<void(float)> setter, float duration);
  Tween& Vector(SmallFunction<Vec3()> getter, SmallFunction<void(const Vec3&)> setter, const Vec3& to,
                float duration);
  Tween& Vector(const Vec3& from, const Vec3& to, SmallFunction<void(const Vec3&)> setter, float duration);
  Tween& ColorValue(SmallFunction<Color()> getter, SmallFunction<void(const Color&)> setter, const Color& to,
                    float duration);
  Tween& ColorValue(const Color& from, const Color& to, SmallFunction<void(const Color&)> setter,
                    float duration);

  // Moves through the points along a path from the position at start (see
  // path.h), at constant speed by arc length; the ease shapes progress along
  // the path, clamped to its ends. local: the points are local positions.
  Tween& MovePath(Transform& transform, std::span<const Vec3> points, float duration,
                  PathType type = PathType::CatmullRom, int subdivisions = 10, bool local = false);
  Tween& MovePath(Transform& transform, std::initializer_list<Vec3> points, float duration,
                  PathType type = PathType::CatmullRom, int subdivisions = 10, bool local = false) {
    return MovePath(transform, std::span<const Vec3>(points.begin(), points.size()), duration, type,
                    subdivisions, local);
  }
  Tween& LocalMovePath(Transform& transform, std::span<const Vec3> points, float duration,
                       PathType type = PathType::CatmullRom, int subdivisions = 10) {
    return MovePath(transform, points, duration, type, subdivisions, true);
  }

  // Ends the target's tweens; complete = true first jumps each to its end and
  // runs OnComplete (not OnUpdate; a delayed one runs OnStart first). Returns
  // how many were active.
  template <class T>
  int Kill(const T* target, bool complete = false) {
    return KillId(TweenTargetId(target), complete);
  }
  int Kill(const Transform* transform, bool complete = false);
  // Kill for a whole tree: the tweens linked to root or an object under it, of
  // their transforms, and of colour targets that are their components (a
  // SetTarget name alone is not looked into). One pass, for pools.
  int KillInHierarchy(const GameObject& root, bool complete = false);
  int KillAll(bool complete = false);
  template <class T>
  bool IsTweening(const T* target) const {
    return IsTweeningId(TweenTargetId(target));
  }
  bool IsTweening(const Transform* transform) const;

  std::size_t activeCount() const { return alive_; }
  std::size_t poolSize() const { return blocks_.size() * kBlock; }
  // Records and list room for count tweens at once, so that creating up to
  // that many allocates nothing. Tops up only.
  void Reserve(std::size_t count);

  // Ease of new tweens.
  Ease defaultEase = Ease::OutQuad;

  void OnFrame(FramePhase phase) override;

 private:
  friend class Tween;
  friend class TweenHandle;
  friend class TweenGuard;

  static constexpr std::size_t kBlock = 64;

  Tween& Acquire(bool forPath);
  void AddBlock();
  Tween& Create(Tween::Kind kind, float duration);
  Tween& CreateOn(Tween::Kind kind, Transform& transform, const TweenValue& to, std::uint8_t axes,
                  float duration);
  Tween& CreateOn(Tween::Kind kind, ColorTarget& target, const TweenValue& to, float duration);
  void Link(Tween& tween, GameObject& object);
  static bool HasGuard(const GameObject& object, const TweenManager& manager);
  void Advance(Tween& tween, double delta);
  bool Begin(Tween& tween);
  void Finish(Tween& tween, bool natural);
  void KillTween(Tween& tween, bool complete);
  void KillLinked(const GameObject* object);
  int KillId(const void* id, bool complete);
  bool IsTweeningId(const void* id) const;
  void Compact();

  Scene* scene_;
  std::vector<Tween*> active_;  // creation order; dead ones leave at the end of a frame's update
  std::vector<std::unique_ptr<Tween[]>> blocks_;
  Tween* free_ = nullptr;
  Tween* freePaths_ = nullptr;  // records that carried a path, buffers grown
  std::size_t alive_ = 0;
  bool hasDead_ = false;
  bool updating_ = false;
};

// Static view of the active scene's TweenManager, for game code full of such calls.
class Tweens {
 public:
  static TweenManager& manager();

  static Tween& Move(Transform& t, const Vec3& to, float duration) { return manager().Move(t, to, duration); }
  static Tween& MoveX(Transform& t, float x, float duration) { return manager().MoveX(t, x, duration); }
  static Tween& MoveY(Transform& t, float y, float duration) { return manager().MoveY(t, y, duration); }
  static Tween& LocalMove(Transform& t, const Vec3& to, float duration) {
    return manager().LocalMove(t, to, duration);
  }
  static Tween& LocalMoveX(Transform& t, float x, float duration) { return manager().LocalMoveX(t, x, duration); }
  static Tween& LocalMoveY(Transform& t, float y, float duration) { return manager().LocalMoveY(t, y, duration); }
  static Tween& Scale(Transform& t, const Vec3& to, float duration) { return manager().Scale(t, to, duration); }
  static Tween& Scale(Transform& t, float uniform, float duration) { return manager().Scale(t, uniform, duration); }
  static Tween& Rotate(Transform& t, const Vec3& euler, float duration) {
    return manager().Rotate(t, euler, duration);
  }
  static Tween& Rotate(Transform& t, float z, float duration) { return manager().Rotate(t, z, duration); }
  static Tween& ColorTo(ColorTarget& c, const Color& to, float duration) {
    return manager().ColorTo(c, to, duration);
  }
  static Tween& Fade(ColorTarget& c, float alpha, float duration) { return manager().Fade(c, alpha, duration); }
  static Tween& Float(SmallFunction<float()> getter, SmallFunction<void(float)> setter, float to, float duration) {
    return manager().Float(std::move(getter), std::move(setter), to, duration);
  }
  static Tween& Float(float from, float to, SmallFunction<void(float)> setter, float duration) {
    return manager().Float(from, to, std::move(setter), duration);
  }
  static Tween& Vector(SmallFunction<Vec3()> getter, SmallFunction<void(const Vec3&)> setter, const Vec3& to,
                       float duration) {
    return manager().Vector(std::move(getter), std::move(setter), to, duration);
  }
  static Tween& Vector(const Vec3& from, const Vec3& to, SmallFunction<void(const Vec3&)> setter, float duration) {
    return manager().Vector(from, to, std::move(setter), duration);
  }
  static Tween& ColorValue(SmallFunction<Color()> getter, SmallFunction<void(const Color&)> setter,
                           const Color& to, float duration) {
    return manager().ColorValue(std::move(getter), std::move(setter), to, duration);
  }
  static Tween& ColorValue(const Color& from, const Color& to, SmallFunction<void(const Color&)> setter,
                           float duration) {
    return manager().ColorValue(from, to, std::move(setter), duration);
  }
  static Tween& MovePath(Transform& t, std::span<const Vec3> points, float duration,
                         PathType type = PathType::CatmullRom, int subdivisions = 10, bool local = false) {
    return manager().MovePath(t, points, duration, type, subdivisions, local);
  }
  static Tween& MovePath(Transform& t, std::initializer_list<Vec3> points, float duration,
                         PathType type = PathType::CatmullRom, int subdivisions = 10, bool local = false) {
    return manager().MovePath(t, points, duration, type, subdivisions, local);
  }
  static Tween& LocalMovePath(Transform& t, std::span<const Vec3> points, float duration,
                              PathType type = PathType::CatmullRom, int subdivisions = 10) {
    return manager().LocalMovePath(t, points, duration, type, subdivisions);
  }
  template <class T>
  static int Kill(const T* target, bool complete = false) {
    return manager().Kill(target, complete);
  }
  static int KillAll(bool complete = false) { return manager().KillAll(complete); }
  template <class T>
  static bool IsTweening(const T* target) {
    return manager().IsTweening(target);
  }
};

}  // namespace engine
