/*
 * Creates, advances, ends and recycles tweens stored in blocks that live as long as the manager,
 * so their addresses stay valid. A creation call takes a record from a free list, fills it and
 * appends it to active_; OnFrame then drives it through Advance, Begin and Finish. Ending a tween
 * only marks it Dead and raises its generation, and Compact later puts it back on a free list.
 * Callbacks may create or kill tweens in mid-loop, so loops that run them walk active_ by index
 * and removal is put off. alive_ counts the tweens that are waiting or playing.
 */
#include "engine/tween_manager.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/tween_guard.h"

namespace engine {
namespace {
// Sums of 1/60 s float steps should reach round durations in the frame one expects.
constexpr double kTimeSlack = 1e-6;
// Bit i stands for component i of a TweenValue, which is how CaptureStart and Masked test the
// mask.
constexpr std::uint8_t kX = 0b001;
constexpr std::uint8_t kY = 0b010;
constexpr std::uint8_t kZ = 0b100;
constexpr std::uint8_t kXYZ = 0b111;
}  // namespace

TweenManager::TweenManager(Scene& scene) : scene_(&scene) { active_.reserve(kBlock); }

// Callbacks are not run: the scene is going away and their captures with it.
TweenManager::~TweenManager() = default;

// --- creation --------------------------------------------------------------------

void TweenManager::AddBlock() {
  // Each block is its own allocation, so growing blocks_ moves pointers and never a Tween.
  blocks_.push_back(std::make_unique<Tween[]>(kBlock));
  Tween* block = blocks_.back().get();
  // Pushed from the back, so block[0] ends at the head of the list and records are handed out in
  // address order.
  for (std::size_t i = kBlock; i-- > 0;) {
    block[i].nextFree_ = free_;
    free_ = &block[i];
  }
}

void TweenManager::Reserve(std::size_t count) {
  // Rounds up: kBlock + 1 tweens need 2 blocks. Blocks already made count towards the total.
  const std::size_t blocks = (count + kBlock - 1) / kBlock;
  if (blocks_.capacity() < blocks) blocks_.reserve(blocks);
  while (blocks_.size() < blocks) AddBlock();
  // Dead tweens stay in the list until the frame's update ends.
  if (active_.capacity() < 2 * count) active_.reserve(2 * count);
}

Tween& TweenManager::Acquire(bool forPath) {
  // Path tweens prefer records that carried a path before, whose buffers are grown already.
  Tween** list = forPath ? (freePaths_ != nullptr ? &freePaths_ : &free_)
                         : (free_ != nullptr ? &free_ : &freePaths_);
  // Reached only when both lists are empty. AddBlock fills free_, so list has to be pointed there
  // even if a path record was wanted; the pop below then updates the right head.
  if (*list == nullptr) {
    AddBlock();
    list = &free_;
  }
  Tween& t = **list;
  *list = t.nextFree_;
  t.nextFree_ = nullptr;
  return t;
}

// Resets the settings and progress a reused record still carries, since Release clears only
// callbacks, points and pointers. A new per-use field of Tween must be reset here or there.
// generation_ is deliberately not in the list: setting it back would let old handles match again.
Tween& TweenManager::Create(Tween::Kind kind, float duration) {
  Tween& t = Acquire(kind == Tween::Kind::Path || kind == Tween::Kind::LocalPath);
  t.manager_ = this;
  t.state_ = Tween::State::Waiting;
  t.kind_ = kind;
  t.ease_ = defaultEase;
  t.overshoot_ = kDefaultOvershoot;
  t.loopType_ = LoopType::Restart;
  t.pathType_ = PathType::CatmullRom;
  t.axes_ = Tween::kAllAxes;
  t.speedBased_ = false;
  t.independent_ = false;
  t.relative_ = false;
  t.hasFrom_ = false;
  t.subdivisions_ = 10;
  t.loops_ = 1;
  t.delay_ = 0.0f;
  t.durationOrSpeed_ = duration;
  t.duration_ = std::max(0.0f, duration);
  t.delayLeft_ = 0.0;
  t.position_ = 0.0;
  t.loopsDone_ = 0;
  t.createdFrame_ = scene_->time().frameCount;
  t.start_ = {};
  t.end_ = {};
  active_.push_back(&t);
  ++alive_;
  return t;
}

Tween& TweenManager::CreateOn(Tween::Kind kind, Transform& transform, const TweenValue& to, std::uint8_t axes,
                              float duration) {
  Tween& t = Create(kind, duration);
  t.transform_ = &transform;
  t.end_ = to;
  t.axes_ = axes;
  // Named by the GameObject, not the Transform, because Kill and IsTweening for a Transform look
  // up that address.
  t.target_ = TweenTargetId(&transform.gameObject());
  Link(t, transform.gameObject());
  return t;
}

Tween& TweenManager::CreateOn(Tween::Kind kind, ColorTarget& target, const TweenValue& to, float duration) {
  Tween& t = Create(kind, duration);
  t.colorTarget_ = &target;
  t.end_ = to;
  t.target_ = TweenTargetId(&target);
  // A target that is not a Component gets no link and no guard, so its destruction does not end
  // the tween.
  if (auto* component = dynamic_cast<Component*>(&target)) Link(t, component->gameObject());
  return t;
}

// A guard of another manager does not count, because its destructor calls KillLinked on that
// manager and would miss the tweens held here.
bool TweenManager::HasGuard(const GameObject& object, const TweenManager& manager) {
  // Asked once per component type: pools guard every object they build, and a
  // failing dynamic_cast on each of its components walked the class tree.
  for (const auto& c : object.components())
    if (detail::IsA<TweenGuard>(*c) && &static_cast<const TweenGuard&>(*c).manager() == &manager) return true;
  return false;
}

void TweenManager::Link(Tween& tween, GameObject& object) {
  // Set even for an object of another scene, so Kill can still find the tween by it. A tween has
  // one link: linking again replaces it, and the former object's guard no longer matches.
  tween.link_ = &object;
  if (&object.scene() != scene_) {
    Log::Error("tween linked to '", object.name(), "' of another scene: not guarded against its destruction");
    return;
  }
  // The guard is added once per object and shared by all its tweens, since KillLinked goes by the
  // object.
  if (!HasGuard(object, *this)) object.AddComponent<TweenGuard>(*this).SetEnabled(false);
}

// Adds the guards for a whole tree ahead of time, so the first tween on one of its objects need
// not add a component.
void TweenManager::GuardTree(GameObject& root) {
  if (&root.scene() != scene_) return;
  if (!HasGuard(root, *this)) root.AddComponent<TweenGuard>(*this).SetEnabled(false);
  for (std::size_t i = 0; i < root.childCount(); ++i) GuardTree(*root.GetChild(i));
}

Tween& TweenManager::Move(Transform& transform, const Vec3& to, float duration) {
  return CreateOn(Tween::Kind::Position, transform, TweenValue::Of(to), kXYZ, duration);
}
// The zeros for y and z are placeholders: the mask keeps them from being written or measured. As
// in the other creation calls on a target, the start value is not read here but when the tween
// begins.
Tween& TweenManager::MoveX(Transform& transform, float x, float duration) {
  return CreateOn(Tween::Kind::Position, transform, TweenValue::Of(Vec3(x, 0, 0)), kX, duration);
}
Tween& TweenManager::MoveY(Transform& transform, float y, float duration) {
  return CreateOn(Tween::Kind::Position, transform, TweenValue::Of(Vec3(0, y, 0)), kY, duration);
}
Tween& TweenManager::LocalMove(Transform& transform, const Vec3& to, float duration) {
  return CreateOn(Tween::Kind::LocalPosition, transform, TweenValue::Of(to), kXYZ, duration);
}
Tween& TweenManager::LocalMoveX(Transform& transform, float x, float duration) {
  return CreateOn(Tween::Kind::LocalPosition, transform, TweenValue::Of(Vec3(x, 0, 0)), kX, duration);
}
Tween& TweenManager::LocalMoveY(Transform& transform, float y, float duration) {
  return CreateOn(Tween::Kind::LocalPosition, transform, TweenValue::Of(Vec3(0, y, 0)), kY, duration);
}
Tween& TweenManager::Scale(Transform& transform, const Vec3& to, float duration) {
  return CreateOn(Tween::Kind::Scale, transform, TweenValue::Of(to), kXYZ, duration);
}
Tween& TweenManager::Scale(Transform& transform, float uniform, float duration) {
  return CreateOn(Tween::Kind::Scale, transform, TweenValue::Of(Vec3(uniform, uniform, uniform)), kXYZ, duration);
}
Tween& TweenManager::Rotate(Transform& transform, const Vec3& eulerDegrees, float duration) {
  return CreateOn(Tween::Kind::Rotation, transform, TweenValue::Of(eulerDegrees), kXYZ, duration);
}
// Angles are interpolated as plain numbers: going from 350 to 10 turns back by 340 degrees, not
// forward by 20.
Tween& TweenManager::Rotate(Transform& transform, float zDegrees, float duration) {
  return CreateOn(Tween::Kind::Rotation, transform, TweenValue::Of(Vec3(0, 0, zDegrees)), kZ, duration);
}

Tween& TweenManager::ColorTo(ColorTarget& target, const Color& to, float duration) {
  return CreateOn(Tween::Kind::Color, target, TweenValue::Of(to), duration);
}
Tween& TweenManager::Fade(ColorTarget& target, float alpha, float duration) {
  return CreateOn(Tween::Kind::Alpha, target, TweenValue::Of(alpha), duration);
}

// Setters and getters are wrapped, not converted, so a lambda or a SmallFunction
// of the default size stays inline.
static_assert(sizeof(SmallFunction<void(const Color&)>) <= 64);

Tween& TweenManager::Float(SmallFunction<float()> getter, SmallFunction<void(float)> setter, float to,
                           float duration) {
  Tween& t = Create(Tween::Kind::Float, duration);
  if (getter) t.getter_ = [g = std::move(getter)] { return TweenValue::Of(g()); };
  if (setter) t.setter_ = [s = std::move(setter)](const TweenValue& v) { s(v.x); };
  t.end_ = TweenValue::Of(to);
  return t;
}
Tween& TweenManager::Float(float from, float to, SmallFunction<void(float)> setter, float duration) {
  // With no getter, From supplies the start and passes it to the setter before this call returns,
  // so the setter must be usable already.
  return Float(nullptr, std::move(setter), to, duration).From(from);
}

Tween& TweenManager::Vector(SmallFunction<Vec3()> getter, SmallFunction<void(const Vec3&)> setter, const Vec3& to,
                            float duration) {
  Tween& t = Create(Tween::Kind::Vector, duration);
  if (getter) t.getter_ = [g = std::move(getter)] { return TweenValue::Of(g()); };
  if (setter) t.setter_ = [s = std::move(setter)](const TweenValue& v) { s(v.vec3()); };
  t.end_ = TweenValue::Of(to);
  return t;
}
Tween& TweenManager::Vector(const Vec3& from, const Vec3& to, SmallFunction<void(const Vec3&)> setter,
                            float duration) {
  return Vector(nullptr, std::move(setter), to, duration).From(from);
}

Tween& TweenManager::ColorValue(SmallFunction<Color()> getter, SmallFunction<void(const Color&)> setter,
                                const Color& to, float duration) {
  Tween& t = Create(Tween::Kind::ColorValue, duration);
  if (getter) t.getter_ = [g = std::move(getter)] { return TweenValue::Of(g()); };
  if (setter) t.setter_ = [s = std::move(setter)](const TweenValue& v) { s(v.color()); };
  t.end_ = TweenValue::Of(to);
  return t;
}
Tween& TweenManager::ColorValue(const Color& from, const Color& to, SmallFunction<void(const Color&)> setter,
                                float duration) {
  return ColorValue(nullptr, std::move(setter), to, duration).From(from);
}

Tween& TweenManager::MovePath(Transform& transform, std::span<const Vec3> points, float duration, PathType type,
                              int subdivisions, bool local) {
  Tween& t = CreateOn(local ? Tween::Kind::LocalPath : Tween::Kind::Path, transform, {}, kXYZ, duration);
  // The points are copied, so the caller's span need only last for this call. The curve is built
  // in CaptureStart, once the start is known, which is why type and subdivisions are stored too.
  t.points_.assign(points.begin(), points.end());
  t.pathType_ = type;
  t.subdivisions_ = subdivisions;
  return t;
}

// --- running -----------------------------------------------------------------------

void TweenManager::OnFrame(FramePhase phase) {
  // A nested call from a callback would compact active_ and recycle records while the outer loop
  // still walks them.
  if (phase != FramePhase::AfterRoutines || updating_) return;
  const FrameTime& time = scene_->time();
  // Removes tweens killed since the last update; the call after the loop removes those that ended
  // during it.
  Compact();
  updating_ = true;
  const std::size_t count = active_.size();  // tweens made from callbacks wait for the next frame
  for (std::size_t i = 0; i < count; ++i) {
    Tween& t = *active_[i];
    // Skips tweens ended earlier in this loop, and those created this frame before the loop began,
    // which count does not exclude.
    if (!t.IsActive() || t.createdFrame_ == time.frameCount) continue;
    Advance(t, t.independent_ ? time.unscaledDeltaTime : time.deltaTime);
  }
  updating_ = false;
  Compact();
}

void TweenManager::Advance(Tween& t, double delta) {
  if (t.state_ == Tween::State::Waiting) {
    // With 0.01 s of delay left and a frame of 0.016 s, delayLeft_ becomes -0.006 and the tween
    // receives 0.006 s. A remainder within the slack is positive, and the max below keeps it from
    // becoming negative time.
    t.delayLeft_ -= delta;
    if (t.delayLeft_ > kTimeSlack) return;
    delta = std::max(0.0, -t.delayLeft_);  // the rest of the frame goes to the tween
    if (!Begin(t)) return;
  }
  t.position_ += delta;
  // Read after Begin, because a speed-based duration is worked out there.
  const double d = t.duration_;
  // A zero duration ends even an endless tween, and never reaches the divisions by d.
  bool done = d <= 0.0;
  if (!done && t.position_ + kTimeSlack >= d) {
    // At 1.3 s with d = 0.5, laps is 2. With two loops in total the tween is done; with more, 0.3
    // s remain as the position in the third loop.
    const double laps = std::floor((t.position_ + kTimeSlack) / d);  // >= 1, more for long frames
    if (t.loops_ > 0 && static_cast<double>(t.loopsDone_) + laps >= static_cast<double>(t.loops_)) {
      done = true;
    } else {
      t.loopsDone_ += static_cast<std::int64_t>(laps);
      // The slack can count a lap slightly early, which leaves a tiny negative remainder; it is
      // clamped to 0.
      t.position_ = std::max(0.0, t.position_ - laps * d);
    }
  }
  if (done) {
    // Several laps in one frame, or a zero duration, can skip the usual counting, so a finite
    // tween takes its full count here.
    t.loopsDone_ = t.loops_ > 0 ? t.loops_ : t.loopsDone_;
    Finish(t, true);
    return;
  }
  t.ApplyAt(t.position_ / d);
  if (t.onUpdate_) t.onUpdate_();
}

bool TweenManager::Begin(Tween& t) {
  // Set before OnStart runs, so completing the tween from inside that callback does not call Begin
  // and OnStart again.
  t.state_ = Tween::State::Playing;
  // OnStart first, so it may still place the target the tween starts from.
  if (t.onStart_) {
    t.onStart_();
    // OnStart ended the tween. The record can still be read because Dead tweens are released only
    // in Compact, but the caller must stop advancing it.
    if (t.state_ != Tween::State::Playing) return false;
  }
  t.CaptureStart();
  return true;
}

void TweenManager::Finish(Tween& t, bool natural) {
  // Out of the active set first, so nothing reached from the callbacks below
  // (KillAll(true) from its own OnUpdate...) can complete it a second time.
  t.state_ = Tween::State::Completing;
  // Lowered here and not again in KillTween, which leaves alive_ alone for a Completing tween.
  --alive_;
  t.ApplyFinal();
  // The state is tested again before each callback, since the setter or the callback before it may
  // have killed the tween.
  if (natural && t.onUpdate_ && t.state_ == Tween::State::Completing) t.onUpdate_();
  if (t.onComplete_ && t.state_ == Tween::State::Completing) t.onComplete_();
  // Marks the tween Dead and runs OnKill, or returns at once if a callback above has killed it
  // already.
  KillTween(t, false);
}

void TweenManager::KillTween(Tween& t, bool complete) {
  if (t.state_ == Tween::State::Dead || t.state_ == Tween::State::Free) return;
  // Asking to complete a tween that is already completing, say from its own OnComplete, falls
  // through to a plain kill, so Finish is not entered twice.
  if (complete && t.state_ != Tween::State::Completing) {
    // A waiting tween has to begin first, since a relative end or a path exists only after
    // CaptureStart. If OnStart ended it, nothing is left to do.
    if (t.state_ == Tween::State::Waiting && !Begin(t)) return;
    t.loopsDone_ = t.loops_ > 0 ? t.loops_ : t.loopsDone_;
    Finish(t, false);  // kills it in the end
    return;
  }
  if (t.state_ != Tween::State::Completing) --alive_;
  // Marked Dead before OnKill runs, so a kill from inside that callback returns at the top and
  // OnKill runs once. The generation is raised by then too, so handles already report the tween as
  // ended.
  t.state_ = Tween::State::Dead;
  ++t.generation_;
  hasDead_ = true;
  if (t.onKill_) t.onKill_();
}

void TweenManager::KillLinked(const GameObject* object) {
  for (Tween* t : active_) {  // no callbacks run here, so the list cannot change
    if (t->link_ != object || t->state_ == Tween::State::Dead) continue;
    // A Completing tween has left the count in Finish already; marking it Dead stops its remaining
    // callbacks.
    if (t->IsActive()) --alive_;
    t->state_ = Tween::State::Dead;
    ++t->generation_;
    hasDead_ = true;
  }
}

int TweenManager::KillId(const void* id, bool complete) {
  // Unset targets and links are null, so a null id would match unrelated value tweens.
  if (id == nullptr) return 0;
  int killed = 0;
  // Fixed before the loop, so tweens that callbacks create under the same id survive. Indexing
  // stays valid when such a creation makes active_ reallocate.
  const std::size_t count = active_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween& t = *active_[i];
    // Either name is enough, so a tween renamed with SetTarget is still found through its linked
    // object.
    if (t.IsActive() && (t.target_ == id || t.link_ == id)) {
      KillTween(t, complete);
      ++killed;
    }
  }
  return killed;
}

