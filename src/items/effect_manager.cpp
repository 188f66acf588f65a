/*
 * Registers the templates of the simple one-shot effects during static initialization, holds the
 * table from item type to destroy effect, and spawns effects from GamePool::EffectPool. A spawn by
 * bare name goes through CachedEffect, which asks the template registry once per name and
 * remembers the answer, then passes the full path to the pool. Cache and table are static, so the
 * whole process shares them. Spawning needs the pool to exist: without it, or with an unknown
 * name, the result is null and callers must expect that.
 */
#include "items/effect_manager.h"

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "items/auto_despawn_effect.h"
#include "items/effect_looks.h"
#include "items/game_pool.h"

namespace {
// std::less<> lets find take a string_view, so a hit builds no std::string. Nothing erases
// entries, which CachedEffect relies on when it hands out references into the map.
std::map<std::string, engine::TemplateRef, std::less<>>& EffectCache() {
  static std::map<std::string, engine::TemplateRef, std::less<>> cache;
  return cache;
}
// One-shot effects: a picture that returns itself to the effect pool.
struct SimpleEffect {
  // Also the registry key, so it carries the "Effects/" prefix that callers of GetEffect leave
  // out.
  const char* path;
  // Shown as a still picture when EffectLooks::AddNamed has no look for the path.
  const char* sprite;
  // Goes both to the particle look and to AutoDespawnEffect, so the two run on the same time.
  float seconds;
};
constexpr SimpleEffect kSimpleEffects[] = {
    {"Effects/Blue Bomb Explosion", "effect_ring", 0.6f},
    {"Effects/Yellow Bomb Explosion", "effect_glow", 0.6f},
    {"Effects/MagicSoftExplosionBlue", "effect_glow", 0.8f},
    {"Effects/GlowStars", "effect_star", 0.8f},
    {"Effects/ExplosionCoconut", "effect_shard", 0.6f},
    {"Effects/jar1", "effect_shard", 0.6f},
    {"Effects/jar2", "effect_shard", 0.6f},
    {"Effects/jar3", "effect_shard", 0.6f},
    {"Effects/ExplosionCookie", "effect_shard", 0.6f},
    {"Effects/ExplosionGlobe", "effect_spark", 0.6f},
    {"Effects/ExplosionJam", "effect_smoke", 0.6f},
    {"Effects/ExplosionIceblue", "effect_shard", 0.6f},
    {"Effects/ExplosionIcegreen", "effect_shard", 0.6f},
    {"Effects/ExplosionIceyellow", "effect_shard", 0.6f},
    {"Effects/ExplosionIcepink", "effect_shard", 0.6f},
    {"Effects/ExplosionIcered", "effect_shard", 0.6f},
    {"Effects/ExplosionVines", "effect_shard", 0.6f},
    // obstacles
    {"Effects/ExplosionWaffle", "effect_crumb", 0.6f},
    {"Effects/ExplosionLeaf", "effect_leaf", 0.6f},
    {"Effects/ExplosionWeb", "effect_thread", 0.6f},
    {"Effects/ExplosionSpider", "effect_smoke", 0.6f},
    {"Effects/ExplosionIceCube", "effect_shard", 0.6f},
    {"Effects/ExplosionBamboo", "effect_splinter", 0.6f},
    {"Effects/ExplosionCandle", "effect_smoke", 0.6f},
    {"Effects/BreakGlobe", "effect_spark", 0.6f},
    {"Effects/Milkdrop", "effect_milk", 0.6f},
    {"Effects/ExplosionMilk", "effect_milk", 0.8f},
    {"Effects/BookDrop", "effect_book", 0.8f},
    {"Effects/ExplosionBookshelf", "effect_splinter", 0.8f},
    {"Effects/ExplosionFireHydrant", "effect_splash", 0.6f},
    {"Effects/ExplosionVolcano", "effect_fire", 0.5f},
    {"Effects/ExplosionIce1", "effect_shard", 0.6f},
    {"Effects/ExplosionPopcorn", "effect_crumb", 0.6f},
    {"Effects/ExplosionBalloon", "effect_spark", 0.5f},
    {"Effects/ExplosionWool", "effect_thread", 0.6f},
};
// A box breaking, by colour index (0 blue .. 4 red).
constexpr const char* kBoxEffects[] = {"Effects/ExplosionBlueBox", "Effects/ExplosionGreenBox",
                                       "Effects/ExplosionYellowBox", "Effects/ExplosionPinkBox",
                                       "Effects/ExplosionRedBox"};
constexpr float kBoxEffectSeconds = 0.6f;  // the longest shard's life
struct SimpleEffectTemplates {
  SimpleEffectTemplates() {
    for (const SimpleEffect& e : kSimpleEffects) {
      // A path that is already registered keeps its template, so a richer version defined
      // elsewhere is not replaced by the simple one.
      if (engine::TemplateRegistry::Has(e.path)) continue;
      // The entry is captured by value because the builder runs later, when an instance is made,
      // not during this loop.
      engine::TemplateRegistry::Register(e.path, [e](engine::GameObject& root) {
        // A look of particles where one is drawn; else the one picture.
        if (!EffectLooks::AddNamed(root, e.path, e.seconds))
          root.AddComponent<engine::SpriteRenderer>(e.sprite).sortingLayerName = "Effect";
        root.AddComponent<AutoDespawnEffect>()._duration = e.seconds;
      });
    }
    // c picks both the path and the colour, so kBoxEffects must stay in BoxColor's order: c = 3
    // pairs ExplosionPinkBox with BoxColor(3). The bound 5 is the length of kBoxEffects.
    for (int c = 0; c < 5; ++c) {
      if (engine::TemplateRegistry::Has(kBoxEffects[c])) continue;
      engine::TemplateRegistry::Register(kBoxEffects[c], [c](engine::GameObject& root) {
        EffectLooks::BoxBurst(root, EffectLooks::BoxColor(c));
        root.AddComponent<AutoDespawnEffect>()._duration = kBoxEffectSeconds;
      });
    }
  }
};
const SimpleEffectTemplates kSimpleEffectTemplates;

// The star a move turns into in the finishing show; the board moves it and
// returns it itself.
const engine::TemplateRegistrar kStarGold("Effects/StarGold", [](engine::GameObject& root) {
  // The dust added below stays where it was emitted (world) and sorts behind the star (order -1).
  // At 50 particles a second living 0.3 s, about 15 are alive at a time.
  root.AddComponent<engine::SpriteRenderer>("effect_star").sortingLayerName = "Effect";
  // A short trail of gold dust behind it as it flies.
  EffectLooks::Add(root, {{.sprite = "effect_spark", .rate = 50.0f, .duration = 1.0f, .loop = true,
                           .speedMin = 0.0f, .speedMax = 0.4f, .radius = 0.12f, .sizeStart = 0.35f, .sizeEnd = 0.05f,
                           .colorStart = {1.0f, 0.88f, 0.4f, 0.9f}, .colorEnd = {1.0f, 0.6f, 0.2f, 0.0f},
                           .life = 0.3f, .world = true, .order = -1}});
});

}  // namespace

