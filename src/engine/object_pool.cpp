/*
 * Moves instances between the free list of their template's bucket and the spawned_ list shared by
 * all templates. A Member component on each instance records which pool, bucket and slot it
 * belongs to, so a despawn needs no search. Take and Despawn have to keep Member::spawned,
 * spawnedIndex, Bucket::out and spawned_ in step. Build grows the lists ahead of need, which is
 * why returning an instance does not allocate list space.
 */
#include "engine/object_pool.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/template_registry.h"
#include "engine/tween_manager.h"

namespace engine {

// Marks an instance with its pool and bucket, and keeps the template's
// authored local transform to restore on each spawn.
class ObjectPool::Member final : public Component {
 public:
  ObjectPool* pool = nullptr;
  // Stays valid as templates are added, because std::map does not move its nodes.
  Bucket* bucket = nullptr;
  // Position in the pool's spawned_, meaningful only while spawned is true.
  std::size_t spawnedIndex = 0;
  std::uint64_t spawn = 0;  // serial of the current use, so stale delayed despawns miss
  bool spawned = false;
  Vec3 localPosition;
  Vec3 localEulerAngles;
  Vec3 localScale;
};

ObjectPool::Bucket& ObjectPool::BucketFor(std::string_view templatePath) {
  auto it = buckets_.find(templatePath);
  if (it == buckets_.end()) {
    it = buckets_.emplace(std::string(templatePath), Bucket{}).first;
    it->second.path = it->first;
  }
  return it->second;
}

void ObjectPool::PrepareTree(GameObject& o) {
  // Indexes: a hook may add components.
  for (std::size_t i = 0; i < o.components().size(); ++i) o.components()[i]->OnPoolBuild();
  // Children follow their parent's components, and both counts are reread on each pass, so what a
  // hook appends is visited too.
  for (std::size_t i = 0; i < o.childCount(); ++i) PrepareTree(*o.GetChild(i));
}

// Makes one inactive instance under the pool's object, or returns null if the template gives none.
// It is neither idle nor spawned yet: the caller puts it in a list.
GameObject* ObjectPool::Build(Bucket& bucket) {
  GameObject* instance = TemplateRegistry::InstantiateInactive(scene(), bucket.path, &gameObject());
  if (instance == nullptr) return nullptr;
  // Pooled objects are tweened in play: guarded now, their first tween adds nothing.
  scene().Service<TweenManager>().GuardTree(*instance);
  PrepareTree(*instance);
  ++bucket.built;
  ++built_;
  // Doubling keeps growth rare: the first build makes room for 2, the third for 6, the seventh for
  // 14.
  if (bucket.free.capacity() < bucket.built) bucket.free.reserve(bucket.built * 2);
  if (spawned_.capacity() < built_) spawned_.reserve(built_ * 2);
  // Despawned instances park under the pool: room for all of them.
  if (childRoom_ < built_) {
    childRoom_ = built_ * 2;
    gameObject().ReserveChildren(childRoom_);
  }
  // Added after PrepareTree, so Member itself gets no OnPoolBuild, and the transform saved below
  // includes whatever those hooks changed.
  auto& member = instance->AddComponent<Member>();
  member.pool = this;
  member.bucket = &bucket;
  member.localPosition = instance->transform().localPosition;
  member.localEulerAngles = instance->transform().localEulerAngles;
  member.localScale = instance->transform().localScale;
  return instance;
}

void ObjectPool::ReserveAsManyAsSpawned(std::string_view pathPrefix) {
  for (auto& [path, bucket] : buckets_) {
    if (!path.starts_with(pathPrefix)) continue;
    // With 5 out and 2 idle this builds 3. A failed build must end the loop, since the free list
    // would never reach the target.
    while (bucket.free.size() < bucket.out)
      if (GameObject* instance = Build(bucket))
        bucket.free.push_back(instance);
      else
        break;
  }
}

void ObjectPool::ReserveIdle(std::string_view templatePath, int count) {
  Bucket& bucket = BucketFor(templatePath);
  // A negative count becomes 0 before the cast; cast directly it would turn into a huge unsigned
  // target.
  while (bucket.free.size() < static_cast<std::size_t>(std::max(count, 0)))
    if (GameObject* instance = Build(bucket))
      bucket.free.push_back(instance);
    else
      break;
}

std::string ObjectPool::DescribeSpawnBuilds() const {
  std::string text;
  for (const auto& [path, bucket] : buckets_)
    if (bucket.spawnBuilds > 0) text += (text.empty() ? "" : ", ") + path + " x" + std::to_string(bucket.spawnBuilds);
  return text;
}

// Adds count instances on top of those already idle, whereas ReserveIdle only fills up to its
// count.
void ObjectPool::Prewarm(std::string_view templatePath, int count) {
  Bucket& bucket = BucketFor(templatePath);
  for (int i = 0; i < count; ++i)
    if (GameObject* instance = Build(bucket)) bucket.free.push_back(instance);
}

// Does everything but activate, so that Spawn can still set a world position before the OnEnable
// hooks run.
GameObject* ObjectPool::Take(std::string_view templatePath, GameObject* parent) {
  Bucket& bucket = BucketFor(templatePath);
  GameObject* instance = nullptr;
  if (!bucket.free.empty()) {
    instance = bucket.free.back();
    bucket.free.pop_back();
  } else {
    instance = Build(bucket);
    if (instance == nullptr) return nullptr;
    // Counts only builds forced by a spawn; Prewarm and the Reserve methods leave it alone.
    ++bucket.spawnBuilds;
    ++spawnBuilds_;
  }
  auto* member = instance->GetComponent<Member>();
  if (member == nullptr) return nullptr;  // cannot happen: Build attaches it
  member->spawned = true;
  ++bucket.out;
  // A fresh serial for each use. If a timer was started for serial 4 and the instance is now out
  // again as serial 9, DespawnLater sees the mismatch and leaves it.
  member->spawn = ++lastSpawn_;
  member->spawnedIndex = spawned_.size();
  spawned_.push_back(instance);
  instance->SetParent(parent != nullptr ? parent : &gameObject(), false);
  Transform& t = instance->transform();
  // Restored after the reparenting, so whatever that does to the local values is overwritten.
  t.localPosition = member->localPosition;
  t.localEulerAngles = member->localEulerAngles;
  t.localScale = member->localScale;
  return instance;
}

GameObject* ObjectPool::Spawn(std::string_view templatePath, GameObject* parent) {
  GameObject* instance = Take(templatePath, parent);
  if (instance != nullptr) instance->SetActive(true);
  return instance;
}

GameObject* ObjectPool::Spawn(std::string_view templatePath, const Vec3& position, GameObject* parent) {
  GameObject* instance = Take(templatePath, parent);
  if (instance == nullptr) return nullptr;
  instance->transform().SetPosition(position);
  instance->SetActive(true);
  return instance;
}

bool ObjectPool::IsSpawned(const GameObject& instance) const {
  const auto* member = instance.GetComponent<Member>();
  return member != nullptr && member->pool == this && member->spawned;
}

void ObjectPool::Despawn(GameObject& instance) {
  auto* member = instance.GetComponent<Member>();
  if (member == nullptr || member->pool != this || !member->spawned) {
    Log::Warning("despawn ignored: '", instance.name(), "' is not spawned from this pool");
    return;
  }
  // Cleared before any hook can run below, so a nested Despawn of the same instance is refused
  // instead of removing it twice.
  member->spawned = false;
  --member->bucket->out;
  // Fills the gap with the last entry to avoid shifting: removing B from [A, B, C, D] gives [A, D,
  // C], and D's spawnedIndex becomes 1. If the instance is itself the last, it is just written
  // over itself and popped.
  GameObject* last = spawned_.back();
  spawned_[member->spawnedIndex] = last;
  if (auto* moved = last->GetComponent<Member>()) moved->spawnedIndex = member->spawnedIndex;
  spawned_.pop_back();
  instance.SetActive(false);
  instance.SetParent(&gameObject(), false);
  // Before it is free again: an OnKill that spawns this template must not get it
  // back and lose the tweens it starts on it.
  if (auto* tweens = scene().FindService<TweenManager>()) tweens->KillInHierarchy(instance);
  member->bucket->free.push_back(&instance);
}

// Waits, then despawns only if the same use is still running. The Member is not tested for null
// because the delayed Despawn checked it before starting the routine.
Routine ObjectPool::DespawnLater(GameObject* instance, std::uint64_t spawn, float delaySeconds) {
  co_await WaitForSeconds(delaySeconds);
  const auto* member = instance->GetComponent<Member>();
  if (member->spawned && member->spawn == spawn) Despawn(*instance);
}

void ObjectPool::Despawn(GameObject& instance, float delaySeconds) {
  if (delaySeconds <= 0.0f) {
    Despawn(instance);
    return;
  }
  const auto* member = instance.GetComponent<Member>();
  if (member == nullptr || member->pool != this || !member->spawned) {
    Log::Warning("despawn ignored: '", instance.name(), "' is not spawned from this pool");
    return;
  }
  StartRoutine(DespawnLater(&instance, member->spawn, delaySeconds));
}

// Taking from the back moves no other entry, and testing the list anew also catches instances that
// hooks spawn meanwhile.
void ObjectPool::DespawnAll() {
  while (!spawned_.empty()) Despawn(*spawned_.back());
}

std::size_t ObjectPool::despawnedCount(std::string_view templatePath) const {
  // Uses find, not BucketFor, so asking about an unknown template returns 0 without creating a
  // bucket.
  const auto it = buckets_.find(templatePath);
  return it != buckets_.end() ? it->second.free.size() : 0;
}

}  // namespace engine