int TweenManager::Kill(const Transform* transform, bool complete) {
  return transform != nullptr ? KillId(&transform->gameObject(), complete) : 0;
}

int TweenManager::KillInHierarchy(const GameObject& root, bool complete) {
  // The link is not enough, because SetLink may have pointed it at an object outside the hierarchy
  // while the tween still writes to one inside it.
  const auto under = [&root](const Tween& t) {
    if (t.link_ != nullptr && t.link_->IsChildOf(root)) return true;
    if (t.transform_ != nullptr && t.transform_->gameObject().IsChildOf(root)) return true;
    const auto* component = dynamic_cast<const Component*>(t.colorTarget_);
    return component != nullptr && component->gameObject().IsChildOf(root);
  };
  int killed = 0;
  const std::size_t count = active_.size();  // tweens made by OnKill callbacks are not ours
  for (std::size_t i = 0; i < count; ++i) {
    Tween& t = *active_[i];
    if (t.IsActive() && under(t)) {
      KillTween(t, complete);
      ++killed;
    }
  }
  return killed;
}

int TweenManager::KillAll(bool complete) {
  int killed = 0;
  const std::size_t count = active_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween& t = *active_[i];
    // Tweens that an earlier callback in this loop has ended are skipped and not counted.
    if (!t.IsActive()) continue;
    KillTween(t, complete);
    ++killed;
  }
  return killed;
}

