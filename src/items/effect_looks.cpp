/*
 * Builds particle effects from short lists of Emitter values. Callers ask AddNamed for a template
 * path or BoxBurst for a colour; both end in Add, AddNamed by way of a table row and often a
 * shared recipe such as Debris or Blast. Add hangs one holder object under the root, gives each
 * emitter its own particle system and has Configure fill it in. The recipes scale their lifetimes
 * from the seconds they are given, whereas BoxBurst uses fixed ones. Calls share only constant
 * tables and colours.
 */
#include "items/effect_looks.h"

#include <cstring>
#include <string>

#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/shake_impulse.h"

namespace EffectLooks {
namespace {

using engine::Color;

// The position in this array is the colour index that BoxColor takes, so reordering the rows
// recolours the boxes. BoxColor checks against a literal 5, which has to change together with the
// number of rows.
constexpr Color kBoxColors[] = {
    {0.20f, 0.52f, 0.96f, 1.0f},  // blue
    {0.30f, 0.78f, 0.26f, 1.0f},  // green
    {1.00f, 0.80f, 0.12f, 1.0f},  // yellow
    {0.96f, 0.42f, 0.78f, 1.0f},  // pink
    {0.92f, 0.20f, 0.18f, 1.0f},  // red
};

// Keeps red, green and blue and replaces only the alpha, so a particle that ends on Faded(tint)
// turns transparent without drifting towards another colour.
constexpr Color Faded(Color c, float a = 0.0f) { return {c.r, c.g, c.b, a}; }

// Expects a newly added particle system: the burst is appended to p.bursts, so configuring the
// same component twice would leave it with both bursts.
void Configure(engine::ParticleSystem& p, const Emitter& e) {
  p.sprite = e.sprite;
  p.sortingLayerName = "Effect";
  p.sortingOrder = e.order;
  p.loop = e.loop;
  // An emitter that only bursts needs to run just past its burst: a burst at 0.06 s gives a
  // duration of 0.07 s. Emitters with a rate or a loop use their own duration instead.
  p.duration = e.rate > 0.0f || e.loop ? e.duration : e.burstAt + 0.01f;
  p.rateOverTime = e.rate;
  if (e.burst > 0) p.bursts.push_back({e.burstAt, e.burst});
  p.startSpeedMin = e.speedMin;
  p.startSpeedMax = e.speedMax;
  p.direction = e.direction;
  p.spread = e.spread;
  p.shapeRadius = e.radius;
  p.outward = e.outward;
  p.gravity = e.gravity;
  p.drag = e.drag;
  p.startSize = e.sizeStart;
  p.endSize = e.sizeEnd;
  p.sizeRandom = e.sizeRandom;
  p.startColor = e.colorStart;
  p.endColor = e.colorEnd;
  p.startLifetime = e.life;
  p.lifetimeRandom = e.lifeRandom;
  p.spinMax = e.spin;
  // Spinning pieces may start at any angle up to a full turn, so a burst does not look uniform.
  // Emitters without spin, such as the rings and glows, start unrotated.
  p.startRotationMax = e.spin != 0.0f ? 360.0f : 0.0f;
  p.worldSpace = e.world;
  p.additive = e.additive;
  // Room for every particle that can be alive at once.
  const float overlap = e.rate * (e.life + 0.1f);
  // The cast drops the fraction and the + 1 makes up for it. With burst 4, rate 12 and life 0.5,
  // overlap is 7.2, giving 4 + 7 + 1 = 12 particles; a pure burst of 36 gets 37.
  p.maxParticles = e.burst + static_cast<int>(overlap) + 1;
}

// --- the one-shot effects, by template path --------------------------------------------

struct Named {
  const char* path;
  // A plain function pointer is enough because the lambdas in the table capture nothing; colours,
  // counts and sizes are written inside each lambda body.
  void (*add)(engine::GameObject&, float seconds);
};

// Pieces of something breaking: they fly up and out, spin and fall.
void Debris(engine::GameObject& root, const char* sprite, Color tint, int count, float size, float seconds) {
  // The pieces shrink to 60 percent of their size, 0.3 to 0.18, while gravity pulls them down. The
  // single glow lives only 40 percent of the time and has order -1, so it flashes behind them. As
  // in each of these lists, the designated initialisers must follow the order in which Emitter
  // declares its fields.
  Add(root, {{.sprite = sprite, .burst = count, .speedMin = 2.0f, .speedMax = 4.5f, .direction = 90.0f,
              .spread = 300.0f, .radius = 0.25f, .gravity = 11.0f, .sizeStart = size, .sizeEnd = size * 0.6f,
              .sizeRandom = 0.35f, .colorStart = tint, .colorEnd = Faded(tint), .life = seconds,
              .lifeRandom = 0.3f, .spin = 420.0f},
             {.sprite = "effect_glow", .burst = 1, .sizeStart = 0.7f, .sizeEnd = 1.2f,
              .colorStart = Faded(Color::white(), 0.6f), .colorEnd = Faded(Color::white()), .life = seconds * 0.4f,
              .order = -1}});
}

// Soft puffs that swell and drift up.
void Puffs(engine::GameObject& root, Color tint, int count, float seconds) {
  // Gravity is negative here, which makes the puffs rise, while Debris uses a positive value to
  // fall. Drag uses up the starting speed, so the upward drift takes over.
  Add(root, {{.sprite = "effect_smoke", .burst = count, .speedMin = 0.4f, .speedMax = 1.2f, .direction = 90.0f,
              .spread = 220.0f, .radius = 0.2f, .gravity = -1.5f, .drag = 1.5f, .sizeStart = 0.35f,
              .sizeEnd = 0.9f, .sizeRandom = 0.3f, .colorStart = tint, .colorEnd = Faded(tint), .life = seconds,
              .lifeRandom = 0.25f, .spin = 90.0f}});
}

// Light flecks that scatter and fade without falling.
void Sparkle(engine::GameObject& root, Color tint, int count, float seconds) {
  // Outward sends the flecks away from the centre and the drag of 3 brakes them, so they scatter
  // quickly and then hang while they shrink. The glow is gone after half the time.
  Add(root, {{.sprite = "effect_spark", .burst = count, .speedMin = 1.5f, .speedMax = 3.5f, .radius = 0.1f,
              .outward = true, .drag = 3.0f, .sizeStart = 0.3f, .sizeEnd = 0.05f, .colorStart = tint,
              .colorEnd = Faded(tint), .life = seconds, .lifeRandom = 0.3f},
             {.sprite = "effect_glow", .burst = 1, .sizeStart = 0.5f, .sizeEnd = 1.0f, .colorStart = Faded(tint, 0.7f),
              .colorEnd = Faded(tint), .life = seconds * 0.5f, .additive = true, .order = -1}});
}

// Light things that flutter down (leaves, threads, pages).
void Flutter(engine::GameObject& root, const char* sprite, Color tint, int count, float seconds) {
  // Gravity 3 with drag 2, against 11 and no drag setting in Debris, is what turns a fall into a
  // flutter. The size hardly changes, 0.32 to 0.26, so a leaf or book stays recognisable until it
  // fades.
  Add(root, {{.sprite = sprite, .burst = count, .speedMin = 1.2f, .speedMax = 2.6f, .direction = 90.0f,
              .spread = 260.0f, .radius = 0.2f, .gravity = 3.0f, .drag = 2.0f, .sizeStart = 0.32f,
              .sizeEnd = 0.26f, .sizeRandom = 0.3f, .colorStart = tint, .colorEnd = Faded(tint), .life = seconds,
              .lifeRandom = 0.2f, .spin = 260.0f}});
}

// Drops thrown up that fall fast (milk, water).
void Splash(engine::GameObject& root, const char* sprite, Color tint, float seconds) {
  // The sprite argument is used for one swelling picture only, gone after 60 percent of the time.
  // The twelve drops are tinted glows, and they end at alpha 0.2 rather than 0, so they are still
  // faintly visible when they expire.
  Add(root, {{.sprite = sprite, .burst = 1, .sizeStart = 0.5f, .sizeEnd = 0.9f, .colorStart = tint,
              .colorEnd = Faded(tint), .life = seconds * 0.6f},
             {.sprite = "effect_glow", .burst = 12, .speedMin = 2.5f, .speedMax = 5.0f, .direction = 90.0f,
              .spread = 140.0f, .radius = 0.15f, .gravity = 14.0f, .sizeStart = 0.22f, .sizeEnd = 0.12f,
              .sizeRandom = 0.4f, .colorStart = tint, .colorEnd = Faded(tint, 0.2f), .life = seconds,
              .lifeRandom = 0.3f}});
}

// A blast: a shock ring, a hot core, sparks thrown far, smoke left behind.
void Blast(engine::GameObject& root, Color core, Color ring, float reach, float seconds, Shake shake) {
  // Reach scales the rings, the core, the speed of the sparks and the area of the smoke, but not
  // the particle counts. The second ring starts 0.06 s late and stays smaller, so it trails the
  // first. The orders stack smoke, core, rings and sparks from back to front where they are set.
  // Smoke has the longest base life, 1.2 times seconds, so the blast can show for longer than the
  // value passed in.
  Add(root,
      {{.sprite = "effect_ring", .burst = 1, .sizeStart = 0.8f, .sizeEnd = reach * 3.2f, .colorStart = ring,
        .colorEnd = Faded(ring), .life = seconds * 0.6f, .order = 2},
       {.sprite = "effect_ring", .burst = 1, .burstAt = 0.06f, .sizeStart = 0.5f, .sizeEnd = reach * 2.2f,
        .colorStart = Faded(ring, 0.6f), .colorEnd = Faded(ring), .life = seconds * 0.6f, .order = 2},
       {.sprite = "effect_glow", .burst = 3, .speedMin = 0.0f, .speedMax = 0.6f, .radius = 0.2f, .sizeStart = 1.6f,
        .sizeEnd = reach * 2.0f, .sizeRandom = 0.3f, .colorStart = core, .colorEnd = Faded(core),
        .life = seconds * 0.5f, .additive = true, .order = 1},
       {.sprite = "effect_spark", .burst = 36, .speedMin = reach * 5.0f, .speedMax = reach * 11.0f, .radius = 0.3f,
        .outward = true, .drag = 3.5f, .sizeStart = 0.55f, .sizeEnd = 0.08f, .sizeRandom = 0.4f,
        .colorStart = Color{1.0f, 0.95f, 0.7f, 1.0f}, .colorEnd = Faded(core), .life = seconds, .lifeRandom = 0.4f,
        .additive = true, .order = 3},
       {.sprite = "effect_smoke", .burst = 6, .speedMin = 0.5f, .speedMax = 1.5f, .radius = reach * 0.5f,
        .gravity = -1.0f, .drag = 1.5f, .sizeStart = 0.6f, .sizeEnd = 1.4f, .sizeRandom = 0.3f,
        .colorStart = Color{0.55f, 0.55f, 0.6f, 0.5f}, .colorEnd = Color{0.55f, 0.55f, 0.6f, 0.0f},
        .life = seconds * 1.2f, .lifeRandom = 0.3f, .spin = 60.0f}},
      shake);
}

// Shared by the three jars, ExplosionIceblue and ExplosionIce1, so a change here recolours all
// five.
constexpr Color kIceBlue{0.7f, 0.9f, 1.0f, 1.0f};
constexpr Color kBrown{0.62f, 0.42f, 0.22f, 1.0f};
constexpr Color kCrumb{0.86f, 0.66f, 0.38f, 1.0f};
constexpr Color kGreenLeaf{0.36f, 0.72f, 0.28f, 1.0f};
constexpr Color kGold{1.0f, 0.84f, 0.3f, 1.0f};

// AddNamed searches from the top and stops at the first match, so a second row with the same path
// would never be reached. A new effect needs only a row here, with a lambda that captures nothing.
const Named kNamed[] = {
    {"Effects/Blue Bomb Explosion",
     [](engine::GameObject& r, float s) {
       // Reach 2.0 lets the rings grow to 6.4 and 4.4 and starts the sparks at speeds from 10 to
       // 22.
       Blast(r, Color{0.55f, 0.8f, 1.0f, 0.9f}, Color{0.8f, 0.93f, 1.0f, 0.95f}, 2.0f, s, {0.16f, 0.35f});
     }},
    {"Effects/Yellow Bomb Explosion",
     [](engine::GameObject& r, float s) {
       // Reach 1.2 gives rings of 3.84 and 2.64 and spark speeds from 6 to 13.2, a clearly smaller
       // blast from the same recipe.
       Blast(r, Color{1.0f, 0.7f, 0.2f, 0.9f}, Color{1.0f, 0.92f, 0.5f, 0.9f}, 1.2f, s, {0.1f, 0.25f});
     }},
    {"Effects/MagicSoftExplosionBlue",
     [](engine::GameObject& r, float s) {
       // The glows shift from blue towards violet while they fade, so their end colour is written
       // out instead of using Faded. The stars shrink to size 0 and have order 1 to stay in front.
       Add(r, {{.sprite = "effect_glow", .burst = 5, .speedMin = 0.5f, .speedMax = 2.0f, .radius = 0.4f,
                .drag = 2.0f, .sizeStart = 1.0f, .sizeEnd = 2.4f, .sizeRandom = 0.4f,
                .colorStart = Color{0.45f, 0.6f, 1.0f, 0.6f}, .colorEnd = Color{0.7f, 0.5f, 1.0f, 0.0f}, .life = s},
               {.sprite = "effect_star", .burst = 10, .speedMin = 1.0f, .speedMax = 3.0f, .radius = 0.5f,
                .drag = 1.5f, .sizeStart = 0.3f, .sizeEnd = 0.0f, .colorStart = Color{0.8f, 0.9f, 1.0f, 1.0f},
                .colorEnd = Color{0.8f, 0.9f, 1.0f, 0.0f}, .life = s, .lifeRandom = 0.4f, .spin = 300.0f,
                .order = 1}});
     }},
    {"Effects/GlowStars",
     [](engine::GameObject& r, float s) {
       // The gold glow ends after 60 percent of the time, leaving the white stars to finish alone.
       Add(r, {{.sprite = "effect_star", .burst = 8, .speedMin = 1.2f, .speedMax = 2.4f, .radius = 0.2f,
                .outward = true, .drag = 2.5f, .sizeStart = 0.45f, .sizeEnd = 0.1f, .sizeRandom = 0.3f,
                .colorStart = Color::white(), .colorEnd = Faded(Color::white()), .life = s, .lifeRandom = 0.2f,
                .spin = 240.0f, .order = 1},
               {.sprite = "effect_glow", .burst = 1, .sizeStart = 0.6f, .sizeEnd = 1.5f,
                .colorStart = Faded(kGold, 0.8f), .colorEnd = Faded(kGold), .life = s * 0.6f}});
     }},
    {"Effects/ExplosionCoconut", [](engine::GameObject& r, float s) { Debris(r, "effect_shard", kBrown, 10, 0.3f, s); }},
    {"Effects/jar1", [](engine::GameObject& r, float s) { Debris(r, "effect_shard", kIceBlue, 8, 0.26f, s); }},
    {"Effects/jar2", [](engine::GameObject& r, float s) { Debris(r, "effect_shard", kIceBlue, 10, 0.28f, s); }},
    {"Effects/jar3", [](engine::GameObject& r, float s) { Debris(r, "effect_shard", kIceBlue, 14, 0.3f, s); }},
    {"Effects/ExplosionCookie", [](engine::GameObject& r, float s) { Debris(r, "effect_crumb", kCrumb, 10, 0.3f, s); }},
    {"Effects/ExplosionGlobe", [](engine::GameObject& r, float s) { Sparkle(r, Color{1.0f, 0.95f, 0.6f, 1.0f}, 14, s); }},
    {"Effects/BreakGlobe", [](engine::GameObject& r, float s) { Debris(r, "effect_shard", Color{1.0f, 0.97f, 0.8f, 1.0f}, 10, 0.24f, s); }},
    {"Effects/ExplosionJam", [](engine::GameObject& r, float s) { Puffs(r, Color{0.95f, 0.45f, 0.65f, 0.8f}, 6, s); }},
    {"Effects/ExplosionIceblue", [](engine::GameObject& r, float s) { Debris(r, "effect_shard", kIceBlue, 10, 0.28f, s); }},
    {"Effects/ExplosionIcegreen", [](engine::GameObject& r, float s) { Debris(r, "effect_shard", Color{0.7f, 1.0f, 0.7f, 1.0f}, 10, 0.28f, s); }},
    {"Effects/ExplosionIceyellow", [](engine::GameObject& r, float s) { Debris(r, "effect_shard", Color{1.0f, 0.95f, 0.6f, 1.0f}, 10, 0.28f, s); }},
    {"Effects/ExplosionIcepink", [](engine::GameObject& r, float s) { Debris(r, "effect_shard", Color{1.0f, 0.75f, 0.9f, 1.0f}, 10, 0.28f, s); }},
    {"Effects/ExplosionIcered", [](engine::GameObject& r, float s) { Debris(r, "effect_shard", Color{1.0f, 0.6f, 0.55f, 1.0f}, 10, 0.28f, s); }},
    {"Effects/ExplosionIceCube", [](engine::GameObject& r, float s) { Debris(r, "effect_shard", Color{0.85f, 0.95f, 1.0f, 1.0f}, 12, 0.3f, s); }},
    {"Effects/ExplosionIce1", [](engine::GameObject& r, float s) { Debris(r, "effect_shard", kIceBlue, 8, 0.24f, s); }},
    {"Effects/ExplosionVines", [](engine::GameObject& r, float s) { Flutter(r, "effect_leaf", kGreenLeaf, 7, s); }},
    {"Effects/ExplosionWaffle", [](engine::GameObject& r, float s) { Debris(r, "effect_crumb", Color::white(), 9, 0.3f, s); }},
    {"Effects/ExplosionLeaf", [](engine::GameObject& r, float s) { Flutter(r, "effect_leaf", Color::white(), 7, s); }},
    {"Effects/ExplosionWeb", [](engine::GameObject& r, float s) { Flutter(r, "effect_thread", Color::white(), 6, s); }},
    {"Effects/ExplosionSpider", [](engine::GameObject& r, float s) { Puffs(r, Color{0.45f, 0.4f, 0.5f, 0.7f}, 6, s); }},
    {"Effects/ExplosionBamboo", [](engine::GameObject& r, float s) { Debris(r, "effect_splinter", Color::white(), 8, 0.3f, s); }},
    {"Effects/ExplosionCandle", [](engine::GameObject& r, float s) { Puffs(r, Color{0.9f, 0.9f, 0.95f, 0.7f}, 5, s); }},
    {"Effects/Milkdrop", [](engine::GameObject& r, float s) { Splash(r, "effect_milk", Color::white(), s); }},
    {"Effects/ExplosionMilk", [](engine::GameObject& r, float s) { Splash(r, "effect_milk", Color::white(), s); }},
    {"Effects/BookDrop", [](engine::GameObject& r, float s) { Flutter(r, "effect_book", Color::white(), 3, s); }},
    {"Effects/ExplosionBookshelf", [](engine::GameObject& r, float s) { Debris(r, "effect_splinter", Color::white(), 14, 0.34f, s); }},
    {"Effects/ExplosionFireHydrant", [](engine::GameObject& r, float s) { Splash(r, "effect_splash", Color{0.6f, 0.85f, 1.0f, 1.0f}, s); }},
    {"Effects/ExplosionVolcano",
     [](engine::GameObject& r, float s) {
       // The flame is a single picture that swells and fades in place of a burst of pieces. The
       // embers have a spread of 90 around straight up, against 300 in Debris, so they shoot
       // upwards before gravity 8 bends them back.
       Add(r, {{.sprite = "effect_fire", .burst = 1, .sizeStart = 0.8f, .sizeEnd = 1.3f,
                .colorStart = Color::white(), .colorEnd = Faded(Color::white()), .life = s},
               {.sprite = "effect_glow", .burst = 10, .speedMin = 2.0f, .speedMax = 4.0f, .direction = 90.0f,
                .spread = 90.0f, .gravity = 8.0f, .sizeStart = 0.25f, .sizeEnd = 0.05f,
                .colorStart = Color{1.0f, 0.6f, 0.15f, 1.0f}, .colorEnd = Color{0.8f, 0.2f, 0.1f, 0.0f}, .life = s,
                .lifeRandom = 0.3f, .order = 1}});
     }},
    {"Effects/ExplosionPopcorn", [](engine::GameObject& r, float s) { Debris(r, "effect_crumb", Color{1.0f, 0.97f, 0.85f, 1.0f}, 8, 0.28f, s); }},
    {"Effects/ExplosionBalloon", [](engine::GameObject& r, float s) { Sparkle(r, Color{1.0f, 0.6f, 0.7f, 1.0f}, 10, s); }},
    {"Effects/ExplosionWool", [](engine::GameObject& r, float s) { Flutter(r, "effect_thread", Color::white(), 7, s); }},
};

}  // namespace

// The emitters are read completely before this returns, which matters because the array behind a
// braced list lasts only until the end of the caller's expression. Each call makes a new holder,
// so calling it twice on one root stacks two effects.
void Add(engine::GameObject& root, std::initializer_list<Emitter> emitters, Shake shake) {
  engine::GameObject& holder = root.scene().CreateObject("Particles", &root);
  bool first = true;
  for (const Emitter& e : emitters) {
    // The first emitter sits on the holder itself and later ones on its children, so an effect
    // with one emitter costs one object. The conditional evaluates just one branch, and no child
    // is created for the first.
    engine::GameObject& host = first ? holder : root.scene().CreateObject("Emitter", &holder);
    first = false;
    Configure(host.AddComponent<engine::ParticleSystem>(), e);
  }
  // The impulse goes on the holder, once per effect however many emitters there are. A strength of
  // 0 or less adds no component at all.
  if (shake.strength > 0.0f) {
    auto& push = holder.AddComponent<engine::ShakeImpulse>();
    push.strength = shake.strength;
    push.seconds = shake.seconds;
    push.showOnly = shake.showOnly;
  }
}

void BoxBurst(engine::GameObject& root, const Color& color) {
  // Moves each channel 55 percent of the way to white: the blue box's 0.20, 0.52, 0.96 becomes
  // about 0.64, 0.78, 0.98. The shards keep the box's own colour, while the sparks and the glow
  // take this lighter one.
  const Color light = Color::Lerp(color, Color::white(), 0.55f);
  Add(root, {{.sprite = "effect_shard", .burst = 9, .speedMin = 2.2f, .speedMax = 4.8f, .direction = 90.0f,
              .spread = 320.0f, .radius = 0.25f, .gravity = 12.0f, .sizeStart = 0.34f, .sizeEnd = 0.2f,
              .sizeRandom = 0.35f, .colorStart = color, .colorEnd = Faded(color, 0.0f), .life = 0.55f,
              .lifeRandom = 0.25f, .spin = 480.0f, .order = 1},
             {.sprite = "effect_spark", .burst = 6, .speedMin = 1.0f, .speedMax = 2.5f, .radius = 0.1f,
              .outward = true, .drag = 4.0f, .sizeStart = 0.35f, .sizeEnd = 0.05f, .colorStart = light,
              .colorEnd = Faded(light), .life = 0.35f, .lifeRandom = 0.3f, .order = 2},
             {.sprite = "effect_glow", .burst = 1, .sizeStart = 0.9f, .sizeEnd = 1.3f, .colorStart = Faded(light, 0.7f),
              .colorEnd = Faded(light), .life = 0.2f}});
}

// Returns false and leaves root untouched when no row matches, so the caller can tell that nothing
// was added. The comparison is by content and exact, including upper and lower case and the
// "Effects/" prefix.
bool AddNamed(engine::GameObject& root, std::string_view effectPath, float seconds) {
  for (const Named& n : kNamed)
    if (effectPath == n.path) {
      n.add(root, seconds);
      return true;
    }
  return false;
}

Color BoxColor(int colorIndex) {
  // The range check comes before the array access, so -1 or 5 gives the neutral grey instead of
  // reading outside the table; 0 gives blue and 4 gives red.
  return colorIndex >= 0 && colorIndex < 5 ? kBoxColors[colorIndex] : Color{0.6f, 0.6f, 0.6f, 1.0f};
}

}  // namespace EffectLooks
