// Reuses instances of templates. A pool is a component; its object holds the
// despawned instances (inactive).
//
//   Spawn      takes a despawned instance of the template (or builds one), puts
//              it under parent (the pool's object when null) with the template's
//              authored local transform, optionally moves it to a world
//              position, then activates it, so its OnEnable hooks reset it.
//   Despawn    deactivates it, parks it under the pool and kills the tweens of
//              its tree (TweenManager::KillInHierarchy: no completion runs, OnKill
//              does). Despawning something this pool did not spawn, or twice, is
//              ignored with a warning. A delayed despawn applies to the spawn it
//              was asked for only: if the instance went back to the pool and was
//              spawned again before the delay ran out, the old timer does nothing.
//   DespawnAll despawns every instance spawned from this pool.
// Invalidation: a spawned instance stays the same object until despawned; a
// despawned instance may come back from any later Spawn of its template. Despawn
// ends the tweens of the instance, of its children and of their colour targets
// (sprites, texts, images), so that a reused instance is not moved or faded by
// a tween of its last use, nor runs that tween's completion.
// Pools never destroy instances while the scene lives. A built instance's
// components get OnPoolBuild once, so their first spawn allocates nothing.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class GameObject;

class ObjectPool : public Component {
 public:
  GameObject* Spawn(std::string_view templatePath, GameObject* parent = nullptr);
  GameObject* Spawn(std::string_view templatePath, const Vec3& position, GameObject* parent = nullptr);
  void Despawn(GameObject& instance);
  void Despawn(GameObject& instance, float delaySeconds);
  void DespawnAll();
  bool IsSpawned(const GameObject& instance) const;

  std::size_t spawnedCount() const { return spawned_.size(); }
  std::size_t despawnedCount(std::string_view templatePath) const;
  // Builds instances ahead of play so the first spawns do not allocate.
  void Prewarm(std::string_view templatePath, int count);
  // For every template under pathPrefix with instances out, builds idle ones
  // until the idle match those out: a level that starts with n of a kind can
  // refill n more without building in play.
  void ReserveAsManyAsSpawned(std::string_view pathPrefix);
  // Builds instances of the template until at least count are idle.
  void ReserveIdle(std::string_view templatePath, int count);
  // Runs OnPoolBuild on every component of the tree, as a build does: also
  // for trees kept idle outside a pool (screens loaded ahead).
  static void PrepareTree(GameObject& o);

  // Spawns that found no idle instance and built one: a pool sized for the
  // level keeps this still through play (read it before and after a tap).
  std::size_t spawnBuilds() const { return spawnBuilds_; }
  // "path xN" for every template that built on spawn, for a failing check.
  std::string DescribeSpawnBuilds() const;

 private:
  class Member;
  struct Bucket {
    std::string path;
    std::vector<GameObject*> free;  // room for every instance built, so despawns do not grow it
    std::size_t out = 0;            // instances spawned and not despawned
    std::size_t built = 0;
    std::size_t spawnBuilds = 0;    // of built, those a spawn had to make
  };

  Bucket& BucketFor(std::string_view templatePath);
  GameObject* Build(Bucket& bucket);
  GameObject* Take(std::string_view templatePath, GameObject* parent);
  Routine DespawnLater(GameObject* instance, std::uint64_t spawn, float delaySeconds);

  std::map<std::string, Bucket, std::less<>> buckets_;
  std::vector<GameObject*> spawned_;
  std::uint64_t lastSpawn_ = 0;
  std::size_t built_ = 0;  // instances of every template; spawned_ has room for them
  std::size_t spawnBuilds_ = 0;
  std::size_t childRoom_ = 0;  // children the pool's object has room for
};

}  // namespace engine