bool TweenManager::IsTweeningId(const void* id) const {
  if (id == nullptr) return false;
  for (const Tween* t : active_)
    if (t->IsActive() && (t->target_ == id || t->link_ == id)) return true;
  return false;
}

bool TweenManager::IsTweening(const Transform* transform) const {
  return transform != nullptr && IsTweeningId(&transform->gameObject());
}

void TweenManager::Compact() {
  if (!hasDead_) return;
  // Filters in place: out never passes the element being read, and the survivors keep their order,
  // so tweens go on updating in the order they were created.
  std::size_t out = 0;
  for (Tween* t : active_) {
    if (t->state_ != Tween::State::Dead) {
      active_[out++] = t;
      continue;
    }
    t->Release();
    // Chosen by buffer, not by kind: Release clears points_ but keeps its capacity, so a record
    // that has held path points goes back to the path list.
    Tween*& list = t->points_.capacity() > 0 ? freePaths_ : free_;
    t->nextFree_ = list;
    list = t;
  }
  active_.resize(out);
  hasDead_ = false;
}

// --- static view -----------------------------------------------------------------------

TweenManager& Tweens::manager() {
  // Looked up on each call, so the static view follows whichever scene is active.
  Scene* scene = Scene::Active();
  assert(scene != nullptr && "Tweens used without an active scene");
  return scene->Service<TweenManager>();
}

}  // namespace engine