void EffectManager::Awake() {
  // The values are full paths, unlike the bare names that GetEffect and the first SpawnEffect
  // take; passing one of them there would look up "Effects/Effects/...". Related types may share
  // an effect, as the three cookies do, and the box entries reuse kBoxEffects so that they name
  // the same templates PrewarmBoxEffects builds.
  ItemExplosiveEffect = {
      {ITEM_COCONUT, "Effects/ExplosionCoconut"},
      {CANDY, "Effects/jar1"},
      {CANDY2, "Effects/jar2"},
      {CANDY3, "Effects/jar3"},
      {COOKIES1, "Effects/ExplosionCookie"},
      {COOKIES2, "Effects/ExplosionCookie"},
      {COOKIES3, "Effects/ExplosionCookie"},
      {GLOBAL_LIGHT, "Effects/ExplosionGlobe"},
      {JAM_PINK, "Effects/ExplosionJam"},
      {ICEBLUE, "Effects/ExplosionIceblue"},
      {BREAKABLE, "Effects/ExplosionIceblue"},
      {ICEGREEN, "Effects/ExplosionIcegreen"},
      {ICEYELLOW, "Effects/ExplosionIceyellow"},
      {ICEPINK, "Effects/ExplosionIcepink"},
      {ICERED, "Effects/ExplosionIcered"},
      {ITEM_RAINBOW, "Effects/GlowStars"},
      {BLUEBOX, kBoxEffects[0]},
      {GREENBOX, kBoxEffects[1]},
      {YELLOWBOX, kBoxEffects[2]},
      {PINKBOX, kBoxEffects[3]},
      {REDBOX, kBoxEffects[4]},
  };
}

namespace {
// The cached entry itself: spawning through it copies no path.
const engine::TemplateRef& CachedEffect(std::string_view efName) {
  auto& cache = EffectCache();
  if (auto it = cache.find(efName); it != cache.end()) return it->second;
  std::string path = "Effects/" + std::string(efName);
  engine::TemplateRef ref;
  // A name that is not registered leaves ref empty, and that is cached too. A template must
  // therefore be registered before its name is first looked up, or it stays unknown here.
  if (engine::TemplateRegistry::Has(path)) ref.path = std::move(path);
  // References to std::map elements stay valid while others are inserted, so the caller may keep
  // this one as the cache grows.
  return cache.emplace(std::string(efName), ref).first->second;
}
}  // namespace

engine::TemplateRef EffectManager::GetEffect(std::string_view efName) { return CachedEffect(efName); }

void EffectManager::PrewarmBoxEffects(int perColour) {
  if (GamePool::EffectPool == nullptr) return;
  for (const char* path : kBoxEffects) {
    // Counts just the idle instances, so a repeated call tops up instead of doubling: with
    // perColour 16 and 5 idle it builds 11, with 16 or more idle it builds none.
    const int idle = static_cast<int>(GamePool::EffectPool->despawnedCount(path));
    if (idle < perColour) GamePool::EffectPool->Prewarm(path, perColour - idle);
  }
}

// Sets no lifetime, so how long the effect stays is up to its template; the overload below is for
// callers that choose the time.
engine::GameObject* EffectManager::SpawnEffect(std::string_view efName, const engine::Vec3& position) {
  const engine::TemplateRef& ref = CachedEffect(efName);
  if (ref.empty() || GamePool::EffectPool == nullptr) return nullptr;
  return GamePool::EffectPool->Spawn(ref.path, position);
}

engine::GameObject* EffectManager::SpawnEffect(const engine::TemplateRef& effect, const engine::Vec3& position,
                                               float liveTime) {
  if (effect.empty() || GamePool::EffectPool == nullptr) return nullptr;
  engine::GameObject* o = GamePool::EffectPool->Spawn(effect.path, position);
  if (o == nullptr) return nullptr;
  // The component is looked up first so that an instance which already has one, from its template
  // or an earlier use, does not get a second.
  auto* despawn = o->GetComponent<AutoDespawnEffect>();
  if (despawn == nullptr) despawn = &o->AddComponent<AutoDespawnEffect>();
  despawn->Init(liveTime);
  return o;
}
